// The thumbnails and the panel's picture, made on the picture worker's
// thread while the window goes on answering: the list scrolls and filters
// meanwhile, and nothing made from a state of the pack that is gone (another
// pack, Revert, Undo, another edit) is ever shown. Where a test needs jobs
// to wait while the pack changes, it holds the worker.
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>

#include "app/list/texture_list_model.h"
#include "app/pictures/picture_worker.h"
#include "app/pictures/texture_panel.h"
#include "app/pictures/texture_picture_view.h"
#include "app/pictures/thumbnail_maker.h"
#include "gui_test_support.h"

namespace quillet::test_support {
namespace {

constexpr int kTextures = 40;

// Textures whose pixels all differ (and differ from those of another
// `seed`), each in a block that decoding unpacks.
PackLayout DistinctTextures(int seed) {
  PackLayout layout;
  layout.platform = 5;
  layout.storage = Storage::kCompressed;
  for (int i = 0; i < kTextures; ++i) {
    TextureLayout texture = MakeTexture("TEX_" + std::to_string(i), 0x7000u + static_cast<std::uint32_t>(i),
                                        PixelFormat::kA8R8G8B8, 8, 8);
    texture.pixels[0] = static_cast<std::uint8_t>(seed + i);
    texture.block = BlockKind::kLz;
    layout.textures.push_back(std::move(texture));
  }
  return layout;
}

class Thumbnails : public MainWindowTest {
 protected:
  Thumbnails() : MainWindowTest(true) {
    window_.SetPreview(std::make_unique<PixelColourPreview>());
    Open(WritePack(DistinctTextures(0)));
  }

  app::PictureWorker& Worker() { return *window_.Worker(); }
  app::ThumbnailMaker& Maker() { return *window_.Thumbnails(); }
  app::TextureListModel& Rows() { return *window_.findChild<app::TextureListModel*>(); }
  void ShowThumbnails() { Action("mnuViewThumbnails")->setChecked(true); }
  void WaitForThumbnails() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Maker().Running(); }));
  }

  static QColor ColourOf(const QImage& picture) {
    return picture.isNull() ? QColor() : picture.pixelColor(0, 0);
  }
  QColor ThumbnailColour(int index) {
    return ColourOf(Rows().index(index, 1).data(app::TextureListModel::kThumbnailRole).value<QImage>());
  }
  // What a picture of texture `index` shows as the pack holds it now.
  QColor Current(int index) {
    return PixelColourPreview::ColourOf(*window_.CurrentSession().Decode(index).texture);
  }
  void ExpectEveryThumbnailCurrent() {
    for (int i = 0; i < kTextures; ++i) EXPECT_EQ(ThumbnailColour(i), Current(i)) << i;
  }
  // Every thumbnail shown from now on, as {texture, colour}.
  void RecordThumbnails() {
    QObject::connect(&Rows(), &QAbstractItemModel::dataChanged, &window_,
                     [this](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                       if (roles == QList<int>{app::TextureListModel::kThumbnailRole})
                         shown_.emplace_back(first.row(), ThumbnailColour(first.row()));
                     });
  }
  void ExpectNoneStaleShown() {
    for (const auto& [index, colour] : shown_) EXPECT_EQ(colour, Current(index)) << index;
  }
  QColor PanelColour() { return ColourOf(window_.Panel()->Picture().Image()); }

  std::vector<std::pair<int, QColor>> shown_;
};

TEST_F(Thumbnails, ListScrollsAndFiltersWhileTheyAreMade) {
  auto& filter = *window_.findChild<QLineEdit*>("txtFilter");
  auto& thumbs = *window_.findChild<QAbstractItemView*>("thumbs");
  // Every job waits: the window answers all the same.
  Worker().Hold(true);
  ShowThumbnails();
  ASSERT_TRUE(Maker().Running());
  filter.setText("TEX_3");
  EXPECT_EQ(List().model()->rowCount(), 11);  // TEX_3 and TEX_30 to TEX_39
  thumbs.scrollToBottom();
  filter.clear();
  thumbs.scrollToBottom();
  EXPECT_EQ(List().model()->rowCount(), kTextures);
  for (int i = 0; i < kTextures; ++i) EXPECT_FALSE(ThumbnailColour(i).isValid()) << i;

  // And while the worker makes them.
  Worker().Hold(false);
  filter.setText("TEX_2");
  thumbs.scrollToTop();
  EXPECT_EQ(List().model()->rowCount(), 11);
  WaitForThumbnails();
  EXPECT_EQ(List().model()->rowCount(), 11);
  filter.clear();
  ExpectEveryThumbnailCurrent();
}

// Texture 2 takes texture 5's pixels by an import; while the thumbnail and
// the panel's picture of that state wait, the texture changes again.
TEST_F(Thumbnails, ATextureChangedWhileItsThumbnailIsMadeShowsItsNewState) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"Revert", [&] { Run("mnuTexRevert"); }},
      {"Undo", [&] { Run("mnuEditUndo"); }},
      {"another import",
       [&] {
         dialogs_.answers = {folder_ / "seven.dds"};
         Run("mnuTexImport");
       }},
  };
  ShowThumbnails();
  WaitForThumbnails();
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    dialogs_.saveAnswers = {app::SaveAnswer::kDiscard};
    Open(WritePack(DistinctTextures(0)));
    WaitForThumbnails();
    for (const auto& [index, file] : {std::pair{5, "five.dds"}, std::pair{7, "seven.dds"}}) {
      SelectRow(index);
      dialogs_.answers = {folder_ / file};
      Run("mnuTexExport");
    }
    SelectRow(2);
    const QColor before = Current(2);

    Worker().Hold(true);
    dialogs_.answers = {folder_ / "five.dds"};
    Run("mnuTexImport");
    ASSERT_EQ(Current(2), Current(5));
    ASSERT_TRUE(Maker().Running());
    EXPECT_TRUE(window_.PanelWaiting());
    RecordThumbnails();
    change();
    ASSERT_NE(Current(2), Current(5));
    EXPECT_EQ(Current(2), name == std::string("another import") ? Current(7) : before);
    Worker().Hold(false);
    WaitForThumbnails();
    WaitForPanel();

    ExpectNoneStaleShown();
    ExpectEveryThumbnailCurrent();
    EXPECT_EQ(PanelColour(), Current(2));
    shown_.clear();
    QObject::disconnect(&Rows(), &QAbstractItemModel::dataChanged, &window_, nullptr);
  }
}

TEST_F(Thumbnails, AnotherPackOpenedWhileTheyAreMadeShowsOnlyItsOwn) {
  const QColor first = Current(0);
  Worker().Hold(true);
  ShowThumbnails();  // the first pack's wait
  ASSERT_TRUE(Maker().Running());
  Open(WritePack(DistinctTextures(100), "other.bin"));
  ASSERT_NE(Current(0), first);
  RecordThumbnails();
  Worker().Hold(false);
  WaitForThumbnails();
  ExpectNoneStaleShown();
  ExpectEveryThumbnailCurrent();
}

TEST_F(Thumbnails, ThePanelShowsTheLastSelectedTextureOnly) {
  SelectRow(0);
  Worker().Hold(true);
  for (int row = 1; row <= 4; ++row) List().setCurrentIndex(List().model()->index(row, 0));
  EXPECT_TRUE(window_.PanelWaiting());
  // The name at once, the picture when it comes.
  EXPECT_EQ(window_.Panel()->findChild<QLabel*>("lblPanelName")->text().toStdString(), "TEX_4");
  EXPECT_EQ(PanelColour(), Current(0));
  Worker().Hold(false);
  WaitForPanel();
  EXPECT_EQ(PanelColour(), Current(4));
  EXPECT_TRUE(window_.Panel()->Facts().contains("Size: 8 x 8"));
}

// Closing the window waits for the job that runs and drops those waiting,
// whose results never come.
TEST(ThumbnailWorker, TheWindowClosesWhileItsJobsWaitOrRun) {
  TempFolder folder;
  WriteOutputFile(folder / "pack.bin", PackBytes(DistinctTextures(0)));
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "running");
    FakeDialogs dialogs;
    auto window = std::make_unique<app::MainWindow>(dialogs, app::Edition{.withPreview = true});
    window->SetPreview(std::make_unique<PixelColourPreview>());
    window->Worker()->Hold(held);
    ASSERT_EQ(window->OpenFile(folder / "pack.bin"), Outcome::kDone);
    window->findChild<QAction*>("mnuViewThumbnails")->setChecked(true);
    ASSERT_TRUE(window->Thumbnails()->Running());
    window.reset();
    QCoreApplication::processEvents();  // nothing of it is left to run
  }
}

}  // namespace
}  // namespace quillet::test_support
