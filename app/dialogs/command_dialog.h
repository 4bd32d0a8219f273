#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;

namespace quillet::app {

// A dialog whose OK runs its command: while the command refuses what was
// entered, the dialog stays open with it and shows why under its fields.
// Derived dialogs place RefusalLabel() in their layout.
class CommandDialog : public QDialog {
  Q_OBJECT

 public:
  // Runs the command; the reason it was refused, or nothing where it ran.
  using Attempt = std::function<std::optional<QString>()>;

  void SetAttempt(Attempt attempt) { attempt_ = std::move(attempt); }
  // Whether OK ran the command (a dialog may be accepted otherwise).
  bool Attempted() const { return attempted_; }
  void accept() override;

 protected:
  explicit CommandDialog(QWidget* owner);
  QLabel* RefusalLabel() { return refusal_; }
  // A note in the same place before anything was refused; empty hides it.
  void ShowNote(const QString& note);

 private:
  Attempt attempt_;
  bool attempted_ = false;
  QLabel* refusal_;
};

}  // namespace quillet::app
