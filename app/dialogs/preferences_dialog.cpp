/*
 * Shows the preferences as they stand and gives back the edited ones through its getters. Nothing
 * is stored here: the getters read the widgets, so the caller asks them once the dialog is
 * accepted. A compression level is held as a row number into kOffered, while a language is held as
 * the code kept with its row.
 */
#include "app/dialogs/preferences_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "app/texts/app_texts.h"
#include "app/texts/language.h"
#include "app/texts/qt_text.h"

namespace quillet::app {

namespace {

// The choices the dialog offers, in its order. The fast level is the
// command line's only: the window offers the sizes.
constexpr Compression kOffered[] = {Compression::kReference, Compression::kDefault, Compression::kBest};

}  // namespace

PreferencesDialog::PreferencesDialog(QWidget* owner, const QString& editor, Compression compression,
                                     const QString& language)
    : QDialog(owner) {
  setObjectName("preferencesDialog");
  setWindowTitle(Tr(text::kPreferencesTitle));
  editor_ = new QLineEdit(editor, this);
  editor_->setObjectName("edtEditor");
  editor_->setPlaceholderText(Tr(text::kEditorPlaceholder));
  editor_->setClearButtonEnabled(true);
  auto* browse = new QPushButton(Tr(text::kEditorBrowse), this);
  connect(browse, &QPushButton::clicked, this, [this] {
    // The chooser opens at the path now in the field; cancelling it gives an empty string, which
    // leaves the field alone.
    const QString chosen = QFileDialog::getOpenFileName(this, Tr(text::kEditorChooseTitle), editor_->text());
    if (!chosen.isEmpty()) editor_->setText(QDir::toNativeSeparators(chosen));
  });
  auto* row = new QHBoxLayout;
  row->addWidget(editor_, 1);
  row->addWidget(browse);
  compression_ = new QComboBox(this);
  compression_->setObjectName("cboCompression");
  // These captions must stay in the order of kOffered, since only the row number ties a caption to
  // its level.
  for (const TextTemplate caption :
       {text::kCompressionReference, text::kCompressionSmaller, text::kCompressionSmallest}) {
    compression_->addItem(Tr(caption));
  }
  // The fast level, which only the command line offers, shows as "smaller".
  const auto* const offered = std::find(std::begin(kOffered), std::end(kOffered), compression);
  // kBest, found at offset 2, selects row 2. A level outside kOffered selects row 1, so pressing
  // OK then gives back kDefault in its place.
  compression_->setCurrentIndex(
      offered == std::end(kOffered) ? 1 : static_cast<int>(offered - std::begin(kOffered)));
  language_ = new QComboBox(this);
  language_->setObjectName("cboLanguage");
  for (const LanguageChoice& choice : kLanguages) {
    language_->addItem(Tr(choice.name), ToQString(choice.code));
    // The row just added is the last one, count() - 1. Where no code matches, the first language
    // stays selected, because a combo box selects the first item it receives.
    if (ToQString(choice.code) == language) language_->setCurrentIndex(language_->count() - 1);
  }
  auto* restart = new QLabel(Tr(text::kLanguageAtNextStart), this);
  restart->setObjectName("lblLanguageAtNextStart");
  restart->setWordWrap(true);
  auto* form = new QFormLayout;
  // A label of its own: a form row of a layout gets no buddy for its key.
  auto* label = new QLabel(Tr(text::kEditorLabel), this);
  label->setBuddy(editor_);
  form->addRow(label, row);
  form->addRow(Tr(text::kCompressionLabel), compression_);
  form->addRow(Tr(text::kLanguageLabel), language_);
  form->addRow(QString(), restart);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(520, sizeHint().height());
}

QString PreferencesDialog::Editor() const { return editor_->text().trimmed(); }

QString PreferencesDialog::ChosenLanguage() const { return language_->currentData().toString(); }

Compression PreferencesDialog::ChosenCompression() const {
  // A combo box with no selection has index -1, which the clamp turns into 0, kReference; the
  // upper bound of 2 keeps the index inside the three levels.
  return kOffered[std::clamp(compression_->currentIndex(), 0, static_cast<int>(std::size(kOffered)) - 1)];
}

}  // namespace quillet::app
