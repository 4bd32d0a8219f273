// The windows in the language the test program runs in (QUILLET_TEST_LANGUAGE,
// which ctest sets for Russian and Brazilian Portuguese besides English, and
// QT_SCALE_FACTOR for 150 %): every text a window shows fits where it is
// shown, and every access key picks one item of its menu or one field of its
// window. The Russian plural forms are checked whatever the language.
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTranslator>
#include <map>

#include "app/agreement_window.h"
#include "app/app_texts.h"
#include "app/copy_textures_dialog.h"
#include "app/mod_dialogs.h"
#include "app/qt_text.h"
#include "app/texture_naming_dialog.h"
#include "bundle_builder.h"
#include "commands/bundle_messages.h"
#include "commands/mod_file.h"
#include "commands/mod_plan.h"
#include "game_folder.h"
#include "gui_test_support.h"
#include "sample_packs.h"

namespace quillet::test_support {
namespace {

std::string Where(const QWidget& widget) {
  return widget.metaObject()->className() + std::string(" ") + widget.objectName().toStdString() + " \"" +
         widget.property("text").toString().toStdString() + "\"";
}

// Every text that `window` shows at its present size is shown whole: labels
// (those that wrap, in their height), buttons and boxes, the choices of a
// combo box, a field's hint and the list's headings.
void ExpectTextsFit(const QWidget& window, const std::string& name) {
  SCOPED_TRACE(name);
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != &window) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << Where(*label);
      } else {
        EXPECT_LE(label->sizeHint().width(), label->width()) << Where(*label);
      }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (button->text().isEmpty()) continue;
      EXPECT_LE(button->sizeHint().width(), button->width()) << Where(*button);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      EXPECT_LE(combo->sizeHint().width(), combo->width()) << Where(*combo);
    } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
      if (!field->text().isEmpty() || field->placeholderText().isEmpty()) continue;
      const int frame = 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
      EXPECT_LE(field->fontMetrics().horizontalAdvance(field->placeholderText()) + frame + 4, field->width())
          << Where(*field) << " " << field->placeholderText().toStdString();
    } else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) {
      for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        EXPECT_LE(header->sectionSizeHint(section), header->sectionSize(section))
            << "heading "
            << header->model()->headerData(section, header->orientation()).toString().toStdString();
      }
    }
  }
}

// The access key of a caption ("Save &As": 'a'), or nothing.
std::optional<QChar> AccessKey(const QString& caption) {
  for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
       at = caption.indexOf(u'&', at + 2)) {
    if (caption[at + 1] != u'&') return caption[at + 1].toLower();
  }
  return std::nullopt;
}

// Each key is taken once among `captions`.
void ExpectUniqueKeys(const std::vector<QString>& captions, const std::string& where) {
  std::map<QChar, QString> taken;
  for (const QString& caption : captions) {
    const auto key = AccessKey(caption);
    if (!key) continue;
    const auto [it, fresh] = taken.emplace(*key, caption);
    EXPECT_TRUE(fresh) << where << ": " << it->second.toStdString() << " and " << caption.toStdString();
  }
}

std::vector<QString> ActionCaptions(const QList<QAction*>& actions) {
  std::vector<QString> captions;
  for (const QAction* action : actions) {
    if (action->isVisible() && !action->isSeparator()) captions.push_back(action->text());
  }
  return captions;
}

// The keys of a window's labels (for the fields they name) and buttons.
std::vector<QString> FieldCaptions(const QWidget& window) {
  std::vector<QString> captions;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->window() != &window) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label != nullptr && label->buddy() != nullptr) {
      captions.push_back(label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      captions.push_back(button->text());
    }
  }
  return captions;
}

class Languages : public MainWindowTest {
 protected:
  Languages() : MainWindowTest(true) { window_.SetPreview(std::make_unique<PixelColourPreview>()); }

  // A file of two packs among other chunks, and a pack to compare with.
  std::filesystem::path WriteBundle() {
    PackLayout zero = SamplePack(4, Storage::kPlain);
    zero.identifier = "ZERO_WITH_A_LONG_NAME";
    PackLayout one = SamplePack(3, Storage::kCompressed, BlockKind::kLz);
    one.identifier = "ONE";
    const auto path = folder_ / "two.bun";
    WriteOutputFile(path,
                    BundleBuilder().Leaf(0x00034110, 40).Pack(zero).Pack(one).Leaf(0x00034111, 9).Take());
    return path;
  }

  void Show() {
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  }

  // A dialog the window runs, shown at the size it opens with, its texts
  // checked; then closed as `result`.
  void ExpectDialogFits(const char* action, const std::string& name, int result = 0) {
    bool shown = false;
    dialogs_.onModal = [&](QDialog& dialog) {
      dialog.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      ExpectTextsFit(dialog, name);
      ExpectUniqueKeys(FieldCaptions(dialog), name);
      shown = true;
      return result;
    };
    Run(action);
    EXPECT_TRUE(shown) << name;
    dialogs_.onModal = nullptr;
  }
};

TEST_F(Languages, EachAccessKeyPicksOneItemOfItsMenu) {
  for (const bool withPreview : {false, true}) {
    app::MainWindow window(dialogs_, app::Edition{withPreview});
    ExpectUniqueKeys(ActionCaptions(window.menuBar()->actions()), "menu bar");
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
      ExpectUniqueKeys(ActionCaptions(menu->actions()), menu->objectName().toStdString());
    }
  }
  // The window's own fields share their keys with the menu bar.
  Open(WriteBundle());
  dialogs_.answers.push_back(folder_ / "two.bun");
  Run("mnuFileCompare");
  Show();
  std::vector<QString> captions = ActionCaptions(window_.menuBar()->actions());
  for (const QString& field : FieldCaptions(window_)) captions.push_back(field);
  ExpectUniqueKeys(captions, "main window");
}

TEST_F(Languages, TheMainWindowShowsItsTextsWhole) {
  Show();
  ExpectTextsFit(window_, "main window, no pack");
  Open(WriteBundle());
  dialogs_.answers.push_back(WritePack(SamplePack(4, Storage::kPlain), "other.bin"));
  Run("mnuFileCompare");
  SelectRow(1);
  ASSERT_FALSE(window_.findChild<QWidget*>("packChooser")->isHidden());
  ASSERT_FALSE(window_.findChild<QWidget*>("compareBar")->isHidden());
  ExpectTextsFit(window_, "main window, two packs compared");
  // The status bar's facts, and the count of a filtered list.
  window_.findChild<QLineEdit*>("txtFilter")->setText("DXT");
  ExpectTextsFit(window_, "main window, filtered");
}

TEST_F(Languages, EveryDialogShowsItsTextsWhole) {
  Show();
  ExpectDialogFits("mnuHelpAbout", "About");
  ExpectDialogFits("mnuEditPreferences", "Preferences");
  dialogs_.answers.push_back(WriteBundle());
  ExpectDialogFits("mnuFileNewPackLike", "New Pack Like");
  Open(WritePack(SamplePack(4, Storage::kCompressed, BlockKind::kLz), "pack.bin"));
  SelectRow(0);
  ExpectDialogFits("mnuFileProperties", "Pack Properties");
  ExpectDialogFits("mnuTexDuplicate", "Duplicate Texture");
  dialogs_.answers.push_back(WritePack(SamplePack(4, Storage::kPlain), "other.bin"));
  ExpectDialogFits("mnuTexCopyFrom", "Copy from Another Pack");
  ExpectDialogFits("mnuTextureMakeMod", "Make Mod from Changes");

  // Add from Picture, with its choice of formats.
  QImage picture(8, 8, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(app::PathToQString(folder_ / "new.png")));
  dialogs_.answers.push_back(folder_ / "new.png");
  ExpectDialogFits("mnuTexAdd", "Add Texture");

  // Import All's summary, with a refusal and files it skips.
  const auto in = folder_ / "in";
  std::filesystem::create_directories(in);
  WriteOutputFile(in / "DXT3.png", ByteArray{'n', 'o'});
  WriteOutputFile(in / "ELSEWHERE.png", ByteArray{});
  dialogs_.answers.push_back(in);
  ExpectDialogFits("mnuTexImportAll", "Import All");

  // Apply Mod of a mod made of a change.
  dialogs_.answers.push_back(folder_ / "new.png");
  dialogs_.onModal = [](QDialog& dialog) {
    auto& naming = dynamic_cast<app::TextureNamingDialog&>(dialog);
    naming.NameField().setText("NEW_ONE");
    naming.HashField().setText("0x12345678");
    return static_cast<int>(QDialog::Accepted);
  };
  Run("mnuTexAdd");
  dialogs_.onModal = [this](QDialog& dialog) {
    auto& make = dynamic_cast<app::MakeModDialog&>(dialog);
    make.NameField().setText("Red sky");
    make.FolderField().setText(app::PathToQString(folder_ / "mod"));
    return static_cast<int>(QDialog::Accepted);
  };
  Run("mnuTextureMakeMod");
  dialogs_.saveAnswers.push_back(app::SaveAnswer::kDiscard);
  Open(folder_ / "pack.bin");
  dialogs_.answers.push_back(folder_ / "mod");
  ExpectDialogFits("mnuFileApplyMod", "Apply Mod");
}

// Tools > Game Folder Mods... on a game folder, and the checks before an
// install of a mod of it.
TEST_F(Languages, TheGameFolderModsWindowsShowTheirTextsWhole) {
  const auto original = folder_ / "original";
  const auto changed = folder_ / "changed";
  const auto game = folder_ / "game";
  test_support::WriteGameFolder(original);
  for (const auto& copy : {changed, game})
    std::filesystem::copy(original, copy, std::filesystem::copy_options::recursive);
  QImage picture(16, 8, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(app::PathToQString(folder_ / "red.png")));
  {
    SilentReporter reporter;
    Session session(reporter);
    const auto cars = changed / std::filesystem::path(test_support::kGameCars);
    ASSERT_TRUE(session.OpenFile(cars).Done());
    ASSERT_TRUE(session.ImportFile(1, folder_ / "red.png", {}).Done());
    ASSERT_TRUE(session.SaveFile(cars).Done());
  }
  WriteModFolder(MakeGameMod(original, changed, {"Red sky", "", "", ""}).mod, folder_ / "mod");
  Show();
  bool checked = false;
  dialogs_.onModal = [&](QDialog& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    if (dynamic_cast<app::GameModCheckDialog*>(&dialog) != nullptr) {
      ExpectTextsFit(dialog, "Install Mod");
      ExpectUniqueKeys(FieldCaptions(dialog), "Install Mod");
      checked = true;
      return static_cast<int>(QDialog::Rejected);
    }
    auto& mods = dynamic_cast<app::GameModsDialog&>(dialog);
    mods.GameField().setText(app::PathToQString(game));
    mods.Refresh();
    QCoreApplication::processEvents();  // the layout takes the note's new lines
    ExpectTextsFit(dialog, "Game Folder Mods");
    ExpectUniqueKeys(FieldCaptions(dialog), "Game Folder Mods");
    dialogs_.answers.push_back(folder_ / "mod");
    mods.InstallButton().click();
    return static_cast<int>(QDialog::Rejected);
  };
  Run("mnuToolGameMods");
  EXPECT_TRUE(checked);
  dialogs_.onModal = nullptr;
}

TEST_F(Languages, TheAgreementShowsItsTextsWhole) {
  stored_.Set(QStringLiteral("5"), QStringLiteral("False"));
  bool shown = false;
  dialogs_.onModal = [&](QDialog& dialog) {
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ExpectTextsFit(dialog, "User Agreement");
    ExpectUniqueKeys(FieldCaptions(dialog), "User Agreement");
    shown = true;
    return 0;
  };
  window_.Agreement().Present(&window_);
  EXPECT_TRUE(shown);
}

// The window translates a command's template and every text among its
// values before it fills the places, once each: a value is never read again
// as a place.
TEST(Translation, FillsTheTranslatedTemplateWithTranslatedValuesInOnePass) {
  QTranslator russian;
  ASSERT_TRUE(russian.load(QStringLiteral("quillet_ru"),
                           QCoreApplication::applicationDirPath() + QStringLiteral("/../translations")));
  QCoreApplication::installTranslator(&russian);
  EXPECT_EQ(app::Tr(msg::SaveFailed("%2.bin", msg::CannotWrite("%1", msg::kLinkLoop))),
            QString::fromUtf8("Не удалось сохранить пак в %2.bin. Файл не изменён.\n"
                              "Не удаётся записать %1: его символические ссылки образуют петлю."));
  EXPECT_EQ(app::Tr(Text::Verbatim("Loading...")), QStringLiteral("Loading..."));
  QCoreApplication::removeTranslator(&russian);
  EXPECT_EQ(app::FillQtPattern(QStringLiteral("%2 %1 %3 100%"), {QStringLiteral("%2"), QStringLiteral("b")}),
            QStringLiteral("b %2 %3 100%"));
}

// Russian counts take one of three forms: 1 and 21 текстура, 2 текстуры,
// 5 текстур.
TEST(RussianPlurals, CountsTakeTheirThreeForms) {
  QTranslator russian;
  ASSERT_TRUE(russian.load(QStringLiteral("quillet_ru"),
                           QCoreApplication::applicationDirPath() + QStringLiteral("/../translations")));
  QCoreApplication::installTranslator(&russian);
  const auto choice = [](std::int64_t textures) { return app::Tr(msg::PackChoice(0, "GLOBAL", textures)); };
  EXPECT_EQ(choice(1), QString::fromUtf8("0: GLOBAL \u2014 1 текстура"));
  EXPECT_EQ(choice(2), QString::fromUtf8("0: GLOBAL \u2014 2 текстуры"));
  EXPECT_EQ(choice(5), QString::fromUtf8("0: GLOBAL \u2014 5 текстур"));
  EXPECT_EQ(choice(21), QString::fromUtf8("0: GLOBAL \u2014 21 текстура"));
  const auto bytes = [](std::int64_t count) { return app::Tr(app::text::kPanelDataSize, count); };
  EXPECT_EQ(bytes(1), QString::fromUtf8("Объём данных: 1 байт"));
  EXPECT_EQ(bytes(2), QString::fromUtf8("Объём данных: 2 байта"));
  EXPECT_EQ(bytes(5), QString::fromUtf8("Объём данных: 5 байт"));
  EXPECT_EQ(bytes(21), QString::fromUtf8("Объём данных: 21 байт"));
  // A count among the values of a command's text, and the template's other
  // places filled after it.
  EXPECT_EQ(app::Tr(msg::Saved("a.bin", 22, 1500)), QString::fromUtf8("Сохранён a.bin: 22 текстуры, 2 КБ"));
  QCoreApplication::removeTranslator(&russian);
}

}  // namespace
}  // namespace quillet::test_support
