/*
 * Builds two dialogs for mods: one shows what a computed plan would do before it is applied, the
 * other gathers the details of a new mod. Each constructor creates the widgets and a local
 * `update` closure, runs it once for the starting state and then connects it to the inputs, so
 * that the confirming button is enabled only while the current choices allow it. The code here
 * carries nothing out itself; the choices are read back through Force, Original, Folder and Info.
 */
#include "app/mod_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/mod_texts.h"
#include "app/qt_text.h"

namespace quillet::app {

ApplyModDialog::ApplyModDialog(QWidget* owner, const Mod& mod, const ModPlan& plan) : QDialog(owner) {
  setObjectName("applyModDialog");
  setWindowTitle(Tr(text::kApplyModTitle));
  // Without an author the heading is the bare name, with no dash left dangling. Name and author go
  // into one arg call, which substitutes both in a single pass, so a mod name that itself contains
  // "%2" is kept as written.
  QString about = mod.author.empty() ? ToQString(mod.name)
                                     : Tr(text::kModByAuthor).arg(ToQString(mod.name), ToQString(mod.author));
  if (!mod.description.empty()) about += QStringLiteral("\n") + ToQString(mod.description);
  auto* heading = new QLabel(about, this);
  heading->setWordWrap(true);

  // The steps' lines say what is done to textures changed since when the
  // box below asks for them to be changed too.
  const auto linesText = [plan](bool force) {
    QStringList lines;
    // Warnings come before the steps and do not depend on `force`; only the steps' lines are
    // worded anew when the box is toggled.
    for (const Text& warning : plan.warnings) lines << Tr(warning);
    for (const ModStep& step : plan.steps) lines << Tr(step.Line(force));
    return lines.join('\n');
  };
  auto* list = new QPlainTextEdit(linesText(false), this);
  list->setObjectName("txtModSteps");
  list->setReadOnly(true);
  list->setLineWrapMode(QPlainTextEdit::NoWrap);

  force_ = new QCheckBox(Tr(text::kApplyModForce), this);
  force_->setObjectName("chkForce");
  // The box is offered only when ticking it makes the difference between a plan that cannot run
  // and one that can. Otherwise it stays hidden and unticked, so Force() remains false.
  const bool conflicts = plan.CanRun(true) && !plan.CanRun(false);
  force_->setVisible(conflicts);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  apply_ = buttons->addButton(Tr(text::kApplyModButton), QDialogButtonBox::AcceptRole);
  apply_->setObjectName("btnApplyMod");
  // `plan` is captured by value because the closure stays connected after the constructor returns,
  // when the caller's reference may no longer be valid.
  const auto update = [this, plan, list, linesText] {
    // Both questions are asked with the same force value: a plan may be free to run and still
    // change nothing, and then there is nothing to apply.
    apply_->setEnabled(plan.CanRun(Force()) && plan.ChangesAnything(Force()));
    list->setPlainText(linesText(Force()));
  };
  update();
  connect(force_, &QCheckBox::toggled, this, update);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(list);
  layout->addWidget(force_);
  layout->addWidget(buttons);
  resize(640, 360);
}

bool ApplyModDialog::Force() const { return force_->isChecked(); }

namespace {

// A field with a button beside it that fills it.
QHBoxLayout* WithBrowse(QLineEdit* field, QPushButton* browse) {
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  row->addWidget(browse);
  return row;
}

}  // namespace

MakeModDialog::MakeModDialog(QWidget* owner, const QString& original, const QString& name, Chooser choose)
    : CommandDialog(owner) {
  setObjectName("makeModDialog");
  setWindowTitle(Tr(text::kMakeModTitle));
  original_ = new QLineEdit(original, this);
  original_->setObjectName("edtOriginal");
  name_ = new QLineEdit(name, this);
  name_->setObjectName("edtModName");
  author_ = new QLineEdit(this);
  author_->setObjectName("edtModAuthor");
  description_ = new QLineEdit(this);
  description_->setObjectName("edtModDescription");
  folder_ = new QLineEdit(this);
  folder_->setObjectName("edtModFolder");
  auto* browseOriginal = new QPushButton(Tr(text::kEditorBrowse), this);
  auto* browseFolder = new QPushButton(Tr(text::kModBrowseFolder), this);
  connect(browseOriginal, &QPushButton::clicked, this, [this, choose] {
    // An empty optional leaves the field as it was. A chosen path goes through setText, which
    // emits textChanged, so the OK button follows it just as it follows typing.
    if (const auto path = choose(true)) original_->setText(*path);
  });
  connect(browseFolder, &QPushButton::clicked, this, [this, choose] {
    if (const auto path = choose(false)) folder_->setText(*path);
  });

  auto* form = new QFormLayout;
  form->addRow(Tr(text::kModOriginalLabel), WithBrowse(original_, browseOriginal));
  form->addRow(Tr(text::kModNameLabel), name_);
  form->addRow(Tr(text::kModAuthorLabel), author_);
  form->addRow(Tr(text::kModDescriptionLabel), description_);
  form->addRow(Tr(text::kModFolderLabel), WithBrowse(folder_, browseFolder));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  const auto update = [this] {
    // Author and description may stay empty. Only emptiness is checked here, not whether the paths
    // exist.
    ok_->setEnabled(!original_->text().isEmpty() && !name_->text().isEmpty() && !folder_->text().isEmpty());
  };
  update();
  for (QLineEdit* field : {original_, name_, folder_}) connect(field, &QLineEdit::textChanged, this, update);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(RefusalLabel());
  layout->addWidget(buttons);
  // Asked for once the layout holds its rows, so that the height fits them; only the width is a
  // fixed choice.
  resize(560, sizeHint().height());
}

QString MakeModDialog::Original() const { return original_->text(); }
QString MakeModDialog::Folder() const { return folder_->text(); }

ModInfo MakeModDialog::Info() const {
  // The values are matched to ModInfo by position, and they are all strings, so a swapped pair
  // would still compile. The last one keeps the file name without its folders: "packs/ui.tpk"
  // becomes "ui.tpk".
  return {name_->text().toStdString(), author_->text().toStdString(), description_->text().toStdString(),
          QFileInfo(original_->text()).fileName().toStdString()};
}

}  // namespace quillet::app
