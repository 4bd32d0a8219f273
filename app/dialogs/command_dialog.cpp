#include "app/dialogs/command_dialog.h"

#include <QLabel>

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
}

void CommandDialog::accept() {
  if (attempt_) {
    if (const std::optional<QString> refused = attempt_()) {
      ShowNote(*refused);
      return;
    }
    attempted_ = true;
    ShowNote({});
  }
  QDialog::accept();
}

}  // namespace quillet::app
