/*
 * Builds the About window, a fixed-size dialog with a grid of labels above a row of two buttons.
 * The constructor has InfoGrid lay out the labels, and InfoGrid leaves the questions label to
 * ShowReadmePlace, which looks for the README on disk. Escape and the agreement button both end in
 * ViewAgreementPressed, which shows the caller's AgreementWindow and closes this dialog only when
 * the user left that one through Exit.
 */
#include "app/dialogs/about_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "app/app_icon.h"
#include "app/dialogs/agreement_window.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "app/version_text.h"
#include "app/window_style.h"
#include "common/twips.h"

namespace quillet::app {
namespace {

// In twips, 1440 to the inch: 5010 by 2550 comes to 334 by 170 pixels at 96 dpi.
constexpr int kClientWidthTwips = 5010;
constexpr int kClientHeightTwips = 2550;
constexpr int kImageSide = 32;

// The README that came with the programs, or an empty text.
QString FoundReadme() {
  const QString candidates[] = {
      QDir(QCoreApplication::applicationDirPath()).filePath(ToQString(text::kReadmeName)),
      ToQString(text::kInstalledReadme),
  };
  for (const QString& path : candidates) {
    // The first hit wins, and isFile() passes over a folder of that name.
    if (QFileInfo(path).isFile()) return QFileInfo(path).absoluteFilePath();
  }
  return {};
}

// The questions label names the README: a link that opens it, its full path
// in the tooltip; or, where none is found, the place it should be.
void ShowReadmePlace(QLabel& label) {
  const QString readme = FoundReadme();
  if (readme.isEmpty()) {
#ifdef _WIN32
    label.setText(Tr(text::kAboutQuestions).arg(Tr(text::kReadmeBesideProgram)));
#else
    label.setText(Tr(text::kAboutQuestions).arg(ToQString(text::kInstalledReadme)));
#endif
    return;
  }
  const QString link = QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(QUrl::fromLocalFile(readme).toString(QUrl::FullyEncoded),
                                ToQString(text::kReadmeName).toHtmlEscaped());
  // InfoLabel made the label plain text, which would show the link's tags as written.
  label.setTextFormat(Qt::RichText);
  // The wording is escaped before arg() puts the link in; escaping afterwards would turn the
  // link's own tags into visible text.
  label.setText(Tr(text::kAboutQuestions).toHtmlEscaped().arg(link));
  label.setToolTip(QDir::toNativeSeparators(readme));
  label.setOpenExternalLinks(true);
}

QLabel* InfoLabel(const QString& caption, int number, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QStringLiteral("lblInfo%1").arg(number));
  label->setTextFormat(Qt::PlainText);
  return label;
}

// The program's name and version, its picture at the top right, and the
// information texts under them.
QGridLayout* InfoGrid(QWidget* window, bool withPreview) {
  QLabel* name = InfoLabel(ToQString(text::kAboutName), 0, window);
  name->setFont(HeadingFont(name->font()));
  QLabel* version =
      InfoLabel(Tr(text::kAboutVersion).arg(ToQString(ProgramVersionText(withPreview))), 1, window);
  auto* image = new QLabel(window);
  image->setObjectName("Image1");
  image->setFixedSize(kImageSide, kImageSide);
  image->setPixmap(AppPixmap(kImageSide));

  // The labels run under the picture, which sits at the top right.
  auto* labels = new QGridLayout;
  labels->setVerticalSpacing(2);
  labels->setColumnStretch(0, 1);
  labels->addWidget(name, 0, 0);
  labels->addWidget(version, 1, 0);
  // The picture spans rows 0 and 1 of column 1. Row 2 stays empty as a gap, and the labels after
  // it span both columns.
  labels->addWidget(image, 0, 1, 2, 1, Qt::AlignTop | Qt::AlignRight);
  labels->setRowMinimumHeight(2, 6);
  int row = 3;
  // The numbers go into the object names, and 4 also marks the questions label, whose caption is
  // filled in by ShowReadmePlace. From row 3 on, the credit takes row 3, the licence 4, a gap 5,
  // the questions 6 and the last text 7.
  for (const auto& [caption, number] : {std::pair{text::kAboutCredit, 2}, std::pair{text::kAboutLicence, 3},
                                        std::pair{TextTemplate{}, 4}, std::pair{text::kAboutNoHelp, 5}}) {
    QLabel* label = InfoLabel(Tr(caption), number, window);
    if (number == 4) {
      labels->setRowMinimumHeight(row++, 6);
      ShowReadmePlace(*label);
    }
    labels->addWidget(label, row++, 0, 1, 2);
  }
  return labels;
}

}  // namespace

AboutWindow::AboutWindow(DialogService& dialogs, AgreementWindow& agreement, bool withPreview,
                         QWidget* parent)
    : QDialog(parent, kFixedDialogFlags | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      agreement_(agreement) {
  setObjectName("frmAbout");
  setWindowTitle(Tr(text::kAboutCaption));
  setFont(WindowFont(font()));
  QGridLayout* info = InfoGrid(this, withPreview);
  viewAgreement_ = new QPushButton(Tr(text::kViewAgreement), this);
  viewAgreement_->setObjectName("cmdAgree");
  // Otherwise this button would become the default while it has the focus, and Enter would press
  // it instead of OK.
  viewAgreement_->setAutoDefault(false);
  auto* ok = new QPushButton(Tr(text::kOk), this);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(viewAgreement_);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 8, 10, 8);
  layout->addLayout(info);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Its size as it always was, wider where a language's lines need it.
  setFixedSize(QSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips))
                   .expandedTo(layout->totalSizeHint()));

  connect(viewAgreement_, &QPushButton::clicked, this, &AboutWindow::ViewAgreementPressed);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  // Caught before QDialog sees it, which would close the window on Escape.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    viewAgreement_->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void AboutWindow::ViewAgreementPressed() {
  // Must come before Present(), which otherwise shows nothing to a user who has already agreed or
  // whose stored values cannot be read.
  agreement_.SetNoAutoUnload(true);
  // After any other outcome this window stays open. The special result lets the caller tell
  // leaving through Exit from an ordinary close.
  if (agreement_.Present(this) == AgreementOutcome::kExitProgram) done(kEndProgramResult);
}

}  // namespace quillet::app
