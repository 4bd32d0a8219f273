/*
 * Runs a command when OK is pressed and closes only once the command has run. accept() calls the
 * stored attempt, and a returned reason goes through ShowNote() into the label that the derived
 * dialog has placed.
 */
#include "app/dialogs/command_dialog.h"

#include <QLabel>
#include <QLayout>

namespace quillet::app {

CommandDialog::CommandDialog(QWidget* owner) : QDialog(owner), refusal_(new QLabel(this)) {
  refusal_->setObjectName("lblRefusal");
  refusal_->setTextFormat(Qt::PlainText);
  refusal_->setWordWrap(true);
  refusal_->hide();
}

void CommandDialog::ShowNote(const QString& note) {
  refusal_->setText(note);
  refusal_->setVisible(!note.isEmpty());
  // A dialog that is open grows to show the note's lines whole.
  if (isVisible() && layout() != nullptr) {
    // The label has just changed, so the layout is recomputed before it is measured. Wrapped text
    // makes the height depend on the width: at height 200 a need of 240 grows the dialog, a need
    // of 180 leaves it alone.
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (needed > height()) resize(width(), needed);
  }
}

void CommandDialog::accept() {
  if (attempt_) {
    if (const std::optional<QString> refused = attempt_()) {
      ShowNote(*refused);
      return;
    }
    // Set before QDialog::accept(), so handlers of its signals already see it. Without an attempt
    // the dialog closes and this stays false.
    attempted_ = true;
    ShowNote({});
  }
  QDialog::accept();
}

}  // namespace quillet::app
