// The panel beside the list and the thumbnail view of quillet, drawing
// through the preview's device: every pixel format decoded, nothing about the
// textures changed.
#include "app/pictures/texture_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeView>
#include <cmath>
#include <filesystem>

#include "app/list/texture_list_model.h"
#include "app/main_window/main_window.h"
#include "app/pictures/texture_picture_view.h"
#include "app/pictures/thumbnail_maker.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "gui_test_support.h"
#include "preview/preview_device.h"
#include "temp_folder.h"

namespace quillet::preview {
namespace {

using test_support::PixelFormat;

struct FormatCase {
  const char* name;
  PixelFormat format;
  int alpha;  // of the checkerboard's second colour as decoded; -1: not checked
};

const FormatCase kFormats[] = {
    {"DXT1", PixelFormat::kDxt1, -1},          {"DXT2", PixelFormat::kDxt2, 128},
    {"DXT3", PixelFormat::kDxt3, 128},         {"DXT4", PixelFormat::kDxt4, 128},
    {"DXT5", PixelFormat::kDxt5, 128},         {"A8R8G8B8", PixelFormat::kA8R8G8B8, 128},
    {"X8R8G8B8", PixelFormat::kX8R8G8B8, 255}, {"P8", PixelFormat::kP8, -1},
};

// Every format once, 16 x 16 with its mipmaps, in a pack of blocks.
test_support::PackLayout EveryFormat() {
  test_support::PackLayout layout;
  layout.platform = 5;
  layout.storage = test_support::Storage::kCompressed;
  std::uint32_t hash = 0x51000001;
  for (const FormatCase& c : kFormats)
    layout.textures.push_back(test_support::MakeTexture(c.name, hash++, c.format, 16, 16, true));
  return layout;
}

bool Near(int a, int b, int tolerance = 12) { return std::abs(a - b) <= tolerance; }

class TexturePanel : public ::testing::Test {
 protected:
  TexturePanel() {
    window_.SetPreview(MakePreviewPort(
        window_, [this](const Text& text) { dialogs_.ShowMessage(&window_, app::Tr(text), Icon::Warning); }));
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    original_ = test_support::PackBytes(layout_);
    WriteOutputFile(folder_ / "pack.bin", original_);
    EXPECT_EQ(window_.OpenFile(folder_ / "pack.bin"), Outcome::kDone);
  }
  QTreeView& List() { return *window_.findChild<QTreeView*>("lv"); }
  void SelectRow(int row) {
    List().setCurrentIndex(List().model()->index(row, 0));
    WaitForPanel();
  }
  // The panel's picture, made on the picture worker's thread, has arrived.
  void WaitForPanel() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window_.PanelWaiting(); }));
  }
  app::TexturePanel& Panel() { return *window_.Panel(); }
  const QImage& Shown() { return Panel().Picture().Image(); }
  const CTpkFile& File() { return *window_.CurrentSession().CurrentFile(); }
  void ExpectUnchanged() {
    for (int i = 0; i < File().TextureCount(); ++i)
      EXPECT_FALSE(File().GetTexture(i).DataIsDecompressed) << i;
    EXPECT_FALSE(window_.isWindowModified());
    ASSERT_EQ(window_.CurrentSession().SaveFile(folder_ / "saved.bin").outcome, Outcome::kDone);
    EXPECT_EQ(ReadFileBytes(folder_ / "saved.bin"), original_);
  }

  test_support::PackLayout layout_ = EveryFormat();
  ByteArray original_;
  quillet::test_support::TempFolder folder_;
  test_support::FakeDialogs dialogs_;
  app::MainWindow window_{dialogs_, app::Edition{.withPreview = true}};
};

TEST_F(TexturePanel, ShowsEveryFormatDecodedAndChangesNoTexture) {
  for (int row = 0; row < static_cast<int>(std::size(kFormats)); ++row) {
    const FormatCase& c = kFormats[row];
    SelectRow(row);  // the arrow keys move the current row the same way
    const QImage& image = Shown();
    ASSERT_EQ(image.size(), QSize(16, 16)) << c.name;
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied) << c.name;
    if (c.format == PixelFormat::kP8) {
      // Indexes and palette of the fixture: blue, green, red, alpha; shown opaque.
      const test_support::TextureLayout& texture = layout_.textures[static_cast<std::size_t>(row)];
      for (const QPoint point : {QPoint(0, 0), QPoint(8, 5), QPoint(15, 15)}) {
        const std::size_t entry = 4u * texture.pixels[static_cast<std::size_t>(point.y() * 16 + point.x())];
        const QColor colour = image.pixelColor(point);
        EXPECT_EQ(colour.blue(), texture.palette[entry]) << c.name;
        EXPECT_EQ(colour.green(), texture.palette[entry + 1]) << c.name;
        EXPECT_EQ(colour.red(), texture.palette[entry + 2]) << c.name;
        EXPECT_EQ(colour.alpha(), 255) << c.name;
      }
      continue;
    }
    // The checkerboard's squares of 4 pixels: (240, 200, 40) opaque, then
    // (30, 60, 200) at half alpha.
    const QColor first = image.pixelColor(0, 0);
    EXPECT_TRUE(Near(first.red(), 240) && Near(first.green(), 200) && Near(first.blue(), 40)) << c.name;
    EXPECT_EQ(first.alpha(), 255) << c.name;
    const QColor second = image.pixelColor(4, 0);
    EXPECT_TRUE(Near(second.red(), 30) && Near(second.green(), 60) && Near(second.blue(), 200)) << c.name;
    if (c.alpha >= 0) {
      EXPECT_TRUE(Near(second.alpha(), c.alpha)) << c.name << " " << second.alpha();
    }
    EXPECT_EQ(image.pixelColor(5, 4), first) << c.name;
  }
  EXPECT_TRUE(dialogs_.messages.empty());
  ExpectUnchanged();
}

TEST_F(TexturePanel, ShowsFactsAndTheChosenLevel) {
  SelectRow(2);
  const QString facts = Panel().Facts();
  for (const char* fact : {"Format: DXT3", "Size: 16 x 16", "Levels: 5", "Block: stored", "Changed: no"}) {
    EXPECT_TRUE(facts.contains(fact)) << fact << "\n" << facts.toStdString();
  }
  auto& levels = *Panel().findChild<QComboBox*>("cboLevel");
  ASSERT_EQ(levels.count(), 5);
  levels.setCurrentIndex(2);
  WaitForPanel();
  EXPECT_EQ(Shown().size(), QSize(4, 4));
  SelectRow(3);  // the level stays as chosen
  EXPECT_EQ(Shown().size(), QSize(4, 4));
  ExpectUnchanged();
}

TEST_F(TexturePanel, AChangedTextureSaysSo) {
  SelectRow(0);
  dialogs_.answers = {folder_ / "a.dds", folder_ / "a.dds"};
  window_.findChild<QAction*>("mnuTexExport")->trigger();
  WaitForPanel();
  EXPECT_TRUE(Panel().Facts().contains("Changed: no"));  // looking is not changing
  window_.findChild<QAction*>("mnuTexImport")->trigger();
  WaitForPanel();
  EXPECT_TRUE(Panel().Facts().contains("Changed: yes"));
  EXPECT_TRUE(Panel().Facts().contains("Block: decoded, made anew on save"));
}

TEST_F(TexturePanel, UnknownFormatSaysWhyWithoutAMessageBox) {
  layout_.textures[0].formatCode = 13;
  original_ = test_support::PackBytes(layout_);
  WriteOutputFile(folder_ / "odd.bin", original_);
  ASSERT_EQ(window_.OpenFile(folder_ / "odd.bin"), Outcome::kDone);
  SelectRow(0);
  EXPECT_TRUE(Shown().isNull());
  EXPECT_EQ(Panel().Failure().toStdString(), msg::kPreviewUnknownFormat);
  EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(TexturePanel, ThumbnailsAppearInTheBackgroundAndShareTheSelection) {
  window_.findChild<QAction*>("mnuViewThumbnails")->setChecked(true);
  ASSERT_TRUE(window_.Thumbnails()->Running());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window_.Thumbnails()->Running(); }));
  const QAbstractItemModel& rows = *List().model();
  for (int row = 0; row < rows.rowCount(); ++row) {
    const QImage thumbnail = rows.index(row, 1).data(app::TextureListModel::kThumbnailRole).value<QImage>();
    // 16 x 16 texels enlarged by a whole number into the device pixels of
    // a thumbnail: 64 x 64 at 100 %, 96 x 96 at 150 %.
    const int side = static_cast<int>(app::ThumbnailMaker::kSide * window_.devicePixelRatioF());
    EXPECT_EQ(thumbnail.width(), 16 * (side / 16)) << row;
    // Marked with the scaling it was made for, so that it fills the grid's
    // square, not a third less, on a screen of another scaling.
    EXPECT_DOUBLE_EQ(thumbnail.devicePixelRatio(), window_.devicePixelRatioF()) << row;
    EXPECT_NEAR(thumbnail.deviceIndependentSize().width(), app::ThumbnailMaker::kSide, 16) << row;
  }
  auto& thumbs = *window_.findChild<QAbstractItemView*>("thumbs");
  EXPECT_TRUE(thumbs.isVisible());
  thumbs.setCurrentIndex(thumbs.model()->index(4, 1));
  WaitForPanel();
  EXPECT_EQ(window_.SelectedTexture(), 4);
  EXPECT_EQ(Shown().size(), QSize(16, 16));
  ExpectUnchanged();
}

// The grid opens where the selected texture is, however far down the list.
TEST_F(TexturePanel, ThumbnailsOpenAtTheSelectedTexture) {
  test_support::PackLayout layout;
  for (int i = 0; i < 300; ++i) {
    layout.textures.push_back(test_support::MakeTexture("T" + std::to_string(i),
                                                        0x1000u + static_cast<unsigned>(i),
                                                        test_support::PixelFormat::kA8R8G8B8, 4, 4));
  }
  WriteOutputFile(folder_ / "many.bin", test_support::PackBytes(layout));
  ASSERT_EQ(window_.OpenFile(folder_ / "many.bin"), Outcome::kDone);
  SelectRow(280);
  window_.findChild<QAction*>("mnuViewThumbnails")->setChecked(true);
  auto& thumbs = *window_.findChild<QAbstractItemView*>("thumbs");
  const QRect shown = thumbs.visualRect(thumbs.model()->index(280, 1));
  EXPECT_TRUE(thumbs.viewport()->rect().intersects(shown)) << shown.y();
}

// At any display scaling (the test runs again under QT_SCALE_FACTOR 1.5 and
// 2) texels are whole device pixels: every square of the checkerboard takes
// the same number of device pixels.
void ExpectEvenSquares(const QImage& device, int y, int squares, const char* what) {
  std::vector<int> runs{1};
  for (int x = 1; x < device.width() && static_cast<int>(runs.size()) <= squares; ++x) {
    if (device.pixel(x, y) == device.pixel(x - 1, y)) {
      ++runs.back();
    } else {
      runs.push_back(1);
    }
  }
  ASSERT_GE(static_cast<int>(runs.size()), squares) << what;
  for (int i = 1; i < squares - 1; ++i)
    EXPECT_EQ(runs[static_cast<std::size_t>(i)], runs[1]) << what << " square " << i;
}

TEST_F(TexturePanel, DisplayScalingKeepsTexelsWholeDevicePixels) {
  SelectRow(5);  // A8R8G8B8, squares of 4 texels
  window_.findChild<QAction*>("mnuTexPreview")->trigger();
  auto& preview = *window_.findChild<QWidget*>("frmPreview");
  ASSERT_TRUE(preview.isVisible());
  const double ratio = preview.devicePixelRatioF();
  const int perTexel = std::max(1, static_cast<int>(std::floor(ratio + 0.01)));
  QTest::qWait(100);
  const QImage frame = preview.grab().toImage();
  EXPECT_GE(frame.width(), 16 * perTexel);
  EXPECT_EQ(QColor(frame.pixel(0, 0)), QColor(frame.pixel(4 * perTexel - 1, 0)));
  EXPECT_NE(QColor(frame.pixel(0, 0)), QColor(frame.pixel(4 * perTexel, 0)));
  ExpectEvenSquares(frame, 0, 4, "preview");
  // No device pixel of the back buffer's green background shows, at 150 %
  // either, where the window is a device pixel larger than the texture.
  for (int x = 0; x < frame.width(); ++x) {
    EXPECT_NE(frame.pixel(x, frame.height() - 1), qRgb(0, 255, 0)) << x;
  }
  for (int y = 0; y < frame.height(); ++y) {
    EXPECT_NE(frame.pixel(frame.width() - 1, y), qRgb(0, 255, 0)) << y;
  }

  SelectRow(6);  // X8R8G8B8: opaque, so the checkerboard behind does not show
  const app::TexturePictureView& view = Panel().Picture();
  const double texel = view.DevicePixelsPerTexel();
  EXPECT_TRUE(texel < 1.0 || texel == std::floor(texel)) << texel;
  const QImage panel = const_cast<app::TexturePictureView&>(view).grab().toImage();
  ExpectEvenSquares(panel, panel.height() / 2, 5, "panel");
}

}  // namespace
}  // namespace quillet::preview

namespace quillet::preview {
namespace {

TEST(ThumbnailOrder, RowsScrolledIntoViewComeFirst) {
  test_support::PackLayout layout;
  layout.platform = 5;
  layout.storage = test_support::Storage::kCompressed;
  for (int i = 0; i < 3000; ++i) {
    layout.textures.push_back(test_support::MakeTexture(
        "T" + std::to_string(10000 + i), 0x1000u + static_cast<std::uint32_t>(i), PixelFormat::kDxt1, 8, 8));
  }
  quillet::test_support::TempFolder folder;
  WriteOutputFile(folder / "many.bin", test_support::PackBytes(layout));
  test_support::FakeDialogs dialogs;
  app::MainWindow window(dialogs, app::Edition{.withPreview = true});
  window.SetPreview(MakePreviewPort(window, {}));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.findChild<QAction*>("mnuViewThumbnails")->setChecked(true);
  ASSERT_EQ(window.OpenFile(folder / "many.bin"), Outcome::kDone);

  auto& thumbs = *window.findChild<QAbstractItemView*>("thumbs");
  // The grid is laid out in batches too: scrolled down once it reaches the
  // end. The maker waits meanwhile, else on a fast machine it could have made
  // every row from the top by then.
  window.Thumbnails()->Stop();
  ASSERT_TRUE(QTest::qWaitFor([&thumbs] {
    thumbs.scrollToBottom();
    return thumbs.indexAt(QPoint(5, 5)).row() > 2500;
  }));
  window.Thumbnails()->Start();
  thumbs.scrollToTop();
  thumbs.scrollToBottom();
  const QAbstractItemModel& rows = *thumbs.model();
  const auto made = [&rows](int row) {
    return !rows.index(row, 1).data(app::TextureListModel::kThumbnailRole).value<QImage>().isNull();
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return made(2999); }));
  // The rows between wait: the maker had begun again from the top.
  int waiting = 0;
  for (int row = 0; row < 2500; ++row) waiting += made(row) ? 0 : 1;
  EXPECT_GT(waiting, 0);
  EXPECT_TRUE(window.Thumbnails()->Running());
}

}  // namespace
}  // namespace quillet::preview

namespace quillet::preview {
namespace {

TEST_F(TexturePanel, ArrowKeysUpdateItAtOnce) {
  List().setFocus();
  SelectRow(0);
  for (const char* name : {"DXT2", "DXT3", "DXT4"}) {
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(Panel().findChild<QLabel*>("lblPanelName")->text().toStdString(), name);
  }
  QTest::keyClick(&List(), Qt::Key_End);
  EXPECT_EQ(Panel().findChild<QLabel*>("lblPanelName")->text().toStdString(), "P8");
  ExpectUnchanged();
}

TEST_F(TexturePanel, AnImportedTextureGetsItsThumbnailAgain) {
  window_.findChild<QAction*>("mnuViewThumbnails")->setChecked(true);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !window_.Thumbnails()->Running(); }));
  SelectRow(2);
  dialogs_.answers = {folder_ / "t.dds", folder_ / "t.dds"};
  window_.findChild<QAction*>("mnuTexExport")->trigger();
  window_.findChild<QAction*>("mnuTexImport")->trigger();
  const auto thumbnail = [this] {
    return List().model()->index(2, 1).data(app::TextureListModel::kThumbnailRole).value<QImage>();
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return !thumbnail().isNull(); }));
}

}  // namespace
}  // namespace quillet::preview
