#include "app/dialogs/agreement_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <limits>

#include "app/dialogs/agreement_settings.h"
#include "app/dialogs/dialog_service.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "app/window_style.h"
#include "common/twips.h"

namespace quillet::app {
namespace {

constexpr int kClientWidthTwips = 5100;
constexpr int kClientHeightTwips = 3390;

// A read-only text on the window's face that hands the focus on to the
// window: the keys go to the window's buttons, never into the text. Its font
// shrinks, down to a limit, until the whole text fits without scrolling.
class AgreementText : public QTextEdit {
 public:
  explicit AgreementText(QWidget* parent) : QTextEdit(parent) {
    setObjectName("txtAgreement");
    setReadOnly(true);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->setBackgroundRole(QPalette::Button);
    setBackgroundRole(QPalette::Button);
    // Lines end in CR LF; the box breaks lines at LF, and the last line's
    // break would only add an empty line.
    QString agreement = ToQString(text::kAgreement);
    agreement.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (agreement.endsWith(QLatin1Char('\n'))) agreement.chop(1);
    setPlainText(agreement);
  }

 protected:
  void focusInEvent(QFocusEvent*) override { window()->setFocus(Qt::OtherFocusReason); }

  void resizeEvent(QResizeEvent* event) override {
    QTextEdit::resizeEvent(event);
    FitText();
  }

 private:
  static constexpr double kSmallestPoints = 6.5;

  void FitText() {
    QFont fitted = font();
    QTextDocument& text = *document();
    for (double points = font().pointSizeF(); points >= kSmallestPoints; points -= 0.5) {
      fitted.setPointSizeF(points);
      text.setDefaultFont(fitted);
      text.setTextWidth(viewport()->width());
      if (text.size().height() <= viewport()->height()) return;
    }
  }
};

}  // namespace

AgreementWindow::AgreementWindow(DialogService& dialogs, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), dialogs_(dialogs) {
  setObjectName("frmAgreement");
  setWindowTitle(Tr(text::kAgreementCaption));
  setFont(WindowFont(font()));
  auto* heading = new QLabel(Tr(text::kReadCarefully), this);
  heading->setObjectName("lblInfo0");
  heading->setFont(HeadingFont(heading->font()));
  auto* agreement = new AgreementText(this);
  dontShowAgain_ = new QCheckBox(Tr(text::kDontShowAgain), this);
  dontShowAgain_->setObjectName("chkDontShowAgain");
  continue_ = new QPushButton(Tr(text::kContinue), this);
  continue_->setObjectName("cmdContinue");
  exit_ = new QPushButton(Tr(text::kExit), this);
  exit_->setObjectName("cmdExit");
  exit_->setDefault(true);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(dontShowAgain_);
  buttons->addStretch(1);
  buttons->addWidget(continue_);
  buttons->addWidget(exit_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(3);
  layout->addWidget(heading);
  layout->addWidget(agreement, 1);
  layout->addLayout(buttons);
  // Its size as it always was, wider where a language's captions need it.
  setFixedSize(QSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips))
                   .expandedTo(layout->totalMinimumSize()));

  connect(continue_, &QPushButton::clicked, this, &AgreementWindow::ContinuePressed);
  connect(exit_, &QPushButton::clicked, this, &AgreementWindow::ExitPressed);
}

AgreementWindow::Load AgreementWindow::LoadFromSettings() {
  // Each showing starts from the window as it was made.
  dontShowAgain_->setVisible(true);
  dontShowAgain_->setEnabled(false);
  dontShowAgain_->setChecked(false);
  exit_->setEnabled(true);

  // The count is tested first: below 2, the stored choice is not looked at.
  const std::optional<std::int32_t> count = ReadAgreementCount();
  if (!count) return Load::kUnreadable;
  if (*count < 2) {
    dontShowAgain_->setVisible(false);
    return Load::kShow;
  }
  dontShowAgain_->setEnabled(true);
  const std::optional<bool> agreed = ReadAgreed();
  if (!agreed) return Load::kUnreadable;
  dontShowAgain_->setChecked(*agreed);
  if (!*agreed) return Load::kShow;
  if (!noAutoUnload_) return Load::kAgreedBefore;
  exit_->setEnabled(false);
  return Load::kShow;
}

AgreementOutcome AgreementWindow::Present(QWidget* owner) {
  const Load load = LoadFromSettings();
  if (load == Load::kAgreedBefore) return AgreementOutcome::kNotShown;
  if (load == Load::kUnreadable) {
    // At start-up the window is then left out. Asked for from the About
    // window, it shows as it does to a new user; Continue stores sound values.
    if (!noAutoUnload_) return AgreementOutcome::kNotShown;
    dontShowAgain_->setVisible(false);
    dontShowAgain_->setChecked(false);
  }

  QWidget* home = parentWidget();
  if (owner != nullptr && owner != home) setParent(owner, windowFlags());
  const int result = dialogs_.RunModal(*this);
  if (parentWidget() != home) setParent(home, windowFlags());
  return result == kExitResult ? AgreementOutcome::kExitProgram : AgreementOutcome::kClosed;
}

void AgreementWindow::ContinuePressed() {
  // An unreadable count starts again from 0; the largest one stays.
  const std::int32_t count = ReadAgreementCount().value_or(0);
  const std::int32_t next = count == std::numeric_limits<std::int32_t>::max() ? count : count + 1;
  WriteAgreement(next, dontShowAgain_->isChecked());
  accept();
}

void AgreementWindow::ExitPressed() { done(kExitResult); }

void AgreementWindow::reject() {
  if (exit_->isEnabled()) exit_->click();
}

void AgreementWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void AgreementWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Enter presses Exit until the user moves the focus.
  if (exit_->isEnabled()) {
    exit_->setFocus(Qt::OtherFocusReason);
  } else {
    continue_->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace quillet::app
