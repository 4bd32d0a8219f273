/*
 * Shows one text field for the external editor, which can be typed in or filled from a file
 * picker, and gives its text back through Editor(). Nothing is stored or checked here: Ok and
 * Cancel only set the dialog's result, so the caller must look at that before using the text.
 */
#include "app/preferences_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/qt_text.h"

namespace quillet::app {

PreferencesDialog::PreferencesDialog(QWidget* owner, const QString& editor) : QDialog(owner) {
  setObjectName("preferencesDialog");
  setWindowTitle(ToQString(text::kPreferencesTitle));
  editor_ = new QLineEdit(editor, this);
  editor_->setObjectName("edtEditor");
  editor_->setPlaceholderText(ToQString(text::kEditorPlaceholder));
  editor_->setClearButtonEnabled(true);
  auto* browse = new QPushButton(ToQString(text::kEditorBrowse), this);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen =
        QFileDialog::getOpenFileName(this, ToQString(text::kEditorChooseTitle), editor_->text());
    // A cancelled picker gives an empty string, and the field then keeps its text.
    if (!chosen.isEmpty()) editor_->setText(QDir::toNativeSeparators(chosen));
  });
  // Without a parent until addRow and addLayout below hand it over.
  auto* row = new QHBoxLayout;
  row->addWidget(editor_, 1);
  row->addWidget(browse);
  auto* form = new QFormLayout;
  // A label of its own: a form row of a layout gets no buddy for its key.
  auto* label = new QLabel(ToQString(text::kEditorLabel), this);
  label->setBuddy(editor_);
  form->addRow(label, row);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // Comes last, since the height hint counts only what the layout already holds.
  resize(520, sizeHint().height());
}

// Blanks alone count as empty; those inside a path stay.
QString PreferencesDialog::Editor() const { return editor_->text().trimmed(); }

}  // namespace quillet::app
