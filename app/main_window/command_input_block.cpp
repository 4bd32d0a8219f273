#include "app/main_window/command_input_block.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace quillet::app {
namespace {

int liveBlocks = 0;

bool IsUserInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    case QEvent::Close:
      // The user's close button; the program's own closing goes on.
      return event.spontaneous();
    default:
      return false;
  }
}

}  // namespace

CommandInputBlock::CommandInputBlock(QWidget& window) : window_(&window) {
  QCoreApplication::instance()->installEventFilter(this);
  ++liveBlocks;
}

CommandInputBlock::~CommandInputBlock() {
  QCoreApplication::instance()->removeEventFilter(this);
  --liveBlocks;
}

bool CommandInputBlock::Active() { return liveBlocks > 0; }

// Widgets belong to the window they are shown in; actions and shortcuts to
// the widget that owns them.
bool CommandInputBlock::InWindow(QObject* object) const {
  for (; object != nullptr; object = object->parent()) {
    if (object->isWidgetType()) return static_cast<QWidget*>(object)->window() == window_;
  }
  return false;
}

bool CommandInputBlock::eventFilter(QObject* watched, QEvent* event) {
  return window_ != nullptr && IsUserInput(*event) && InWindow(watched);
}

}  // namespace quillet::app
