// The preview as the main window of quillet uses it: "&Preview" on the
// selected row shows the texture and leaves its compressed block alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "app/main_window/main_window.h"
#include "common/file_io.h"
#include "gui_test_support.h"
#include "preview/preview_device.h"
#include "sample_packs.h"
#include "temp_folder.h"

namespace quillet::preview {
namespace {

// Holds a main window with the preview attached. The window is declared after the dialogs it
// refers to, so it is destroyed before them.
class MainWindowPreview : public ::testing::Test {
 protected:
  MainWindowPreview() {
    // Sends the preview's messages to the fake dialogs, which record them; the test can then
    // require that none came.
    window_.SetPreview(MakePreviewPort(
        window_, [this](const Text& text) { dialogs_.ShowMessage(&window_, app::Tr(text), Icon::Warning); }));
    window_.show();
  }

  PreviewWindow& Preview() { return *window_.findChild<PreviewWindow*>("frmPreview"); }
  // Selects the row before triggering the action, because the action carries no row of its own.
  // Both objects are looked up by object name, so renaming one makes the lookup return null.
  void PreviewRow(int row) {
    auto& list = *window_.findChild<QTreeView*>("lv");
    list.setCurrentIndex(list.model()->index(row, 0));
    window_.findChild<QAction*>("mnuTexPreview")->trigger();
  }

  quillet::test_support::TempFolder folder_;
  test_support::FakeDialogs dialogs_;
  app::MainWindow window_{dialogs_, app::Edition{.withPreview = true}};
};

TEST_F(MainWindowPreview, CompressedTexturesStayHeldByTheirBlocksAndSaveUnchanged) {
  const std::filesystem::path pack = folder_ / "pack.bin";
  const ByteArray original = test_support::PackBytes(test_support::SamplePack(
      test_support::kPlatformPc5, test_support::Storage::kCompressed, test_support::BlockKind::kLz));
  WriteOutputFile(pack, original);
  ASSERT_EQ(window_.OpenFile(pack), Outcome::kDone);
  const CTpkFile& file = *window_.CurrentSession().CurrentFile();

  for (int row = 0; row < file.TextureCount(); ++row) {
    PreviewRow(row);
    ASSERT_TRUE(Preview().isVisible()) << row;
    const auto& chain = Preview().Renderer()->Chain();
    // Waiting runs the event loop, without which no timer tick could draw a frame.
    EXPECT_TRUE(QTest::qWaitFor([&chain] { return chain.PresentedFrames() > 0; })) << row;
  }
  // Runs after all previews, so it also catches a texture that was decompressed while another row
  // was shown.
  for (int i = 0; i < file.TextureCount(); ++i) EXPECT_FALSE(file.GetTexture(i).DataIsDecompressed) << i;
  EXPECT_TRUE(dialogs_.messages.empty());
  // Every row was shown in the same window.
  EXPECT_EQ(window_.findChildren<PreviewWindow*>().size(), 1);

  const std::filesystem::path saved = folder_ / "saved.bin";
  ASSERT_EQ(window_.CurrentSession().SaveFile(saved).outcome, Outcome::kDone);
  EXPECT_EQ(ReadFileBytes(saved), original);
}

}  // namespace
}  // namespace quillet::preview
