#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace quillet::app {

class DialogService;

// How showing the agreement ended.
enum class AgreementOutcome {
  kNotShown,     // the user agreed before, or the stored values cannot be read
  kClosed,       // Continue
  kExitProgram,  // Exit: the program ends
};

// The user agreement. One instance lives as long as the program; every
// showing loads it anew from the stored values: the "Don't Show Again" box
// shows from the third run on, and once ticked at a Continue the agreement is
// no longer shown at start-up. Opened from the About window it always shows.
class AgreementWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kExitResult = 2;

  AgreementWindow(DialogService& dialogs, QWidget* parent);

  // Once true, the window shows even when the user agreed before (its Exit
  // button is then disabled); it stays true for the rest of the run.
  void SetNoAutoUnload(bool value) { noAutoUnload_ = value; }
  bool NoAutoUnload() const { return noAutoUnload_; }

  // Loads the window and shows it modally, owned by `owner`, unless loading
  // decides that it is not shown.
  AgreementOutcome Present(QWidget* owner);

 protected:
  // Escape presses Exit, as Enter does while no other button has the focus.
  void reject() override;
  // The window closes only through its buttons.
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  enum class Load { kShow, kAgreedBefore, kUnreadable };

  Load LoadFromSettings();
  void ContinuePressed();
  void ExitPressed();

  DialogService& dialogs_;
  bool noAutoUnload_ = false;
  QCheckBox* dontShowAgain_;
  QPushButton* continue_;
  QPushButton* exit_;
};

}  // namespace quillet::app
