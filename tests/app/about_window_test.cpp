// The About window: its texts, version rule and buttons.
#include "app/dialogs/about_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#include "app/dialogs/agreement_window.h"
#include "app/version_text.h"
#include "gui_test_support.h"

namespace quillet::test_support {
namespace {

// The revision is padded to three digits and keeps only its last three: 30 gives 030, 0 gives 000
// and 1234 gives 234.
TEST(VersionText, RevisionIsThreeDigitsAndDxMarksThePreview) {
  EXPECT_EQ(app::VersionText(0, 5, 30, true), "0.5.030.DX");
  EXPECT_EQ(app::VersionText(0, 5, 30, false), "0.5.030");
  EXPECT_EQ(app::VersionText(1, 2, 1234, false), "1.2.234");
  EXPECT_EQ(app::VersionText(3, 0, 0, false), "3.0.000");
  // The two zeros written before the patch number match the three-digit rule for a patch of 0 to
  // 9.
  EXPECT_EQ(app::ProgramVersionText(false), std::to_string(QUILLET_VERSION_MAJOR) + "." +
                                                std::to_string(QUILLET_VERSION_MINOR) + ".00" +
                                                std::to_string(QUILLET_VERSION_PATCH));
}

// The member order matters: the stored values and the fake dialogs exist before the two windows
// are built and outlast them, and the About window, which refers to the agreement window, is
// destroyed before it.
class About : public ::testing::Test {
 protected:
  About() : agreement_(dialogs_, nullptr), about_(dialogs_, agreement_, false, nullptr) {}
  // Finds lblInfo0 to lblInfo5 by object name. The result is dereferenced unchecked, here and in
  // Button, so the window must keep these names.
  QLabel& Label(int number) { return *about_.findChild<QLabel*>(QStringLiteral("lblInfo%1").arg(number)); }
  QPushButton& Button(const char* name) { return *about_.findChild<QPushButton*>(name); }

  StoredAgreement stored_;
  FakeDialogs dialogs_;
  app::AgreementWindow agreement_;
  app::AboutWindow about_;
};

TEST_F(About, LayoutAndTexts) {
  EXPECT_EQ(about_.windowTitle(), "About");
  // Wider only where its lines need it (the fonts of another system).
  EXPECT_EQ(about_.size(), QSize(334, 170).expandedTo(about_.layout()->totalSizeHint()));
  EXPECT_EQ(Label(0).text(), "Quillet");
  EXPECT_TRUE(Label(0).font().bold());
  EXPECT_DOUBLE_EQ(Label(0).font().pointSizeF(), 9.75);
  EXPECT_EQ(Label(1).text().toStdString(), "Version " + app::ProgramVersionText(false));
  EXPECT_EQ(Label(2).text(), "Made by the Quillet developers");
  EXPECT_EQ(Label(3).text(), "Free software under the GNU GPL, version 3 or later");
  EXPECT_EQ(Label(5).text(), "(Only comments and suggestions, I can't provide help)");
  const QLabel& image = *about_.findChild<QLabel*>("Image1");
  EXPECT_EQ(image.pixmap().size(), QSize(32, 32));
  EXPECT_EQ(Button("cmdAgree").text(), "View User Agreement");
  EXPECT_EQ(Button("cmdOK").text(), "OK");
  EXPECT_TRUE(Button("cmdOK").isDefault());
}

// The README named is the one found: beside the program here (the build
// folder holds a copy, as the zip does), a link that opens it with its full
// path in the tooltip.
TEST_F(About, QuestionsNameTheReadmeWhereItIs) {
  const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("README.md");
  // Stops here when there is no such file, because the tooltip and link checks below would then
  // have nothing to be measured against.
  ASSERT_TRUE(QFileInfo(beside).isFile());
  EXPECT_EQ(Label(4).toolTip(), QDir::toNativeSeparators(QFileInfo(beside).absoluteFilePath()));
  EXPECT_TRUE(Label(4).text().startsWith("Questions: read <a href=\"file:")) << Label(4).text().toStdString();
  EXPECT_TRUE(Label(4).text().endsWith(">README.md</a>"));
  EXPECT_TRUE(Label(4).openExternalLinks());
#ifndef _WIN32
  EXPECT_TRUE(QString(QUILLET_DOC_DIR).startsWith('/'));  // the installed one, looked for next
#endif
}

// No line is cut off by the window's fixed width.
TEST_F(About, EveryLineFitsTheWindow) {
  // Shown first, because the layout gives the labels their final geometry only then.
  about_.show();
  for (int number = 0; number <= 5; ++number) {
    SCOPED_TRACE(number);
    const QLabel& label = Label(number);
    EXPECT_LE(label.sizeHint().width(), label.width());
    // A label can be wide enough for its text and still run past the window's edge, so its
    // position is checked as well as its width.
    EXPECT_LE(label.geometry().right(), about_.contentsRect().right());
  }
}

TEST_F(About, ViewUserAgreementOpensItWhateverWasStored) {
  // A count of 5 with True stored keeps the agreement from appearing at start-up, so its opening
  // here is owed to the button alone.
  stored_.Set("5", "True");
  // Starts as true so that the check below fails if the window is never presented.
  bool exitEnabled = true;
  dialogs_.onModal = [&](QDialog& dialog) {
    exitEnabled = dialog.findChild<QPushButton*>("cmdExit")->isEnabled();
    return 0;
  };
  Button("cmdAgree").click();
  EXPECT_EQ(dialogs_.modalWindows, (std::vector<QString>{"frmAgreement"}));
  EXPECT_TRUE(agreement_.NoAutoUnload());
  EXPECT_FALSE(exitEnabled);
  EXPECT_TRUE(about_.result() == 0);  // the About window stays
}

// Escape presses the agreement button instead of rejecting the dialog as a QDialog does by
// default. Return presses the default button, OK, which accepts.
TEST_F(About, EscapeOpensTheAgreementAndEnterCloses) {
  about_.show();
  QTest::keyClick(&about_, Qt::Key_Escape);
  EXPECT_EQ(dialogs_.modalWindows, (std::vector<QString>{"frmAgreement"}));
  EXPECT_TRUE(about_.isVisible());
  QTest::keyClick(&about_, Qt::Key_Return);
  EXPECT_FALSE(about_.isVisible());
  EXPECT_EQ(about_.result(), QDialog::Accepted);
}

TEST_F(About, AgreementOwnedByTheAboutWindowWhileShown) {
  QWidget* owner = nullptr;
  dialogs_.onModal = [&](QDialog& dialog) {
    // Read while the window is presented, since the parent is set only for that time.
    owner = dialog.parentWidget();
    return 0;
  };
  Button("cmdAgree").click();
  EXPECT_EQ(owner, &about_);
  // The agreement window is a member of the fixture, not a heap object. Were it still a child of
  // the About window, which is destroyed first, Qt would delete it there and the fixture would
  // destroy it a second time.
  EXPECT_EQ(agreement_.parentWidget(), nullptr);  // back home afterwards
}

}  // namespace
}  // namespace quillet::test_support
