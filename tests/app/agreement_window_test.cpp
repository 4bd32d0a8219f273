// The agreement window: what the stored values make of it, its buttons and
// keys.
#include "app/dialogs/agreement_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <limits>

#include "app/dialogs/agreement_settings.h"
#include "app/texts/app_texts.h"
#include "gui_test_support.h"

namespace quillet::test_support {
namespace {

using app::AgreementOutcome;
using app::AgreementWindow;

// The window's state while it is shown.
struct Shown {
  bool boxVisible = false;
  bool boxEnabled = false;
  bool boxTicked = false;
  bool exitEnabled = false;
};

// Presents the window without a real modal loop. The handler given to the fake dialogs notes the
// window's state, then runs press_, which plays the user. shown_ stays empty when the window is
// not presented, and that is how the tests tell the two apart.
class Agreement : public ::testing::Test {
 protected:
  Agreement() : window_(dialogs_, nullptr) {
    dialogs_.onModal = [this](QDialog& dialog) {
      // Taken before press_ runs, so it is the state the user would meet. isHidden is asked
      // instead of !isVisible because a child of a window that is not on screen counts as
      // invisible even when nothing has hidden it.
      shown_ = Shown{!Box().isHidden(), Box().isEnabled(), Box().isChecked(), Button("cmdExit").isEnabled()};
      if (press_) press_(dialog);
      // Hands back what the pressed button left as the result, as a real modal run would.
      return dialog.result();
    };
  }
  QCheckBox& Box() { return *window_.findChild<QCheckBox*>("chkDontShowAgain"); }
  QPushButton& Button(const char* name) { return *window_.findChild<QPushButton*>(name); }
  // press_ stays set afterwards, so a later Present in the same test presses the same button
  // unless the test replaces it.
  AgreementOutcome PresentPressing(const char* button) {
    press_ = [this, button](QDialog&) { Button(button).click(); };
    return window_.Present(nullptr);
  }

  StoredAgreement stored_;
  FakeDialogs dialogs_;
  AgreementWindow window_;
  std::optional<Shown> shown_;
  std::function<void(QDialog&)> press_;
};

struct StoredCase {
  const char* name;
  // No value here and in `agree` stands for a setting that was never stored.
  std::optional<QString> count;
  std::optional<QString> agree;
  bool fromAbout;
  std::optional<Shown> shown;  // nullopt: not shown
};

// Lets GoogleTest name the case in a failure message instead of dumping the bytes of the struct.
void PrintTo(const StoredCase& param, std::ostream* out) { *out << param.name; }

class AgreementStates : public Agreement, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(AgreementStates, FollowTheStoredValues) {
  const StoredCase& param = GetParam();
  stored_.Set(param.count, param.agree);
  window_.SetNoAutoUnload(param.fromAbout);
  const AgreementOutcome outcome = window_.Present(nullptr);
  EXPECT_EQ(outcome, param.shown ? AgreementOutcome::kClosed : AgreementOutcome::kNotShown);
  // An assertion that ends the test, because shown_ is dereferenced below.
  ASSERT_EQ(shown_.has_value(), param.shown.has_value());
  if (!param.shown) return;
  EXPECT_EQ(shown_->boxVisible, param.shown->boxVisible);
  // A hidden box may be in any state, so the enabled and ticked fields of kHiddenBox are not
  // compared.
  if (param.shown->boxVisible) {
    EXPECT_EQ(shown_->boxEnabled, param.shown->boxEnabled);
    EXPECT_EQ(shown_->boxTicked, param.shown->boxTicked);
  }
  EXPECT_EQ(shown_->exitEnabled, param.shown->exitEnabled);
}

constexpr Shown kHiddenBox{false, false, false, true};
constexpr Shown kOpenBox{true, true, false, true};
constexpr Shown kTickedBoxNoExit{true, true, true, false};

// The count is judged before the agreement. Below 2 the window comes without its box whatever is
// stored as agreed, so "1" with "True" still shows it. From 2 on, "True" keeps it away, except
// from the About window, where it comes with the box ticked and Exit disabled. A value that cannot
// be read, such as "many", also keeps it away at start-up, but from the About window it shows as
// on a first run.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgreementStates,
    ::testing::Values(StoredCase{"NothingStored", std::nullopt, std::nullopt, false, kHiddenBox},
                      StoredCase{"ThirdRun", "2", "False", false, kOpenBox},
                      StoredCase{"AgreedBefore", "5", "True", false, std::nullopt},
                      StoredCase{"AgreedBeforeFromAbout", "5", "True", true, kTickedBoxNoExit},
                      StoredCase{"CountTestedFirst", "1", "True", false, kHiddenBox},
                      StoredCase{"CountBelowTwoIgnoresAgree", "1", "maybe", false, kHiddenBox},
                      StoredCase{"CountNotANumber", "many", "False", false, std::nullopt},
                      StoredCase{"AgreeNotATruthValue", "3", "maybe", false, std::nullopt},
                      StoredCase{"UnreadableFromAbout", "many", "True", true, kHiddenBox},
                      StoredCase{"AgreeInAnyCase", "4", "true", false, std::nullopt},
                      StoredCase{"NotAgreedFromAbout", "4", "False", true, kOpenBox}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Agreement, ContinueCountsAndStoresTheBox) {
  EXPECT_EQ(PresentPressing("cmdContinue"), AgreementOutcome::kClosed);
  // Nothing stored counts as 0, so the first Continue stores 1.
  EXPECT_EQ(stored_.Count(), "1");
  EXPECT_EQ(stored_.Agree(), "False");

  // 2 is the lowest count at which the box is offered, so it can be ticked here. Continue then
  // stores 3 and True, which keeps the window away in the last call.
  stored_.Set("2", "False");
  press_ = [this](QDialog&) {
    Box().setChecked(true);
    Button("cmdContinue").click();
  };
  EXPECT_EQ(window_.Present(nullptr), AgreementOutcome::kClosed);
  EXPECT_EQ(stored_.Count(), "3");
  EXPECT_EQ(stored_.Agree(), "True");
  EXPECT_EQ(window_.Present(nullptr), AgreementOutcome::kNotShown);  // the fourth run
}

// One more than the largest 32-bit value would overflow, so Continue leaves the count where it is.
TEST_F(Agreement, CountStopsAtItsLargestValue) {
  stored_.Set(QString::number(std::numeric_limits<std::int32_t>::max()), "False");
  PresentPressing("cmdContinue");
  EXPECT_EQ(stored_.Count(), "2147483647");
}

TEST_F(Agreement, UnreadableCountStartsAgainFromAbout) {
  stored_.Set("many", "False");
  // Needed for the window to appear at all: with an unreadable count it is not shown at start-up,
  // and there would be no button to press.
  window_.SetNoAutoUnload(true);
  PresentPressing("cmdContinue");
  EXPECT_EQ(stored_.Count(), "1");
  EXPECT_EQ(stored_.Agree(), "False");
}

// Exit must leave the count alone, so a run that ends without agreement is not counted.
TEST_F(Agreement, ExitEndsTheProgramAndStoresNothing) {
  EXPECT_EQ(PresentPressing("cmdExit"), AgreementOutcome::kExitProgram);
  EXPECT_EQ(stored_.Count(), "");
}

TEST_F(Agreement, EscapeAndEnterPressExit) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    press_ = [key](QDialog& dialog) {
      // The handler replaces the modal loop, so the window has to be put on screen here before it
      // can be sent keys.
      dialog.show();
      QTest::keyClick(&dialog, key);
    };
    EXPECT_EQ(window_.Present(nullptr), AgreementOutcome::kExitProgram) << key;
  }
}

TEST_F(Agreement, EscapeDoesNothingWhileExitIsDisabled) {
  stored_.Set("5", "True");
  window_.SetNoAutoUnload(true);
  // Starts as false, so the test also fails if the window never appears.
  bool stillOpen = false;
  press_ = [&](QDialog& dialog) {
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    stillOpen = dialog.isVisible();
    // Escape has not ended the dialog, and Exit is disabled, so the handler ends it itself after
    // noting that it is still open.
    dialog.done(QDialog::Accepted);
  };
  EXPECT_EQ(window_.Present(nullptr), AgreementOutcome::kClosed);
  EXPECT_TRUE(stillOpen);
}

TEST_F(Agreement, CloseRequestsAreRefused) {
  press_ = [](QDialog& dialog) {
    dialog.show();
    EXPECT_FALSE(dialog.close());
    dialog.done(QDialog::Accepted);
  };
  window_.Present(nullptr);
}

TEST_F(Agreement, LayoutAndText) {
  EXPECT_EQ(window_.windowTitle(), "User Agreement");
  // Wider only where its captions need it (the fonts of another system).
  EXPECT_EQ(window_.size(), QSize(340, 226).expandedTo(window_.layout()->totalMinimumSize()));
  EXPECT_FALSE(window_.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window_.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(Button("cmdExit").isDefault());
  EXPECT_EQ(window_.findChild<QLabel*>("lblInfo0")->text(), "READ THIS CAREFULLY");
  EXPECT_TRUE(window_.findChild<QLabel*>("lblInfo0")->font().bold());
  EXPECT_EQ(Box().text(), "Don't Show Again");
  EXPECT_EQ(Button("cmdContinue").text(), "Continue");

  const QTextEdit& text = *window_.findChild<QTextEdit*>("txtAgreement");
  EXPECT_TRUE(text.isReadOnly());
  EXPECT_EQ(text.focusPolicy(), Qt::NoFocus);
  QString expected = app::ToQString(app::text::kAgreement);
  // QTextEdit gives its lines back separated by a single \n. The replacement comes before the chop
  // so that a closing \r\n is one character by then and goes whole; the other way round, a stray
  // \r would remain.
  expected.replace("\r\n", "\n");
  expected.chop(1);
  EXPECT_EQ(text.toPlainText(), expected);
  EXPECT_EQ(text.toPlainText().split('\n').size(), 10);
  EXPECT_TRUE(app::text::kAgreement.starts_with(
      "By using this program, you agree not to distribute BIN files saved by \r\n"));
}

TEST_F(Agreement, TextBoxPassesTheFocusOn) {
  press_ = [this](QDialog& dialog) {
    dialog.show();
    // Keyboard focus belongs to the active window, so without this the text box could not receive
    // it and the check below would prove nothing.
    QApplication::setActiveWindow(&dialog);
    auto* text = window_.findChild<QTextEdit*>("txtAgreement");
    // The NoFocus policy keeps out Tab and clicks but not a call of setFocus, so the window itself
    // has to pass the focus on.
    text->setFocus(Qt::OtherFocusReason);
    EXPECT_NE(QApplication::focusWidget(), text);
    dialog.done(QDialog::Accepted);
  };
  window_.Present(nullptr);
}

// Counts may have spaces around them and a sign but must fit 32 bits: 2147483648 is one too many
// and gives no value. Truth values are read in any letter case or as numbers, where 0 is false and
// -1 is true.
TEST(AgreementSettings, ConvertTheStoredTexts) {
  EXPECT_EQ(app::ParseCount("12"), 12);
  EXPECT_EQ(app::ParseCount(" -3 "), -3);
  EXPECT_EQ(app::ParseCount("2147483648"), std::nullopt);
  EXPECT_EQ(app::ParseCount("2x"), std::nullopt);
  EXPECT_EQ(app::ParseCount(""), std::nullopt);
  EXPECT_EQ(app::ParseTruth("True"), true);
  EXPECT_EQ(app::ParseTruth("FALSE"), false);
  EXPECT_EQ(app::ParseTruth("0"), false);
  EXPECT_EQ(app::ParseTruth("-1"), true);
  EXPECT_EQ(app::ParseTruth("yes"), std::nullopt);
}

}  // namespace
}  // namespace quillet::test_support
