#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace quillet::app {

// While it lives, a command runs in `window`: what the user types, clicks,
// drops or asks of the window (shortcuts, menus, the list, closing it) is
// dropped, so that no second command starts inside the first while its
// progress lets events through. Windows of their own (the progress window
// with its Cancel button, a question, a file dialog) still take input.
class CommandInputBlock : public QObject {
 public:
  explicit CommandInputBlock(QWidget& window);
  ~CommandInputBlock() override;
  CommandInputBlock(const CommandInputBlock&) = delete;
  CommandInputBlock& operator=(const CommandInputBlock&) = delete;

  // Whether a command runs now: a block lives.
  static bool Active();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InWindow(QObject* object) const;

  QPointer<QWidget> window_;
};

}  // namespace quillet::app
