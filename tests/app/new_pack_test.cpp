// File > New Pack Like...: a template chosen (a pack of a file of several
// too), the new pack's identifier and hash asked, the empty list that says
// how to fill it, Save refused while it is empty, pictures dropped in and
// added, and Save As of the new pack.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include "app/dialogs/new_pack_dialog.h"
#include "app/dialogs/texture_naming_dialog.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "bundle_builder.h"
#include "commands/texts/edit_messages.h"
#include "english_text.h"
#include "gui_test_support.h"
#include "pack/texture_names.h"
#include "pack/tpk_loader.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

class NewPackLike : public MainWindowTest {
 protected:
  NewPackLike() {
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    for (const auto& [name, colour] :
         {std::pair{"decal.png", QColor(200, 40, 90)}, {"sign.png", QColor(9, 90, 9)}}) {
      QImage picture(16, 8, QImage::Format_ARGB32);
      picture.fill(colour);
      EXPECT_TRUE(picture.save(app::PathToQString(folder_ / name), "PNG"));
    }
  }

  // The next dialogs: the naming of a texture added, with these answers.
  void AnswerNaming(const std::string& name, const std::string& hash) {
    dialogs_.onModal = [name, hash](QDialog& dialog) {
      auto& naming = dynamic_cast<app::TextureNamingDialog&>(dialog);
      naming.NameField().setText(QString::fromStdString(name));
      naming.HashField().setText(QString::fromStdString(hash));
      return static_cast<int>(QDialog::Accepted);
    };
  }
  QLabel& EmptyHint() { return *window_.findChild<QLabel*>("lblEmptyList"); }
  QPoint InTheList() { return List().viewport()->mapTo(&window_, List().viewport()->rect().center()); }
};

TEST_F(NewPackLike, HoldsAnEmptyPackUntilPicturesComeThenSavesAsAFile) {
  const auto templ =
      WritePack(SamplePack(kPlatformPc5, Storage::kCompressed, BlockKind::kLz), "template.bin");
  dialogs_.answers.push_back(templ);
  std::string note;
  dialogs_.onModal = [&note](QDialog& dialog) {
    auto& newPack = dynamic_cast<app::NewPackDialog&>(dialog);
    EXPECT_TRUE(newPack.PackField().isHidden()) << "one pack: nothing to choose";
    EXPECT_EQ(newPack.findChild<QLabel*>("lblTemplate")->text(), "template.bin");
    newPack.IdentifierField().setText("MY_MOD");
    // The template's hash is not its identifier's: a hash is asked for.
    EXPECT_TRUE(newPack.HashField().text().isEmpty());
    note = newPack.findChild<QLabel*>("lblRefusal")->text().toStdString();
    newPack.HashField().setText("0x0000ABCD");
    return static_cast<int>(QDialog::Accepted);
  };
  Run("mnuFileNewPackLike");
  EXPECT_EQ(note, msg::NewPackHashNeeded("MY_MOD"));
  EXPECT_EQ(dialogs_.requests.front().title, "Choose the Template Pack");
  const std::string title = English(msg::NewPackTitle("MY_MOD", Text::Verbatim("template.bin")));
  EXPECT_EQ(Caption(), "Quillet - [" + title + "]");
  EXPECT_EQ(List().model()->rowCount(), 0);
  EXPECT_FALSE(EmptyHint().isHidden());
  EXPECT_EQ(EmptyHint().text(), app::Tr(app::text::kNewPackEmptyHint).arg(app::ToQString(title)));
  EXPECT_FALSE(Action("mnuTexExportAll")->isEnabled());
  EXPECT_FALSE(window_.isWindowModified());

  // Save and Save As refuse an empty pack before a file is asked for.
  Forget();
  Run("mnuFileSave");
  Run("mnuFileSaveAs");
  EXPECT_EQ(dialogs_.MessageTexts(),
            (std::vector<std::string>{English(msg::EmptyPackNotSaved()), English(msg::EmptyPackNotSaved())}));
  EXPECT_TRUE(dialogs_.requests.empty());

  // A picture dropped into the empty list, another through the menu.
  Forget();
  AnswerNaming("DECAL", "0x0000D0D0");
  EXPECT_TRUE(DropAt(folder_ / "decal.png", InTheList()));
  dialogs_.answers.push_back(folder_ / "sign.png");
  AnswerNaming("SIGN", "0x0000D0D1");
  Run("mnuTexAdd");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"DECAL", "SIGN"}));
  EXPECT_TRUE(EmptyHint().isHidden());
  EXPECT_TRUE(window_.isWindowModified());
  dialogs_.saveAnswers.push_back(app::SaveAnswer::kCancel);
  EXPECT_FALSE(window_.MayDiscardChanges());
  EXPECT_EQ(dialogs_.questions.back(), app::Tr(app::text::kSaveChangesQuestion).arg(app::ToQString(title)));

  // Save asks where, proposing the identifier's name.
  Forget();
  dialogs_.answers.push_back(folder_ / "mine.bin");
  Run("mnuFileSave");
  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].kind, "save");
  EXPECT_EQ(dialogs_.requests[0].proposedName, "MY_MOD.bin");
  EXPECT_EQ(Caption(), "Quillet - [mine.bin]");
  const LoadResult saved = LoadPackFile(folder_ / "mine.bin");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.file->FileInfo.Identifier, "MY_MOD");
  EXPECT_EQ(static_cast<std::uint32_t>(saved.file->FileInfo.Hash), 0x0000ABCDu);
  EXPECT_EQ(saved.file->TextureCount(), 2);
  EXPECT_TRUE(saved.file->CompressedData);
}

// In a file of several packs the dialog offers each; the one chosen is the
// template, and the hash follows the identifier where its hash is its own
// identifier's.
TEST_F(NewPackLike, OffersThePacksOfAFileOfSeveral) {
  PackLayout zero = SamplePack(kPlatformPc4, Storage::kPlain);
  zero.identifier = "ZERO";
  PackLayout one = SamplePack(kPlatformXbox, Storage::kCompressed, BlockKind::kLz);
  one.identifier = "ONE";
  one.hash = NameHash("ONE");
  WriteOutputFile(folder_ / "two.bun", BundleBuilder().Pack(zero).Pack(one).Take());
  dialogs_.answers.push_back(folder_ / "two.bun");
  dialogs_.onModal = [](QDialog& dialog) {
    auto& newPack = dynamic_cast<app::NewPackDialog&>(dialog);
    EXPECT_FALSE(newPack.PackField().isHidden());
    EXPECT_EQ(newPack.PackField().count(), 2);
    newPack.PackField().setCurrentIndex(1);
    emit newPack.PackField().activated(1);
    EXPECT_EQ(newPack.findChild<QLabel*>("lblTemplate")->text().toStdString(), "two.bun, pack 1: ONE");
    newPack.IdentifierField().setText("XBOX_MOD");
    EXPECT_EQ(newPack.HashField().text(), app::HashFieldText(NameHash("XBOX_MOD")));
    return static_cast<int>(QDialog::Accepted);
  };
  Run("mnuFileNewPackLike");
  const Session& session = window_.CurrentSession();
  ASSERT_NE(session.TemplatePack(), nullptr);
  EXPECT_EQ(session.TemplatePack()->FileInfo.Identifier, "ONE");
  EXPECT_EQ(session.CurrentFile()->FileInfo.Platform, 3);
  EXPECT_EQ(static_cast<std::uint32_t>(session.CurrentFile()->FileInfo.Hash), NameHash("XBOX_MOD"));
}

}  // namespace
}  // namespace quillet::test_support
