/*
 * Turns the report of a folder import into a window with a summary and a list of lines. The counts
 * go through SummaryText() into a label, and the entries through ImportAllResultLines() into a
 * read-only text field. The report is only read while the window is built, so the window does not
 * depend on it afterwards. The caller owns the returned dialog and shows it.
 */
#include "app/dialogs/import_all_result.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "app/texts/qt_text.h"
#include "commands/texts/messages.h"

namespace quillet::app {
namespace {

constexpr int kIconSide = 32;
// Wide enough for a long texture name and its refusal; the list scrolls.
constexpr int kListWidthChars = 90;
constexpr int kListHeightLines = 16;

QString SummaryText(const ImportAllReport& report) {
  // The four counts are always given; a cancelled run gets a second sentence with the number of
  // files not tried.
  const Text counts =
      msg::ImportAllSummary(report.imported, report.unchanged, report.skipped, report.refused);
  return Tr(report.cancelled ? msg::TwoSentences(counts, msg::ImportAllCancelled(report.notTried)) : counts);
}

}  // namespace

QStringList ImportAllResultLines(const ImportAllReport& report) {
  // Two lists filled in one pass keep the report's order within each group: entries a imported, b
  // refused, c skipped, d refused come out as b, d, a, c.
  QStringList refused;
  QStringList others;
  for (const ImportAllEntry& entry : report.entries) {
    (entry.result == ImportAllEntry::Result::kRefused ? refused : others).append(Tr(entry.line));
  }
  return refused + others;
}

std::unique_ptr<QDialog> MakeImportAllResult(QWidget* owner, const ImportAllReport& report) {
  // The widgets below get the dialog as their parent, so destroying the returned pointer destroys
  // them as well.
  auto dialog = std::make_unique<QDialog>(owner);
  dialog->setObjectName(QStringLiteral("importAllResult"));
  dialog->setWindowTitle(ToQString(msg::kAppTitle));

  // A cancelled run warns even when no file was refused. Skipped files alone do not, and the
  // icon's object name follows the same choice.
  const bool warning = report.refused > 0 || report.cancelled;
  auto* icon = new QLabel(dialog.get());
  icon->setPixmap(
      QApplication::style()
          ->standardIcon(warning ? QStyle::SP_MessageBoxWarning : QStyle::SP_MessageBoxInformation)
          .pixmap(kIconSide, kIconSide));
  icon->setObjectName(warning ? QStringLiteral("warningIcon") : QStringLiteral("informationIcon"));
  auto* summary = new QLabel(SummaryText(report), dialog.get());
  summary->setObjectName(QStringLiteral("importAllSummary"));
  summary->setTextFormat(Qt::PlainText);
  summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addWidget(summary, 1);

  auto* lines = new QPlainTextEdit(dialog.get());
  lines->setObjectName(QStringLiteral("importAllLines"));
  lines->setReadOnly(true);
  // Without wrapping, an entry takes one line however long it is, and the field scrolls sideways.
  lines->setLineWrapMode(QPlainTextEdit::NoWrap);
  lines->setPlainText(ImportAllResultLines(report).join(QLatin1Char('\n')));
  const QFontMetrics metrics(lines->font());
  // The minimum is half the list's width and four lines, 45 average characters by 4, so the window
  // can be made smaller than it opens.
  lines->setMinimumSize(metrics.averageCharWidth() * kListWidthChars / 2, metrics.lineSpacing() * 4);
  lines->resize(metrics.averageCharWidth() * kListWidthChars, metrics.lineSpacing() * kListHeightLines);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);

  auto* layout = new QVBoxLayout(dialog.get());
  layout->addLayout(top);
  layout->addWidget(lines, 1);
  layout->addWidget(buttons);
  // The opening size comes from the font and the constants, not from the entries: 16 text lines
  // plus three times the button row's height.
  dialog->resize(metrics.averageCharWidth() * kListWidthChars,
                 metrics.lineSpacing() * kListHeightLines + buttons->sizeHint().height() * 3);
  return dialog;
}

}  // namespace quillet::app
