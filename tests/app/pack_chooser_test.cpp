// A file of several packs in the window: the chooser above the list, each
// pack's own changes under one undo history, the save and the question
// before changes would be lost.
#include "app/list/pack_chooser_bar.h"

#include <QComboBox>
#include <QFont>

#include "bundle_builder.h"
#include "commands/texts/bundle_messages.h"
#include "gui_test_support.h"
#include "pack/bundle_file.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

// Drives the main window over a file holding two packs, ZERO and ONE, and checks that the caption,
// the texture list, the chooser's bold items and the session agree on which pack is chosen and
// which have changed. The constructor only writes the file, so each test opens it first, then
// switches packs through the chooser or by undoing. Edits are made in one pack and looked at from
// the other, since the unsaved mark, the undo history and the save question span both packs.
class PackChooser : public MainWindowTest {
 protected:
  PackChooser() {
    PackLayout zero = SamplePack(kPlatformPc4, Storage::kPlain);
    zero.identifier = "ZERO";
    PackLayout one = SamplePack(kPlatformXbox, Storage::kCompressed, BlockKind::kLz);
    one.identifier = "ONE";
    path_ = folder_ / "two.bun";
    // Leaves stand before and after the packs, so pack numbers count packs alone: ZERO is pack 0
    // although it isn't first in the file.
    WriteOutputFile(path_,
                    BundleBuilder().Leaf(0x00034110, 40).Pack(zero).Pack(one).Leaf(0x00034111, 9).Take());
    zeroCount_ = static_cast<int>(zero.textures.size());
    oneCount_ = static_cast<int>(one.textures.size());
  }

  app::PackChooserBar& Bar() { return *window_.findChild<app::PackChooserBar*>("packChooser"); }
  QComboBox& Choices() { return Bar().Choices(); }
  // Setting the index from code doesn't emit activated in Qt, only a user's choice does, so the
  // signal is sent by hand.
  void Choose(int index) {
    Choices().setCurrentIndex(index);
    emit Choices().activated(index);
  }
  // An item with no font of its own yields a default font, which reads as not bold.
  bool ItemBold(int index) { return Choices().itemData(index, Qt::FontRole).value<QFont>().bold(); }

  std::filesystem::path path_;
  int zeroCount_ = 0;
  int oneCount_ = 0;
};

TEST_F(PackChooser, ListsThePacksAndShowsTheOneChosen) {
  Open(path_);
  ASSERT_FALSE(Bar().isHidden());
  ASSERT_EQ(Choices().count(), 2);
  EXPECT_EQ(Choices().itemText(0).toStdString(), English(msg::PackChoice(0, "ZERO", zeroCount_)));
  // Spelled out rather than built by PackChoice, so the wording itself is checked once.
  EXPECT_EQ(Choices().itemText(1).toStdString(), "1: ONE \u2014 " + std::to_string(oneCount_) + " textures");
  EXPECT_EQ(Caption(), "Quillet - [two.bun, pack 0: ZERO]");
  EXPECT_EQ(static_cast<int>(Column(1).size()), zeroCount_);

  Choose(1);
  EXPECT_EQ(Caption(), "Quillet - [two.bun, pack 1: ONE]");
  EXPECT_EQ(static_cast<int>(Column(1).size()), oneCount_);
  EXPECT_EQ(window_.CurrentSession().ChosenPack(), 1);
  EXPECT_TRUE(List().currentIndex().isValid()) << "a row of the new pack is selected";

  // A pack file alone has no chooser.
  Open(WritePack(SamplePack(kPlatformPc4, Storage::kPlain)));
  EXPECT_TRUE(Bar().isHidden());
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]");
}

TEST_F(PackChooser, EachPackKeepsItsChangesAndUndoGoesBackToThem) {
  Open(path_);
  SelectName("P8_RINGS");
  Run("mnuToolFixPalette");
  // The list is neither sorted nor filtered here, so the row number serves as the texture's index.
  // The palette is kept to compare with the saved one.
  const ByteArray fixed = Texture(static_cast<std::int32_t>(List().currentIndex().row())).GetPalette();
  Choose(1);
  EXPECT_EQ(Caption(), "Quillet - [two.bun, pack 1: ONE]*") << "pack 0's change is unsaved";
  EXPECT_TRUE(ItemBold(0));
  EXPECT_FALSE(ItemBold(1));

  // Undo goes to the pack of its step.
  Run("mnuEditUndo");
  // Pack 1 was chosen when Undo ran, but the only step belongs to pack 0, so both the session and
  // the chooser must switch back.
  EXPECT_EQ(window_.CurrentSession().ChosenPack(), 0);
  EXPECT_EQ(Choices().currentIndex(), 0);
  EXPECT_EQ(Caption(), "Quillet - [two.bun, pack 0: ZERO]");
  Run("mnuEditRedo");
  EXPECT_EQ(Caption(), "Quillet - [two.bun, pack 0: ZERO]*");

  Run("mnuFileSave");
  EXPECT_EQ(Caption(), "Quillet - [two.bun, pack 0: ZERO]");
  ASSERT_FALSE(statuses_.empty());
  EXPECT_NE(statuses_.back().find(English(msg::kBundleNothingMoved)), std::string::npos) << statuses_.back();
  // Read again from disk, so the comparison doesn't rest on what the window holds in memory.
  const std::shared_ptr<const BundleFile> saved = OpenTextureFile(path_).bundle;
  ASSERT_TRUE(saved);
  const std::shared_ptr<CTpkFile> pack = saved->LoadPack(0);
  bool found = false;
  for (std::int32_t i = 0; i < pack->TextureCount(); ++i) {
    if (pack->GetTexture(i).TexName == "P8_RINGS") found = pack->GetTexture(i).GetPalette() == fixed;
  }
  EXPECT_TRUE(found) << "the fixed palette was saved";
}

TEST_F(PackChooser, TheSaveQuestionCountsEveryChangedPack) {
  Open(path_);
  SelectName("P8_RINGS");
  Run("mnuToolFixPalette");
  Choose(1);
  // Made directly in the session with pack 1 chosen; with the palette fixed in pack 0, both packs
  // now have changes.
  window_.CurrentSession().RenameTexture(0, TextureNaming{"RENAMED", 0x0BADF00D});
  dialogs_.saveAnswers.push_back(app::SaveAnswer::kCancel);
  Open(WritePack(SamplePack(kPlatformPc4, Storage::kPlain)));
  // One question covers both packs, instead of one for each.
  EXPECT_EQ(dialogs_.questions, (std::vector<QString>{"Save the changes to 2 packs of two.bun?"}));
  EXPECT_EQ(window_.CurrentSession().ChosenPack(), 1) << "Cancel keeps the file open";
}

}  // namespace
}  // namespace quillet::test_support
