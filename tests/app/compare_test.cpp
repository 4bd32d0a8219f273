// File > Compare with...: the open pack against another pack file, marked in
// the list, filtered, shown side by side in the panel, followed through edits
// and ended.
#include <QCheckBox>
#include <QHeaderView>
#include <QMessageBox>

#include "app/list/compare_bar.h"
#include "app/list/texture_list_model.h"
#include "app/main_window/comparison.h"
#include "app/pictures/texture_panel.h"
#include "app/pictures/texture_picture_view.h"
#include "commands/texts/messages.h"
#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

using app::RowDifference;

// Each test starts with pack.bin open and before.bin written but not yet compared. The two are
// built from the same sample pack, so they differ only by what Reference changes.
class Compare : public MainWindowTest {
 protected:
  Compare() : MainWindowTest(true) {
    window_.SetPreview(std::make_unique<PixelColourPreview>());
    Open(WritePack(SamplePack(kPlatformPc4, Storage::kCompressed, BlockKind::kLz)));
    WritePack(Reference(), "before.bin");
  }

  // The pack the open one is compared with: XRGB's pixels differ, DXT4 is
  // not there, OLD_DECAL is there only.
  static PackLayout Reference() {
    PackLayout layout = SamplePack(kPlatformPc4, Storage::kCompressed, BlockKind::kLz);
    for (TextureLayout& texture : layout.textures) {
      if (texture.name == "XRGB") {
        // Flipping the same bits in every byte changes each one, whatever its value (0x00 becomes
        // 0x5A, 0xFF becomes 0xA5), and keeps the data's size, so only the pixels differ.
        for (std::uint8_t& byte : texture.pixels) byte = static_cast<std::uint8_t>(byte ^ 0x5A);
      }
    }
    std::erase_if(layout.textures, [](const TextureLayout& texture) { return texture.name == "DXT4"; });
    // Added at the end: the nine sample textures less DXT4 leave eight, so this one is the ninth,
    // which its tooltip gives as #9.
    layout.textures.push_back(MakeTexture("OLD_DECAL", 0x2222000A, PixelFormat::kA8R8G8B8, 8, 8));
    layout.textures.back().block = BlockKind::kLz;
    return layout;
  }

  void CompareWith(const std::string& name) {
    // Queued before the menu item runs, because the file dialog is answered while the item is
    // being carried out.
    dialogs_.answers.push_back(folder_ / name);
    Run("mnuFileCompare");
  }

  // Each row's name and mark, from top to bottom.
  std::vector<std::pair<std::string, RowDifference>> Marks() {
    std::vector<std::pair<std::string, RowDifference>> marks;
    // The list's own model is read, so the rows come as the user sees them, sorted and filtered.
    const QAbstractItemModel& model = *List().model();
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex name = model.index(row, app::TextureListModel::kName);
      marks.emplace_back(
          name.data().toString().toStdString(),
          static_cast<RowDifference>(name.data(app::TextureListModel::kDifferenceRole).toInt()));
    }
    return marks;
  }
  std::string ToolTip(const std::string& name) {
    // Moves the selection to the named row, which tests that go on to look at the current row or
    // the panel rely on.
    SelectName(name);
    return List().currentIndex().data(Qt::ToolTipRole).toString().toStdString();
  }
  app::CompareBar& Bar() { return *window_.findChild<app::CompareBar*>("compareBar"); }
  app::TexturePanel& Panel() { return *window_.Panel(); }

  // The open pack's rows as they are without a comparison.
  const std::vector<std::pair<std::string, RowDifference>> unmarked_ = {
      {"DXT1_CHECKER", RowDifference::kSame},
      {"DXT1_ALPHA", RowDifference::kSame},
      {"DXT2_PREMULTIPLIED", RowDifference::kSame},
      {"DXT3", RowDifference::kSame},
      {"DXT4", RowDifference::kSame},
      {"DXT5_GRADIENT_NAME_24_CH", RowDifference::kSame},
      {"ARGB_Caf\xC3\xA9", RowDifference::kSame},
      {"XRGB", RowDifference::kSame},
      {"P8_RINGS", RowDifference::kSame},
  };
  // The positions 4 and 7 are those of DXT4 and XRGB in unmarked_, so they must follow any change
  // of its order. The removed texture belongs to no place in the open pack and comes last.
  std::vector<std::pair<std::string, RowDifference>> Compared() const {
    auto marks = unmarked_;
    marks[4].second = RowDifference::kAdded;
    marks[7].second = RowDifference::kChanged;
    marks.emplace_back("OLD_DECAL", RowDifference::kRemoved);
    return marks;
  }
};

TEST_F(Compare, MarksWhatDiffersAndListsRemovedTexturesLastAndGreyed) {
  EXPECT_FALSE(Action("mnuFileEndComparison")->isEnabled());
  CompareWith("before.bin");
  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].title, "Compare with");
  EXPECT_EQ(dialogs_.requests[0].filter,
            "NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk);;All files (*)");
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(Marks(), Compared());
  EXPECT_EQ(Bar().Summary().toStdString(), "Compared with before.bin: 1 changed, 1 added, 1 removed");
  EXPECT_TRUE(Bar().isVisibleTo(&window_));
  EXPECT_TRUE(Action("mnuFileEndComparison")->isEnabled());

  EXPECT_EQ(ToolTip("DXT4"), "Added: not in before.bin");
  const std::string changed = ToolTip("XRGB");
  // Only the text around the PSNR is fixed, so the test does not hang on the exact figure.
  EXPECT_TRUE(changed.starts_with("Differs from before.bin: pixels differ (PSNR ") &&
              changed.ends_with(" dB)"))
      << changed;
  EXPECT_EQ(ToolTip("DXT3"), "");

  // The removed texture is no texture of the pack: nothing edits it.
  SelectName("OLD_DECAL");
  EXPECT_EQ(ToolTip("OLD_DECAL"), "Removed: only in before.bin, as #9");
  // The number column is empty, since the texture has no place in the open pack.
  EXPECT_EQ(Column(0).back(), "");
  EXPECT_TRUE(List().currentIndex().data(Qt::ForegroundRole).isValid());
  // The row is current in the list, yet no texture counts as selected, and the editing items below
  // are disabled to match.
  EXPECT_EQ(window_.SelectedTexture(), std::nullopt);
  for (const char* edit : {"mnuTexRename", "mnuTexDuplicate", "mnuTexRemove", "mnuTexMoveUp", "mnuTexRevert"})
    EXPECT_FALSE(Action(edit)->isEnabled()) << edit;

  // Sorted either way, it stays at the end.
  for (int click = 0; click < 2; ++click) {
    // The first click on the header sorts by name and the second turns the order round. A plain
    // sort would move OLD_DECAL in at least one of them.
    List().header()->sectionClicked(app::TextureListModel::kName);
    EXPECT_EQ(Column(1).back(), "OLD_DECAL") << click;
  }
}

TEST_F(Compare, ShowOnlyDifferencesHidesTheRowsThatAreTheSame) {
  CompareWith("before.bin");
  QCheckBox& only = Bar().OnlyDifferences();
  // The ampersand only marks the shortcut letter, so it is taken out before comparing.
  EXPECT_EQ(only.text().remove(QLatin1Char('&')).toStdString(), "Show only differences");
  only.setChecked(true);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"DXT4", "XRGB", "OLD_DECAL"}));
  // The total is the nine textures of the pack and the removed one. The three shown are one added,
  // one changed and one removed.
  EXPECT_EQ(window_.Status().Count().toStdString(), "3 of 10 textures");
  // The row selected before may be among those hidden, so the filter must leave some visible row
  // selected.
  EXPECT_TRUE(List().selectionModel()->hasSelection());
  only.setChecked(false);
  EXPECT_EQ(Marks(), Compared());
}

TEST_F(Compare, PanelShowsBothVersionsOfAChangedTexture) {
  CompareWith("before.bin");
  SelectName("XRGB");
  ASSERT_TRUE(Panel().ShowsComparison());
  EXPECT_EQ(Panel().Caption().toStdString(), "pack.bin");
  EXPECT_EQ(Panel().OtherCaption().toStdString(), "before.bin");
  const QImage open = Panel().Picture().Image();
  const QImage other = Panel().OtherPicture().Image();
  // Both images are checked for content first, because a missing picture on one side would also
  // make the two unequal.
  ASSERT_FALSE(open.isNull());
  ASSERT_FALSE(other.isNull());
  EXPECT_NE(open, other);
  EXPECT_TRUE(Panel().Facts().contains("pixels differ (PSNR "));

  SelectName("DXT4");
  // A texture that is in one pack only has no counterpart, so the panel shows a single picture and
  // explains itself in the facts.
  EXPECT_FALSE(Panel().ShowsComparison());
  EXPECT_TRUE(Panel().Facts().contains("Added: not in before.bin"));

  // A removed texture is shown from the other pack.
  SelectName("OLD_DECAL");
  EXPECT_FALSE(Panel().ShowsComparison());
  EXPECT_FALSE(Panel().Picture().Image().isNull());
  EXPECT_TRUE(Panel().Facts().contains("Removed: only in before.bin"));
}

TEST_F(Compare, FollowsEditsAndUndo) {
  CompareWith("before.bin");
  SelectName("DXT4");
  // Answers Yes to the question asked before a texture is removed.
  dialogs_.onModal = [](QDialog&) { return static_cast<int>(QMessageBox::Yes); };
  Run("mnuTexRemove");
  std::vector<std::pair<std::string, RowDifference>> removed = Compared();
  // DXT4 is in neither pack once it is deleted from the open one, so its row goes altogether
  // instead of being marked as removed.
  removed.erase(removed.begin() + 4);
  EXPECT_EQ(Marks(), removed);
  // A kind with nothing to count is left out of the summary, so "added" disappears instead of
  // reading 0.
  EXPECT_EQ(Bar().Summary().toStdString(), "Compared with before.bin: 1 changed, 1 removed");

  Run("mnuEditUndo");
  EXPECT_EQ(Marks(), Compared());
}

// Either way, the marks, the removed rows and the bar go.
TEST_F(Compare, EndsByItsItemOrByOpeningAnotherPack) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"End Comparison", [&] { Run("mnuFileEndComparison"); }},
      {"Open", [&] { Open(folder_ / "pack.bin"); }},
  };
  for (const auto& [name, end] : ways) {
    SCOPED_TRACE(name);
    // Each way ends the comparison, so every pass has to start a new one.
    CompareWith("before.bin");
    // Ticked so that a filter left behind would show: with every row the same again, it would
    // empty the list.
    Bar().OnlyDifferences().setChecked(true);
    end();
    EXPECT_EQ(window_.CurrentComparison(), nullptr);
    EXPECT_EQ(Marks(), unmarked_);
    EXPECT_FALSE(Bar().isVisibleTo(&window_));
    EXPECT_FALSE(Bar().OnlyDifferences().isChecked());
    EXPECT_FALSE(Action("mnuFileEndComparison")->isEnabled());
    // XRGB had two versions to show during the comparison, so it is the row that would reveal a
    // panel still holding on to the other pack.
    SelectName("XRGB");
    EXPECT_FALSE(Panel().ShowsComparison());
  }
}

// The message names the file; the comparison shown before stays.
TEST_F(Compare, PackThatCannotBeReadIsNamedAndChangesNothing) {
  // This file exists but is no pack, while missing.bin is never written, so the two cases fail for
  // different reasons.
  WriteOutputFile(folder_ / "broken.bin", ByteArray{'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'c', 'k'});
  const std::vector<std::pair<std::string, TextTemplate>> cases = {
      {"broken.bin", msg::kNotTextureFile},
      {"missing.bin", msg::kFileNotFound},
  };
  CompareWith("before.bin");
  for (const auto& [file, why] : cases) {
    SCOPED_TRACE(file);
    // Each pass expects exactly one message, so what the pass before left must be cleared first.
    Forget();
    CompareWith(file);
    EXPECT_EQ(dialogs_.MessageTexts(),
              (std::vector<std::string>{file + " cannot be compared: " + English(why)}));
    EXPECT_EQ(Marks(), Compared());
    EXPECT_EQ(window_.CurrentComparison()->OtherName().toStdString(), "before.bin");
  }
}

}  // namespace
}  // namespace quillet::test_support
