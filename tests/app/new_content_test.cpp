// Making new content in the window: adding, duplicating, copying, renaming,
// removing and moving textures, the pack's fields, and Undo and Redo.
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "app/dialogs/copy_textures_dialog.h"
#include "app/dialogs/preferences_dialog.h"
#include "app/dialogs/texture_naming_dialog.h"
#include "app/list/texture_list_model.h"
#include "app/main_window/command_input_block.h"
#include "app/texts/app_texts.h"
#include "app/texts/qt_text.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "gui_test_support.h"
#include "pack/format_names.h"
#include "pack/texture_names.h"
#include "pack/tpk_loader.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

// Everything a save writes of the pack, to compare before and after.
struct Snapshot {
  std::vector<std::string> rows;
  std::vector<ByteArray> pixels;
  std::string identifier;
  bool operator==(const Snapshot&) const = default;
};

class NewContent : public MainWindowTest {
 protected:
  NewContent() {
    Open(WritePack(SamplePack(kPlatformPc4, Storage::kCompressed, BlockKind::kLz)));
    WriteOutputFile(folder_ / "other.bin", PackBytes(OtherPack()));
    QImage picture(16, 8, QImage::Format_ARGB32);
    picture.fill(QColor(200, 40, 90));
    EXPECT_TRUE(picture.save(app::PathToQString(folder_ / "decal.png"), "PNG"));
  }

  static PackLayout OtherPack() {
    PackLayout layout = SamplePack(kPlatformPc4, Storage::kPlain);
    for (auto& texture : layout.textures) {
      texture.name = "O_" + texture.name.substr(0, 21);
      texture.hash ^= 0x5A5A0000u;
    }
    return layout;
  }

  Snapshot Take() {
    Snapshot snapshot{Column(1), {}, window_.CurrentSession().CurrentFile()->FileInfo.Identifier};
    const CTpkFile& file = *window_.CurrentSession().CurrentFile();
    for (std::int32_t i = 0; i < file.TextureCount(); ++i) {
      const DecodedTexture decoded = window_.CurrentSession().Decode(i);
      ByteArray bytes = decoded.texture ? decoded.texture->GetData(true) : ByteArray{};
      if (decoded.texture) {
        const ByteArray palette = decoded.texture->GetPalette();
        bytes.insert(bytes.end(), palette.begin(), palette.end());
      }
      snapshot.pixels.push_back(std::move(bytes));
    }
    return snapshot;
  }

  // The next dialog the window runs gets these answers and is accepted.
  void AnswerNaming(const std::string& name, const std::string& hash) {
    dialogs_.onModal = [name, hash](QDialog& dialog) {
      auto& naming = dynamic_cast<app::TextureNamingDialog&>(dialog);
      naming.NameField().setText(QString::fromStdString(name));
      naming.HashField().setText(QString::fromStdString(hash));
      return static_cast<int>(QDialog::Accepted);
    };
  }
  void AnswerYes() {
    dialogs_.onModal = [](QDialog&) { return static_cast<int>(QMessageBox::Yes); };
  }
  // The question asked before the window may close, answered No.
  std::string CloseQuestion() {
    std::string question;
    dialogs_.onModal = [&question](QDialog& dialog) {
      question = dynamic_cast<QMessageBox&>(dialog).text().toStdString();
      return static_cast<int>(QMessageBox::No);
    };
    EXPECT_FALSE(window_.MayDiscardChanges());
    dialogs_.onModal = nullptr;
    return question;
  }
};

// Every kind of step undone gives back the list and pixels before it, and
// the modified mark goes when the pack is as saved; redone, the state after.
TEST_F(NewContent, UndoAndRedoOfEachKindOfStep) {
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"Import into DXT1_CHECKER",
       [&] {
         SelectName("DXT1_CHECKER");
         dialogs_.answers.push_back(folder_ / "decal.png");
         dialogs_.onModal = [](QDialog&) { return static_cast<int>(QMessageBox::Yes); };  // scale it
         Run("mnuTexImport");
       }},
      {"Fix Palette of P8_RINGS",
       [&] {
         SelectName("P8_RINGS");
         Run("mnuToolFixPalette");
       }},
      {"Add DECAL",
       [&] {
         dialogs_.answers.push_back(folder_ / "decal.png");
         AnswerNaming("DECAL", "0x0000DECA");
         Run("mnuTexAdd");
       }},
      {"Duplicate DXT3",
       [&] {
         SelectName("DXT3");
         AnswerNaming("DXT3_AGAIN", "0x00000D03");
         Run("mnuTexDuplicate");
       }},
      {"Copy O_XRGB",
       [&] {
         dialogs_.answers.push_back(folder_ / "other.bin");
         dialogs_.onModal = [](QDialog& dialog) {
           auto& copy = dynamic_cast<app::CopyTexturesDialog&>(dialog);
           copy.List().item(7)->setSelected(true);
           return static_cast<int>(QDialog::Accepted);
         };
         Run("mnuTexCopyFrom");
       }},
      {"Rename XRGB to XRGB_NEW",
       [&] {
         SelectName("XRGB");
         List().model()->setData(List().currentIndex().siblingAtColumn(1), QStringLiteral("XRGB_NEW"));
       }},
      {"Remove DXT4",
       [&] {
         SelectName("DXT4");
         AnswerYes();
         Run("mnuTexRemove");
       }},
      {"Move DXT1_ALPHA",
       [&] {
         SelectName("DXT1_ALPHA");
         Run("mnuTexMoveDown");
       }},
      {English(msg::kStepPackProperties),
       [&] {
         dialogs_.onModal = [](QDialog& dialog) {
           dialog.findChild<QLineEdit*>("edtIdentifier")->setText("MY_MOD");
           return static_cast<int>(QDialog::Accepted);
         };
         Run("mnuFileProperties");
       }},
  };
  std::vector<Snapshot> states = {Take()};
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.MessageTexts()[0];
    dialogs_.messages.clear();
    states.push_back(Take());
    ASSERT_NE(states.back(), states[states.size() - 2]);
    EXPECT_TRUE(window_.isWindowModified());
    EXPECT_EQ(Action("mnuEditUndo")->text().toStdString(), "&Undo " + name);
  }
  for (std::size_t i = steps.size(); i > 0; --i) {
    SCOPED_TRACE(steps[i - 1].first);
    Run("mnuEditUndo");
    EXPECT_EQ(Take(), states[i - 1]);
  }
  EXPECT_FALSE(window_.isWindowModified());
  EXPECT_FALSE(Action("mnuEditUndo")->isEnabled());
  EXPECT_EQ(Action("mnuEditRedo")->text().toStdString(), "&Redo Import into DXT1_CHECKER");
  for (std::size_t i = 1; i <= steps.size(); ++i) {
    Run("mnuEditRedo");
    EXPECT_EQ(Take(), states[i]);
  }
  EXPECT_TRUE(window_.isWindowModified());
}

TEST_F(NewContent, RemoveAsksNamingTheSelectedTextures) {
  SelectName("DXT3");
  List().selectionModel()->select(List().model()->index(0, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  std::string question;
  dialogs_.onModal = [&question](QDialog& dialog) {
    question = dynamic_cast<QMessageBox&>(dialog).text().toStdString();
    return static_cast<int>(QMessageBox::No);
  };
  Run("mnuTexRemove");
  EXPECT_EQ(question, "Remove DXT1_CHECKER, DXT3 from the pack?");
  EXPECT_EQ(Column(1).size(), 9u);
  AnswerYes();
  Run("mnuTexRemove");
  EXPECT_EQ(Column(1).size(), 7u);
  EXPECT_EQ(Action("mnuEditUndo")->text().toStdString(), "&Undo Remove 2 textures");
}

// Export with several rows selected writes each, as Export All names them.
TEST_F(NewContent, ExportOfSeveralRowsWritesEachIntoAFolder) {
  SelectName("DXT3");
  List().selectionModel()->select(List().model()->index(0, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  const auto out = folder_ / "some";
  std::filesystem::create_directory(out);
  dialogs_.answers.push_back(out);
  Run("mnuTexExport");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(out))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"DXT1_CHECKER (22220001).dds", "DXT3 (22220004).dds"}));
  EXPECT_FALSE(window_.isWindowModified());
}

// The hash follows the name where the pack's textures carry the hashes of
// their names; a hash typed stays. OK takes a hash as the command line does:
// 0x and exactly 8 hex digits, nothing between them.
TEST_F(NewContent, TheNamingDialogProposesTheHashOfTheName) {
  app::TextureNamingDialog dialog(nullptr, app::text::kAddTitle, "SKY", false,
                                  [](std::string_view name) { return std::optional(NameHash(name)); });
  EXPECT_EQ(dialog.HashField().text(), app::HashFieldText(NameHash("SKY")));
  dialog.NameField().setText("ROAD");
  EXPECT_EQ(dialog.HashField().text(), app::HashFieldText(NameHash("ROAD")));
  dialog.HashField().setText("0x12345678");
  emit dialog.HashField().textEdited("0x12345678");
  dialog.NameField().setText("SIGN");
  EXPECT_EQ(dialog.Answer().naming.hash, 0x12345678u);
  for (const char* wrong : {"0x1234", "0x0x123456", "0x+1234567", "0x 1234567", "12345678"}) {
    dialog.HashField().setText(wrong);
    emit dialog.HashField().textEdited(wrong);
    EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled()) << wrong;
  }
}

// A dialog's OK runs its command: input that the command refuses stays in the
// open dialog, with the reason under it, and texture numbers in it count
// from #1 as the list does. Add says before OK that this pack needs a hash.
TEST_F(NewContent, RefusedInputStaysInTheDialogWithTheReason) {
  const auto ok = [](QDialog& dialog) {
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  };
  const auto reason = [](QDialog& dialog) {
    const QLabel* label = dialog.findChild<QLabel*>("lblRefusal");
    return label->isHidden() ? std::string() : label->text().toStdString();
  };
  struct Try {
    std::function<void(QDialog&)> enter;
    std::string reason;  // under the fields; none where OK closes the dialog
  };
  // Runs `command`, whose dialog gets each try in turn.
  const auto run = [&](const char* command, std::vector<Try> tries, const std::string& before = {}) {
    SCOPED_TRACE(command);
    dialogs_.onModal = [&](QDialog& dialog) {
      EXPECT_EQ(reason(dialog), before);
      for (const Try& attempt : tries) {
        attempt.enter(dialog);
        ok(dialog);
        EXPECT_EQ(reason(dialog), attempt.reason);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, attempt.reason.empty());
      }
      return dialog.result();
    };
    Run(command);
    EXPECT_TRUE(dialogs_.messages.empty()) << dialogs_.MessageTexts()[0];
  };
  const auto naming = [](const char* name, const char* hash) {
    return [name, hash](QDialog& dialog) {
      auto& naming = dynamic_cast<app::TextureNamingDialog&>(dialog);
      naming.NameField().setText(QString::fromUtf8(name));
      naming.HashField().setText(hash);
    };
  };
  const std::size_t rows = Column(1).size();

  dialogs_.answers.push_back(folder_ / "decal.png");
  run("mnuTexAdd",
      {{naming("SNOW\xE2\x98\x83", "0x0000DECA"), English(msg::NameNotWindows1252("SNOW\xE2\x98\x83"))},
       {naming("DECAL", ""), English(msg::HashNeeded("DECAL"))},
       {naming("DECAL", "0x0000DECA"), ""}},
      English(msg::HashNeeded("decal")));
  EXPECT_EQ(Column(1).size(), rows + 1);

  const std::vector<std::string> names = Column(1);
  const auto dxt3 = std::find(names.begin(), names.end(), "DXT3") - names.begin();
  SelectName("DXT1_CHECKER");
  run("mnuTexDuplicate",
      {{naming("DXT3", "0x00000D03"),
        "There is a texture named DXT3 already (texture #" + std::to_string(dxt3 + 1) + ")."},
       {naming("DXT3_AGAIN", "0x00000D03"), ""}},
      English(msg::HashNeeded("DXT1_CHECKER_2")));

  const auto copyXrgb = [](bool replace) {
    return [replace](QDialog& dialog) {
      auto& copy = dynamic_cast<app::CopyTexturesDialog&>(dialog);
      copy.List().item(7)->setSelected(true);
      copy.ReplaceBox().setChecked(replace);
    };
  };
  dialogs_.answers.push_back(folder_ / "other.bin");
  run("mnuTexCopyFrom", {{copyXrgb(false), ""}});
  dialogs_.answers.push_back(folder_ / "other.bin");
  run("mnuTexCopyFrom",
      {{copyXrgb(false),
        English(msg::CopyNameTaken("O_XRGB", TextureNumber(static_cast<std::int64_t>(rows + 2), true)))},
       {copyXrgb(true), ""}});
  EXPECT_EQ(Column(1).size(), rows + 3);
}

// The other pack's textures listed with their names as they are, places and
// all.
TEST_F(NewContent, TheCopyListShowsNamesAsTheyAre) {
  PackLayout layout = OtherPack();
  layout.textures[0].name = "O_%2%1";
  const LoadResult loaded = LoadPackBytes(PackBytes(layout));
  ASSERT_TRUE(loaded);
  app::CopyTexturesDialog dialog(nullptr, *loaded.file, {});
  const CTpkTexture& texture = loaded.file->GetTexture(0);
  EXPECT_EQ(dialog.List().item(0)->text().toStdString(),
            "O_%2%1\n" + std::to_string(texture.TexWidth) + " \xC3\x97 " + std::to_string(texture.TexHeight) +
                ", " + std::string(FormatDisplayName(texture.FmtFormat, texture.FmtAlphaChannel)));
}

// The pack's facts in the status bar follow the count of textures.
TEST_F(NewContent, TheStatusBarCountsTheTexturesAfterEachEdit) {
  const QString facts = window_.Status().Facts();
  ASSERT_TRUE(facts.startsWith(QStringLiteral("Textures: 9 "))) << facts.toStdString();
  SelectName("DXT3");
  AnswerNaming("DXT3_AGAIN", "0x00000D03");
  Run("mnuTexDuplicate");
  EXPECT_EQ(window_.Status().Facts(), QString(facts).replace(QStringLiteral("Textures: 9"), "Textures: 10"));
  Run("mnuEditUndo");
  EXPECT_EQ(window_.Status().Facts(), facts);
}

// Labels show their access keys as keys, and the hash field its whole hint.
TEST_F(NewContent, LabelsAndHintsShowWhole) {
  app::PreferencesDialog preferences(nullptr, {}, Compression::kReference, {});
  bool editorLabel = false;
  for (const QLabel* label : preferences.findChildren<QLabel*>()) {
    if (label->text() != app::Tr(app::text::kEditorLabel)) continue;
    editorLabel = true;
    EXPECT_EQ(label->buddy(), preferences.findChild<QLineEdit*>("edtEditor"));
  }
  EXPECT_TRUE(editorLabel);

  app::TextureNamingDialog duplicate(nullptr, app::text::kDuplicateTitle, "SKY", false, {});
  duplicate.show();
  // The room for text: inside the frame, less the field's margin of 2 on
  // each side.
  const QLineEdit& hash = duplicate.HashField();
  QStyleOptionFrame frame;
  frame.initFrom(&hash);
  frame.lineWidth = hash.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &hash);
  const int room = hash.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &hash).width() - 4;
  EXPECT_GE(room, hash.fontMetrics().horizontalAdvance(hash.placeholderText()));
}

// A picture dropped below the rows becomes a new texture at the end.
TEST_F(NewContent, APictureDroppedBelowTheRowsIsAdded) {
  AnswerNaming("DROPPED", "0x0000D0D0");
  EXPECT_EQ(window_.DropFile(folder_ / "decal.png", std::nullopt), Outcome::kDone);
  EXPECT_EQ(Column(1).back(), "DROPPED");
  EXPECT_EQ(window_.SelectedTexture(), 9);
}

}  // namespace
}  // namespace quillet::test_support

namespace quillet::test_support {
namespace {

// Edit in External Editor with a test program as the editor: each save it
// makes (a new file renamed over the old one) is imported, one undo step.
// The fake editor chosen in the preferences, saving a green picture.
QString ChooseFakeEditor(FakeDialogs& dialogs, const auto& folder, const auto& run) {
  QString editor = QCoreApplication::applicationDirPath() + QStringLiteral("/fake_editor");
#ifdef _WIN32
  editor += QStringLiteral(".exe");
#endif
  dialogs.onModal = [&editor](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("edtEditor")->setText(editor);
    return static_cast<int>(QDialog::Accepted);
  };
  run("mnuEditPreferences");
  QImage edited(32, 32, QImage::Format_ARGB32);
  edited.fill(QColor(10, 200, 30));
  EXPECT_TRUE(edited.save(app::PathToQString(folder / "edited.png"), "PNG"));
  qputenv("QUILLET_FAKE_EDITOR_PICTURE", app::PathToQString(folder / "edited.png").toLocal8Bit());
  return editor;
}

TEST_F(NewContent, AnExternalEditorsSaveIsImported) {
  const QString editor = ChooseFakeEditor(dialogs_, folder_, [this](const char* name) { Run(name); });

  SelectName("DXT1_CHECKER");
  const ByteArray before = window_.CurrentSession().Decode(0).texture->GetData(true);
  Run("mnuTexEditExternally");
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(statuses_.back(),
            "Editing DXT1_CHECKER in fake_editor" + std::string(editor.endsWith(".exe") ? ".exe" : ""));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_.CurrentSession().CanUndo(); }, 10000));
  EXPECT_EQ(window_.CurrentSession().UndoName(), "Import into DXT1_CHECKER");
  EXPECT_NE(window_.CurrentSession().Decode(0).texture->GetData(true), before);
  EXPECT_TRUE(window_.isWindowModified());

  // Closing asks first while the edit is open.
  EXPECT_EQ(
      CloseQuestion(),
      "DXT1_CHECKER is open in an external editor: what it saves from now on will not be taken in. Close "
      "anyway?");
}

// Whatever the editor does, the window says so, naming the texture and the
// editor, and fills its texts in one pass (a texture named PROGRAM_LOGO
// keeps its name). An edit whose editor ended with an error or lost the file
// is over; one whose save is not a picture goes on.
TEST_F(NewContent, EditorFailuresAndRefusedSavesNameTheTextureAndTheEditor) {
  const QString editor = ChooseFakeEditor(dialogs_, folder_, [this](const char* name) { Run(name); });
  const QString program = QFileInfo(editor).fileName();
  SelectName("DXT1_CHECKER");
  List().model()->setData(List().currentIndex().siblingAtColumn(1), QStringLiteral("PROGRAM_LOGO"));
  SelectName("PROGRAM_LOGO");
  WriteOutputFile(folder_ / "notes.txt", ByteArray{'h', 'e', 'l', 'l', 'o', '\n'});
  const QString name = QStringLiteral("PROGRAM_LOGO");
  struct Case {
    const char* mode;
    QString message;  // where it starts
    bool over;
  };
  const Case cases[] = {
      {"fail", app::Tr(app::text::kEditorFailed).arg(name, program, QStringLiteral("3")), true},
      {"delete",
       app::Tr(app::text::kEditorFileDeleted)
           .arg(name, program, QString())
           .section(QStringLiteral("()"), 0, 0),
       true},
      {"", app::Tr(app::text::kEditorSaveMessage).arg(name, program, app::Tr(msg::kImageUnknownKind)), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    qputenv("QUILLET_FAKE_EDITOR_MODE", c.mode);
    if (*c.mode == '\0')
      qputenv("QUILLET_FAKE_EDITOR_PICTURE", app::PathToQString(folder_ / "notes.txt").toLocal8Bit());
    dialogs_.messages.clear();
    Run("mnuTexEditExternally");
    EXPECT_EQ(QString::fromStdString(statuses_.back()), QStringLiteral("Editing PROGRAM_LOGO in ") + program);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs_.messages.empty(); }, 10000));
    EXPECT_TRUE(QString::fromStdString(dialogs_.messages[0].text).startsWith(c.message))
        << dialogs_.messages[0].text;
    // Closing asks about the edit only while it goes on.
    bool asked = false;
    dialogs_.onModal = [&asked](QDialog&) {
      asked = true;
      return static_cast<int>(QMessageBox::No);
    };
    window_.MayDiscardChanges();
    dialogs_.onModal = nullptr;
    EXPECT_EQ(asked, !c.over);
  }
  qunsetenv("QUILLET_FAKE_EDITOR_MODE");
}

// The question before closing counts the textures it names.
TEST_F(NewContent, TheCloseQuestionAsksAboutEveryEditedTexture) {
  ChooseFakeEditor(dialogs_, folder_, [this](const char* name) { Run(name); });
  qputenv("QUILLET_FAKE_EDITOR_MODE", "idle");
  SelectName("DXT1_CHECKER");
  Run("mnuTexEditExternally");
  SelectName("DXT3");
  Run("mnuTexEditExternally");
  qunsetenv("QUILLET_FAKE_EDITOR_MODE");
  EXPECT_EQ(
      CloseQuestion(),
      "DXT1_CHECKER, DXT3 are open in an external editor: what it saves from now on will not be taken in. "
      "Close anyway?");
}

// A save that comes while a command runs (its progress lets events through,
// and its workers may be reading the textures) is taken in once it ends.
TEST_F(NewContent, AnExternalSaveWaitsForTheRunningCommand) {
  ChooseFakeEditor(dialogs_, folder_, [this](const char* name) { Run(name); });
  SelectName("DXT1_CHECKER");
  Run("mnuTexEditExternally");
  {
    const app::CommandInputBlock command(window_);
    // The editor saves 200 ms after it starts; its save is seen and held.
    QTest::qWait(1500);
    EXPECT_FALSE(window_.CurrentSession().CanUndo());
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_.CurrentSession().CanUndo(); }, 10000));
  EXPECT_EQ(window_.CurrentSession().UndoName(), "Import into DXT1_CHECKER");
}

}  // namespace
}  // namespace quillet::test_support
