// Every texture and save command from the main window's menus, end to end on
// fixture packs.
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/main_window/program_settings.h"
#include "app/texts/app_texts.h"
#include "commands/texts/messages.h"
#include "gui_test_support.h"
#include "pack/tpk_loader.h"
#include "sample_packs.h"
#include "texture/dds_import.h"

namespace quillet::test_support {
namespace {

using test_support::Storage;

class TextureCommands : public MainWindowTest {
 protected:
  // Writes the sample pack as pack.bin into the test's folder and opens it through the menu. Open
  // ends with Forget, so the recorded requests, messages and statuses start empty and hold just
  // what the test itself causes.
  void OpenSample(int platform, Storage storage) {
    Open(WritePack(test_support::SamplePack(platform, storage)));
  }
};

TEST_F(TextureCommands, ExportProposesTheNameAndWritesTheFile) {
  OpenSample(5, Storage::kCompressed);
  SelectName("DXT3");
  // The answer has to be queued before the command runs, because the fake dialog replies at once
  // and takes an empty queue as Cancel.
  dialogs_.answers.push_back(folder_ / "out.dds");
  Run("mnuTexExport");

  ASSERT_EQ(dialogs_.requests.size(), 1u);
  const FakeDialogs::Request& request = dialogs_.requests[0];
  EXPECT_EQ(request.kind, "save");
  EXPECT_EQ(request.title, "Export");
  // DXT3 has no bitmap form: DDS and PNG are offered.
  EXPECT_EQ(request.filter, "DirectDraw Surfaces (*.dds);;PNG Images (*.png)");
  EXPECT_EQ(request.defaultExtension, "dds");
  EXPECT_EQ(request.proposedName, "DXT3.dds");
  // Decoding and exporting each set their text and then an empty one, which gives four entries in
  // this order.
  EXPECT_EQ(statuses_,
            (std::vector<std::string>{English(msg::kDecompressing), "", English(msg::kExporting), ""}));
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(std::filesystem::exists(folder_ / "out.dds"));
  // Looking is not changing: the texture keeps its block and no mark.
  EXPECT_FALSE(Texture(3).DataIsDecompressed);
  EXPECT_FALSE(window_.isWindowModified());
}

// The kind written follows the chosen name: a .png name gets a PNG file, a
// .bmp name a bitmap where the format has one; BMP is offered only there.
TEST_F(TextureCommands, ExportWritesTheKindTheNameSays) {
  OpenSample(5, Storage::kCompressed);
  struct KindCase {
    const char* texture;
    const char* file;
    // The first bytes expected in the file. Their number sets how much is compared: four for PNG
    // and DDS, two for BMP.
    std::string magic;
    std::string filter;
  };
  // The dialog's filter depends on the texture and the written kind on the file name, so DXT3
  // appears twice with the same filter but different magic. "c.BMP" shows that the extension
  // counts in capitals too.
  const KindCase cases[] = {
      {"DXT3", "a.png", "\x89PNG", "DirectDraw Surfaces (*.dds);;PNG Images (*.png)"},
      {"DXT3", "b.dds", "DDS ", "DirectDraw Surfaces (*.dds);;PNG Images (*.png)"},
      {"P8_RINGS", "c.BMP", "BM", "DirectDraw Surfaces (*.dds);;PNG Images (*.png);;Windows Bitmaps (*.bmp)"},
  };
  for (const KindCase& c : cases) {
    SelectName(c.texture);
    // Without this the requests of earlier rounds would add up and the size check below would stop
    // the second round.
    dialogs_.requests.clear();
    dialogs_.answers.push_back(folder_ / c.file);
    Run("mnuTexExport");
    ASSERT_EQ(dialogs_.requests.size(), 1u);
    EXPECT_EQ(dialogs_.requests[0].filter, c.filter) << c.file;
    const ByteArray bytes = ReadFileBytes(folder_ / c.file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.magic.size())),
              c.magic)
        << c.file;
  }
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(TextureCommands, ExportsProposeTheNameMadeSafe) {
  test_support::PackLayout layout;
  // The name holds both kinds of path separator. Each becomes an underscore and the dots stay, so
  // "..\UP/ONE" is proposed as ".._UP_ONE" and cannot lead out of the chosen folder.
  layout.textures.push_back(
      test_support::MakeTexture("..\\UP/ONE", 0x101, test_support::PixelFormat::kA8R8G8B8, 4, 4));
  Open(WritePack(layout));
  // No row is picked here: the commands act on the row that is selected once a pack is open. Both
  // dialogs find no answer and count as cancelled, which is enough because just the proposed names
  // matter.
  Run("mnuTexExport");
  Run("mnuToolExportBMP");
  ASSERT_EQ(dialogs_.requests.size(), 2u);
  EXPECT_EQ(dialogs_.requests[0].proposedName, ".._UP_ONE.dds");
  EXPECT_EQ(dialogs_.requests[1].proposedName, ".._UP_ONE.bmp");
}

TEST_F(TextureCommands, CancelledExportWritesNothing) {
  OpenSample(4, Storage::kPlain);
  Run("mnuTexExport");
  EXPECT_TRUE(statuses_.empty());  // the file is asked for before anything runs
  // Counts the entries of the folder, where the one expected is the pack that OpenSample wrote.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

TEST_F(TextureCommands, WithoutSelectionNothingRuns) {
  OpenSample(4, Storage::kPlain);
  // Qt keeps the current index when the selection is cleared, so this also shows that the commands
  // go by the selected rows and not by the current one.
  List().clearSelection();
  for (const char* name : {"mnuTexExport", "mnuTexImport", "mnuToolFixPalette", "mnuToolExportBMP"})
    Run(name);
  EXPECT_TRUE(dialogs_.requests.empty());
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_TRUE(statuses_.empty());
}

TEST_F(TextureCommands, ExportAllWritesEveryTextureWithProgress) {
  OpenSample(5, Storage::kCompressed);
  std::vector<bool> progressShown;
  QObject::connect(&window_.Status(), &app::StatusPanel::TextSet,
                   [&] { progressShown.push_back(window_.Status().ProgressVisible()); });
  const auto out = folder_ / "out";
  std::filesystem::create_directories(out);
  dialogs_.answers.push_back(out);
  Run("mnuTexExportAll");

  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].kind, "folder");
  EXPECT_EQ(dialogs_.requests[0].title, app::Tr(app::text::kSelectExportFolder).toStdString());
  // Nine export texts, the empty text that ends them and the closing summary make eleven. The
  // check stops the test here if there are fewer, since the lines below index into the recorded
  // lists.
  ASSERT_EQ(statuses_.size(), 11u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(statuses_[i], English(msg::ExportingTexture(i + 1, 9)));
  EXPECT_EQ(statuses_[9], "");
  // What was done stays in the status bar.
  EXPECT_EQ(statuses_.back(), English(msg::FilesWritten(9, DisplayPath(out))));
  EXPECT_TRUE(progressShown[1]);  // from the second texture on, beside its text
  EXPECT_FALSE(window_.Status().ProgressVisible());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 9);
  EXPECT_TRUE(std::filesystem::exists(out / "DXT1_CHECKER (22220001).dds"));
}

TEST_F(TextureCommands, ExportAllCancelledDoesNothing) {
  OpenSample(4, Storage::kPlain);
  Run("mnuTexExportAll");
  EXPECT_TRUE(statuses_.empty());
}

// What Import All from Folder shows: the counts, and a line per file in a
// list that scrolls in a window of bounded size, refusals first; a warning
// only when something was refused.
TEST_F(TextureCommands, ImportAllShowsASummaryAndAListWithRefusalsFirst) {
  OpenSample(5, Storage::kCompressed);
  const auto in = folder_ / "in";
  std::filesystem::create_directories(in);
  // The picture has exactly the texture's size, so the import has no reason to ask about scaling
  // and goes straight to the result window.
  QImage picture(Texture(3).TexWidth, Texture(3).TexHeight, QImage::Format_ARGB32);
  picture.fill(QColor(200, 40, 90, 255));
  ASSERT_TRUE(picture.save(app::PathToQString(in / "DXT3.png")));
  // Three hundred empty files whose names match no texture. They are no pictures either, yet they
  // count as skipped and not as refused, so the name is looked at first. They also make the list
  // long enough to test the window's height.
  for (int i = 0; i < 300; ++i) WriteOutputFile(in / ("ZZ_" + std::to_string(i) + ".png"), ByteArray{});

  struct Shown {
    QString icon;
    QString summary;
    QStringList lines;
    int height = 0;
  };
  // Runs the command once on the folder and hands back what the result window showed. The window's
  // widgets are read inside the callback, while it counts as shown; the icon is told by whether a
  // label named warningIcon exists.
  const auto importAll = [&] {
    Shown shown;
    dialogs_.onModal = [&shown](QDialog& dialog) {
      shown.icon = dialog.findChild<QLabel*>(QStringLiteral("warningIcon")) ? "warning" : "information";
      shown.summary = dialog.findChild<QLabel*>(QStringLiteral("importAllSummary"))->text();
      shown.lines =
          dialog.findChild<QPlainTextEdit*>(QStringLiteral("importAllLines"))->toPlainText().split('\n');
      shown.height = dialog.height();
      return 0;
    };
    dialogs_.answers.push_back(in);
    Run("mnuTexImportAll");
    return shown;
  };

  const Shown clean = importAll();
  EXPECT_EQ(clean.icon, "information");
  EXPECT_EQ(clean.summary, "1 imported, 0 unchanged, 300 skipped, 0 refused.");
  // One line for DXT3.png and 300 for the skipped files.
  ASSERT_EQ(clean.lines.size(), 301);
  EXPECT_EQ(clean.lines[0], "DXT3.png: imported");
  EXPECT_LT(clean.height, 800);  // the list scrolls; the window does not grow with it
  EXPECT_TRUE(window_.isWindowModified());

  const std::string notAPicture = "not a picture";
  // This name does match a texture, so the file is tried and its content makes it fail. That is
  // the difference between refused and skipped.
  WriteOutputFile(in / "P8_RINGS.png", ByteArray(notAPicture.begin(), notAPicture.end()));
  // The folder still holds DXT3.png from the first run, whose pixels the texture has by now, so it
  // is unchanged this time. With the refused file the list grows to 302 lines.
  const Shown refused = importAll();
  EXPECT_EQ(refused.icon, "warning");
  EXPECT_EQ(refused.summary, "0 imported, 1 unchanged, 300 skipped, 1 refused.");
  ASSERT_EQ(refused.lines.size(), 302);
  EXPECT_TRUE(refused.lines[0].startsWith("P8_RINGS.png: refused: ")) << refused.lines[0].toStdString();
  EXPECT_EQ(refused.lines[1], "DXT3.png: unchanged: the texture shows these pixels already");
  EXPECT_TRUE(dialogs_.messages.empty());
  // One result window per run and no "question" window in between.
  EXPECT_EQ(dialogs_.modalWindows, (std::vector<QString>{"importAllResult", "importAllResult"}));
}

TEST_F(TextureCommands, ImportTakesAMatchingFileAndRefusesAnother) {
  OpenSample(5, Storage::kCompressed);
  SelectName("DXT3");
  // One path for each command: the export takes the first answer and writes the file, then the
  // import takes the second and reads it back.
  dialogs_.answers = {folder_ / "dxt3.dds", folder_ / "dxt3.dds"};
  Run("mnuTexExport");
  Run("mnuTexImport");
  ASSERT_EQ(dialogs_.requests.size(), 2u);
  EXPECT_EQ(dialogs_.requests[1].kind, "open");
  EXPECT_EQ(dialogs_.requests[1].title, "Import");
  EXPECT_EQ(dialogs_.requests[1].filter, "Images and DDS files (*.png *.tga *.bmp *.jpg *.jpeg *.dds)");
  EXPECT_EQ(dialogs_.requests[1].defaultExtension, "dds");
  EXPECT_TRUE(dialogs_.messages.empty());

  // A file of another size: the window asks whether to scale it, and No
  // leaves the texture as it was.
  SelectName("DXT1_CHECKER");  // 32 x 32, the file is 16 x 16
  dialogs_.answers = {folder_ / "dxt3.dds"};
  statuses_.clear();
  Run("mnuTexImport");
  EXPECT_TRUE(dialogs_.messages.empty());
  // No onModal is set yet, so the fake closes the question without a button, and that has to count
  // as No.
  EXPECT_EQ(dialogs_.modalWindows, std::vector<QString>{"question"});
  // Both steps report even though the import is declined: the texture is decoded first, and the
  // question comes up while the import is running.
  EXPECT_EQ(statuses_,
            (std::vector<std::string>{English(msg::kDecompressing), "", English(msg::kImporting), ""}));

  // Yes: it is scaled and taken in.
  dialogs_.answers = {folder_ / "dxt3.dds"};
  dialogs_.onModal = [](QDialog&) { return static_cast<int>(QMessageBox::Yes); };
  Run("mnuTexImport");
  EXPECT_TRUE(dialogs_.messages.empty());
}

// The size question's third answer: the texture takes the picture's size,
// offered only where it may; the row and the status bar show what it is now.
// Import All asks once, before it begins, for every file of another size.
TEST_F(TextureCommands, TheSizeQuestionOffersThePicturesSize) {
  OpenSample(5, Storage::kCompressed);
  SelectName("DXT1_CHECKER");  // 32 x 32
  // ASSERT_TRUE returns from the enclosing function, which is this lambda, so a failed save is
  // reported but does not end the test.
  const auto write = [this](const std::filesystem::path& path, int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(QColor(20, 140, 90, 255));
    ASSERT_TRUE(picture.save(app::PathToQString(path)));
  };
  // Both sides of 64 x 16 are powers of two, so the texture may take that size. In 48 x 16 the
  // width is not, so the button must be missing.
  write(folder_ / "wide.png", 64, 16);
  write(folder_ / "odd.png", 48, 16);
  QStringList offered;
  // Makes a callback for the question window. It records the text of the new-size button, or an
  // empty string when there is none, and then either clicks it and returns the result the window
  // set, or answers No.
  const auto answer = [&offered](bool takeSize) {
    return [&offered, takeSize](QDialog& dialog) {
      auto* newSize = dialog.findChild<QPushButton*>(QStringLiteral("cmdNewSize"));
      offered.push_back(newSize != nullptr ? newSize->text() : QString());
      if (newSize == nullptr || !takeSize) return static_cast<int>(QMessageBox::No);
      newSize->click();
      return dialog.result();
    };
  };

  dialogs_.onModal = answer(true);
  dialogs_.answers = {folder_ / "odd.png"};  // no power of two: No is the answer left
  Run("mnuTexImport");
  dialogs_.answers = {folder_ / "wide.png"};
  Run("mnuTexImport");
  // The empty first entry stands for odd.png, where the button was missing, and the second for
  // wide.png. The bytes \xC3\x97 are the multiplication sign in UTF-8.
  EXPECT_EQ(offered, (QStringList{QString(), QString::fromUtf8("Use the picture's size, 64 \xC3\x97 16")}));
  EXPECT_TRUE(dialogs_.messages.empty());
  EXPECT_EQ(Texture(0).TexWidth, 64);
  EXPECT_EQ(Texture(0).TexHeight, 16);
  EXPECT_EQ(QString::fromStdString(Column(3)[0]).trimmed(), "64");  // the row shows the new size
  // With position 0 as its start, rfind can match just at the beginning, so this tests a prefix
  // and leaves the rest of the status text open.
  EXPECT_EQ(window_.Status().Text().toStdString().rfind("DXT1_CHECKER is 64 \xC3\x97 16 pixels now", 0), 0u)
      << window_.Status().Text().toStdString();

  const auto in = folder_ / "in";
  std::filesystem::create_directories(in);
  write(in / "DXT3.png", 32, 32);  // DXT3 is 16 x 16
  QString line;
  offered.clear();
  // Import All brings up two windows in turn, and one callback serves both: the question goes to
  // the same answer as before, and any other window is taken as the result list.
  dialogs_.onModal = [&](QDialog& dialog) {
    if (dialog.objectName() == "question") return answer(true)(dialog);
    line = dialog.findChild<QPlainTextEdit*>(QStringLiteral("importAllLines"))->toPlainText();
    return 0;
  };
  dialogs_.answers = {in};
  Run("mnuTexImportAll");
  // The single entry shows that the question came once. Its text names no size, because the answer
  // holds for a whole folder of pictures.
  EXPECT_EQ(offered, QStringList{"Use the pictures' sizes"});
  EXPECT_TRUE(line.startsWith("DXT3.png: imported: DXT3 is 32 \xC3\x97 32 pixels now")) << line.toStdString();
  EXPECT_EQ(Texture(3).TexWidth, 32);
}

TEST_F(TextureCommands, FixPaletteSwapsRedAndBlueOfP8Only) {
  OpenSample(4, Storage::kPlain);
  SelectName("P8_RINGS");
  Run("mnuToolFixPalette");
  // The palettes are kept as copies, since the next run of the command changes the texture's own.
  const ByteArray once = Texture(8).GetPalette();
  Run("mnuToolFixPalette");
  const ByteArray twice = Texture(8).GetPalette();
  // A palette is 256 entries of four bytes, 1024 in all.
  ASSERT_EQ(twice.size(), 1024u);
  // Bytes 4 to 7 are the second entry. Its first and third bytes change places and the one between
  // them stays, so twice[4] is once[6] and twice[6] is once[4].
  EXPECT_EQ(twice[4], once[6]);
  EXPECT_EQ(twice[5], once[5]);
  EXPECT_EQ(twice[6], once[4]);
  // Rules out a command that does nothing, which a palette with equal red and blue in every entry
  // could not show.
  EXPECT_NE(twice, once);
  // The swap undoes itself, so the third run gives the same palette as the first.
  Run("mnuToolFixPalette");
  EXPECT_EQ(Texture(8).GetPalette(), once);
  EXPECT_EQ(statuses_.back(), "");

  SelectName("DXT1_CHECKER");
  Run("mnuToolFixPalette");
  EXPECT_EQ(dialogs_.MessageTexts(), (std::vector<std::string>{English(msg::kOnlyP8HasPalette)}));
  EXPECT_EQ(dialogs_.messages[0].icon, Icon::Warning);
}

TEST_F(TextureCommands, ExportAsBmpWritesP8AndRefusesDxt) {
  OpenSample(5, Storage::kCompressed);
  SelectName("P8_RINGS");
  dialogs_.answers.push_back(folder_ / "rings.bmp");
  Run("mnuToolExportBMP");
  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].title, "Export");
  EXPECT_EQ(dialogs_.requests[0].filter, "Windows Bitmaps (*.bmp)");
  EXPECT_EQ(dialogs_.requests[0].defaultExtension, "bmp");
  EXPECT_EQ(dialogs_.requests[0].proposedName, "P8_RINGS.bmp");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "rings.bmp"));

  // Neither texture has a bitmap form. The refusal comes before the file dialog, so no request is
  // recorded, and both lists are cleared each round to keep the check to one texture.
  for (const char* name : {"DXT1_CHECKER", "XRGB"}) {
    SelectName(name);
    dialogs_.requests.clear();
    dialogs_.messages.clear();
    Run("mnuToolExportBMP");
    EXPECT_TRUE(dialogs_.requests.empty()) << name;
    EXPECT_EQ(dialogs_.MessageTexts(), (std::vector<std::string>{English(msg::kBmpWrongFormat)})) << name;
  }
  EXPECT_FALSE(Texture(0).DataIsDecompressed);  // refused before decoding
}

TEST_F(TextureCommands, UndecodableBlockShowsTheDecodingMessage) {
  OpenSample(5, Storage::kCompressed);
  // Replaces the block of the first texture with six bytes that cannot be decoded. The export then
  // has to report the decoding failure, leave no file at the chosen path and end with an empty
  // status text.
  Texture(0).SetCmpData(ByteArray{'V', 'R', 'A', 'K', 1, 2});
  dialogs_.answers.push_back(folder_ / "out.dds");
  Run("mnuTexExport");
  EXPECT_EQ(dialogs_.MessageTexts(), (std::vector<std::string>{English(msg::kDecompressFailed)}));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.dds"));
  EXPECT_EQ(statuses_.back(), "");
}

using SaveCommands = TextureCommands;

TEST_F(SaveCommands, SaveAsThenSaveWriteTheNewPath) {
  const auto original = WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain));
  Open(original);
  const ByteArray originalBytes = ReadFileBytes(original);
  // The Saved text reports the size before as well as after, and for Save As the size before is
  // that of the file that was opened.
  const std::uint64_t sizeBefore = std::filesystem::file_size(original);

  // No answer is queued, so this run is cancelled. It still records its request, which the checks
  // below read, and adds no status text.
  Run("mnuFileSaveAs");  // cancelled
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]");
  ASSERT_EQ(dialogs_.requests.size(), 1u);
  EXPECT_EQ(dialogs_.requests[0].title, "Save As");
  EXPECT_EQ(dialogs_.requests[0].filter, "NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)");
  EXPECT_EQ(dialogs_.requests[0].defaultExtension, "bin");
  EXPECT_EQ(dialogs_.requests[0].proposedName, "pack.bin");

  dialogs_.answers.push_back(folder_ / "copy.bin");
  Run("mnuFileSaveAs");
  EXPECT_EQ(Caption(), "Quillet - [copy.bin]");
  EXPECT_EQ(
      statuses_,
      (std::vector<std::string>{
          English(msg::kSaving), "",
          English(msg::Saved("copy.bin", 9, std::filesystem::file_size(folder_ / "copy.bin"), sizeBefore))}));
  // The name is changed directly in the open pack, so that the file Save writes can be recognised
  // when it is opened again.
  Texture(0).TexName = "RENAMED";
  Run("mnuFileSave");
  // Save must follow the path chosen in Save As; had it gone to pack.bin, these bytes would
  // differ.
  EXPECT_EQ(ReadFileBytes(original), originalBytes);
  Open(folder_ / "copy.bin");
  EXPECT_EQ(Column(1).front(), "RENAMED");
}

TEST_F(SaveCommands, CompressedPackRemakesTheBlocksOfDecodedTexturesOnly) {
  const auto pack = WritePack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kCompressed));
  // Read before the save, which overwrites this same file.
  const std::uint64_t sizeBefore = std::filesystem::file_size(pack);
  Open(pack);
  SelectName("P8_RINGS");
  Run("mnuToolFixPalette");
  // Drops the texts of the palette command, so that the list compared below begins with the save.
  statuses_.clear();
  Run("mnuFileSave");
  std::vector<std::string> expected;
  for (int i = 1; i <= 9; ++i) {
    // P8_RINGS is the ninth texture and the only one changed, so texts 1 to 8 say that the
    // compressed data exists and just the ninth says that it is compressed.
    expected.push_back(i == 9 ? English(msg::CompressingTexture(i, 9))
                              : English(msg::CompressedDataExists(i, 9)));
  }
  expected.insert(
      expected.end(),
      {"", English(msg::kSaving), "",
       English(msg::Saved("pack.bin", 9, std::filesystem::file_size(folder_ / "pack.bin"), sizeBefore))});
  EXPECT_EQ(statuses_, expected);
  EXPECT_FALSE(window_.Status().ProgressVisible());
}

// Edit > Preferences chooses how saves compress the changed textures; the
// choice holds for the session and is remembered.
TEST_F(SaveCommands, PreferencesChooseTheCompressionOfChangedTextures) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed)));
  SelectName("P8_RINGS");
  // The change forces this texture's block to be made again on saving. Unchanged textures keep
  // their blocks, and with those alone the choice of compression would make no difference to the
  // file.
  Run("mnuToolFixPalette");
  dialogs_.answers.push_back(folder_ / "reference.bin");
  Run("mnuFileSaveAs");

  QStringList captions;
  dialogs_.onModal = [&captions](QDialog& dialog) {
    auto* choice = dialog.findChild<QComboBox*>("cboCompression");
    for (int i = 0; i < choice->count(); ++i) captions << choice->itemText(i);
    // The first save ran before the preferences were touched, so it used entry 0, the reference
    // encoder. Entry 2, the third caption, is the one that becomes kBest.
    EXPECT_EQ(choice->currentIndex(), 0);
    choice->setCurrentIndex(2);
    return static_cast<int>(QDialog::Accepted);
  };
  Run("mnuEditPreferences");
  EXPECT_EQ(captions,
            (QStringList{"as the reference encoder (largest, byte for byte)", "smaller", "smallest"}));
  EXPECT_EQ(window_.CurrentSession().GetCompression(), Compression::kBest);
  EXPECT_EQ(app::ReadSaveCompression(), Compression::kBest);

  dialogs_.answers.push_back(folder_ / "best.bin");
  Run("mnuFileSaveAs");
  // P8_RINGS has to be compressed anew for the second save; reusing the block from the first would
  // give two files of equal size.
  EXPECT_LT(std::filesystem::file_size(folder_ / "best.bin"),
            std::filesystem::file_size(folder_ / "reference.bin"));
  // A smaller file proves little by itself, so it is loaded again and must still hold all nine
  // textures.
  const auto best = LoadPackFile(folder_ / "best.bin");
  ASSERT_TRUE(best);
  EXPECT_EQ(best.file->TextureCount(), 9);
  // The choice went into the stored settings and not just into this session, so the test puts it
  // back itself.
  app::WriteSaveCompression(Compression::kReference);
}

TEST_F(SaveCommands, FailedSaveShowsAnErrorAndKeepsTheCaption) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain)));
  // The parent folder does not exist, so the file cannot be created there.
  dialogs_.answers.push_back(folder_ / "missing-folder" / "copy.bin");
  Run("mnuFileSaveAs");
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_EQ(dialogs_.messages[0].icon, Icon::Error);
  // No file of that name was there: the message does not call it unchanged.
  EXPECT_NE(dialogs_.messages[0].text.find("No file was written."), std::string::npos);
  EXPECT_EQ(dialogs_.messages[0].text.find("unchanged"), std::string::npos);
  EXPECT_EQ(Caption(), "Quillet - [pack.bin]");
  // After the failure neither the saving text nor a summary of a finished save may be left in the
  // status bar.
  EXPECT_EQ(window_.Status().Text(), "");
}

TEST_F(SaveCommands, FailedSaveOverAnExistingFileSaysItIsUnchanged) {
  Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain)));
  std::filesystem::create_directories(folder_ / "taken.bin");  // a folder cannot be replaced by a pack
  dialogs_.answers.push_back(folder_ / "taken.bin");
  Run("mnuFileSaveAs");
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  // Unlike in the test before, something exists at the chosen path, so the message speaks of it as
  // unchanged.
  EXPECT_NE(dialogs_.messages[0].text.find("The file is unchanged."), std::string::npos);
}

}  // namespace
}  // namespace quillet::test_support

namespace quillet::test_support {
namespace {

class OneCommandAtATime : public MainWindowTest {
 protected:
  // This is done in SetUp because ASSERT_TRUE needs a function returning void and cannot be used
  // in a constructor. The window has to be active and the list focused for Ctrl+S to reach the
  // Save shortcut.
  void SetUp() override {
    Open(WritePack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain)));
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    List().setFocus();
    Forget();
  }
  // Ctrl+S as the user types it, waiting in the event queue.
  void PressSave() {
    // The event queue takes ownership of posted events, so they are made with new and not deleted
    // here. Nothing happens to them until some code processes events, which is how the key comes
    // to arrive inside a running command.
    QCoreApplication::postEvent(&List(), new QKeyEvent(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier));
    QCoreApplication::postEvent(&List(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier));
  }
  // Looks through all texts since SetUp, and nothing clears them in between, so a save at any
  // earlier point of the test is found too.
  bool Saved() const {
    return std::find(statuses_.begin(), statuses_.end(), English(msg::kSaving)) != statuses_.end();
  }
};

// Export All and an import that converts a picture let events through for
// their progress; Ctrl+S waiting in the queue is taken then, and starts no
// save inside them (nor after them: it was dropped). Typed once they are
// done, it saves.
TEST_F(OneCommandAtATime, AShortcutTypedDuringACommandStartsNothingInsideIt) {
  const auto out = folder_ / "out";
  std::filesystem::create_directories(out);
  QImage picture(32, 32, QImage::Format_ARGB32);
  picture.fill(QColor(40, 120, 200));
  ASSERT_TRUE(picture.save(app::PathToQString(folder_ / "picture.png"), "PNG"));
  const std::function<void()> commands[] = {
      [&] {
        dialogs_.answers.push_back(out);
        Run("mnuTexExportAll");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 9);
      },
      [&] {
        // The picture is 32 x 32 like this texture, so no size question interrupts the import.
        SelectName("DXT1_CHECKER");
        dialogs_.answers.push_back(folder_ / "picture.png");
        Run("mnuTexImport");
        EXPECT_TRUE(dialogs_.messages.empty());
        EXPECT_TRUE(window_.isWindowModified());
      },
  };
  for (std::size_t i = 0; i < std::size(commands); ++i) {
    SCOPED_TRACE("command " + std::to_string(i));
    // The key is queued first, so the command meets it at the first point where it lets events
    // through.
    PressSave();
    commands[i]();
    EXPECT_FALSE(Saved());
    // Delivers whatever is still waiting. A save now would mean that the key was merely put off
    // until the command ended.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Saved());
  }
  // The counterpart to the checks above: the same key with no command running does save, so their
  // result is not due to a shortcut that never works.
  PressSave();
  QCoreApplication::processEvents();
  EXPECT_TRUE(Saved());
}

}  // namespace
}  // namespace quillet::test_support
