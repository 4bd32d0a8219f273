// Files dropped on the main window: packs open, DDS files and pictures go
// into the texture of the row they fall on, or below the rows become new
// textures.
#include "app/main_window/file_drop.h"

#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/dialogs/texture_naming_dialog.h"
#include "commands/texts/messages.h"
#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

using test_support::Storage;

class FileDrop : public MainWindowTest {
 protected:
  FileDrop() {
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }
  QPoint RowPoint(int row) {
    const QRect rect = List().visualRect(List().model()->index(row, 1));
    return List().viewport()->mapTo(&window_, rect.center());
  }
};

TEST_F(FileDrop, PackOpensAfterTheSaveQuestion) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed)));
  const auto other =
      WritePack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain), "other.bin");
  EXPECT_TRUE(DropAt(other, RowPoint(0)));
  EXPECT_EQ(Caption(), "Quillet - [other.bin]");
  EXPECT_TRUE(dialogs_.questions.empty());

  SelectName("ROAD_P8");
  Run("mnuToolFixPalette");
  dialogs_.saveAnswers.push_back(app::SaveAnswer::kCancel);
  EXPECT_TRUE(DropAt(folder_ / "pack.bin", QPoint(5, 5)));
  EXPECT_EQ(dialogs_.questions.size(), 1u);
  EXPECT_EQ(Caption(), "Quillet - [other.bin]*");
}

TEST_F(FileDrop, DdsFileOnARowIsImportedIntoItsTexture) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed)));
  SelectName("DXT3");
  dialogs_.answers = {folder_ / "dxt3.dds"};
  Run("mnuTexExport");
  ByteArray dds = ReadFileBytes(folder_ / "dxt3.dds");
  dds[128 + 8] ^= 0xFF;
  WriteOutputFile(folder_ / "dxt3.dds", dds);
  SelectRow(0);
  Forget();

  EXPECT_TRUE(DropAt(folder_ / "dxt3.dds", RowPoint(3)));
  EXPECT_TRUE(dialogs_.requests.empty());  // no dialog: the file is given
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(window_.SelectedTexture(), 3);
  EXPECT_TRUE(window_.CurrentSession().IsChanged(3));
  // The export only looked at the texture: its block is decoded for the import.
  EXPECT_EQ(statuses_,
            (std::vector<std::string>{English(msg::kDecompressing), "", English(msg::kImporting), ""}));

  // The same checks and questions as Import: a 16 x 16 file for a 32 x 32
  // texture is scaled only when the user agrees; declined, nothing changes.
  dialogs_.modalWindows.clear();
  EXPECT_TRUE(DropAt(folder_ / "dxt3.dds", RowPoint(0)));
  EXPECT_EQ(dialogs_.modalWindows, (std::vector<QString>{"question"}));
  EXPECT_TRUE(dialogs_.messages.empty());
}

// Below the rows a picture becomes a new texture, after its name is asked;
// outside the list (on the filter field) it is not taken, nor is a file of
// another kind anywhere.
TEST_F(FileDrop, APictureBelowTheRowsIsAddedAndOtherDropsAreNotTaken) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed)));
  WriteOutputFile(folder_ / "notes.txt", ByteArray{'x'});
  QImage picture(8, 8, QImage::Format_ARGB32);
  picture.fill(QColor(10, 120, 200));
  ASSERT_TRUE(picture.save(app::PathToQString(folder_ / "picture.png"), "PNG"));
  const QWidget& filter = *window_.findChild<QWidget*>("txtFilter");
  EXPECT_FALSE(DropAt(folder_ / "picture.png", filter.mapTo(&window_, filter.rect().center())));
  EXPECT_FALSE(DropAt(folder_ / "notes.txt", RowPoint(1)));
  EXPECT_TRUE(dialogs_.modalWindows.empty());
  EXPECT_FALSE(window_.isWindowModified());

  dialogs_.onModal = [](QDialog& dialog) {
    auto& naming = dynamic_cast<app::TextureNamingDialog&>(dialog);
    naming.HashField().setText(QStringLiteral("0x0000D0D0"));
    return static_cast<int>(QDialog::Accepted);
  };
  const QPoint belowTheRows = List().viewport()->mapTo(&window_, QPoint(5, List().viewport()->height() - 2));
  EXPECT_TRUE(DropAt(folder_ / "picture.png", belowTheRows));
  EXPECT_EQ(Column(1).back(), "picture");
  EXPECT_TRUE(window_.isWindowModified());
}

TEST(DroppedFileKinds, ComeFromTheExtensionInAnyCase) {
  using app::DroppedFileKind;
  const std::pair<const char*, DroppedFileKind> cases[] = {
      {"/a/pack.bin", DroppedFileKind::kPack},     {"/a/PACK.BIN", DroppedFileKind::kPack},
      {"/a/t.dds", DroppedFileKind::kTextureFile}, {"/a/t.PNG", DroppedFileKind::kTextureFile},
      {"/a/t.tga", DroppedFileKind::kTextureFile}, {"/a/t.bmp", DroppedFileKind::kTextureFile},
      {"/a/t.jpg", DroppedFileKind::kTextureFile}, {"/a/t.jpeg", DroppedFileKind::kTextureFile},
      {"/a/t.txt", DroppedFileKind::kOther},       {"/a/bin", DroppedFileKind::kOther},
  };
  for (const auto& [path, kind] : cases) EXPECT_EQ(app::KindOfDroppedFile(path), kind) << path;
}

TEST(DroppedFiles, OnlyOneLocalFileIsTaken) {
  QMimeData two;
  two.setUrls({QUrl::fromLocalFile("/a/x.bin"), QUrl::fromLocalFile("/a/y.bin")});
  EXPECT_FALSE(app::DroppedLocalFile(two));
  QMimeData remote;
  remote.setUrls({QUrl("https://example.org/x.bin")});
  EXPECT_FALSE(app::DroppedLocalFile(remote));
  QMimeData one;
  one.setUrls({QUrl::fromLocalFile("/a/x.bin")});
  EXPECT_EQ(app::DroppedLocalFile(one), QString("/a/x.bin"));
}

}  // namespace
}  // namespace quillet::test_support
