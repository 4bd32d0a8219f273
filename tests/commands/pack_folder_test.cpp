// A pack unpacked into a folder and packed again: the same file as a save,
// the same pixels through pictures, edits of the folder, and hand-broken
// pack.json files refused with the place they are broken at.
#include "commands/folder/pack_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>

#include "commands/compare/pack_compare.h"
#include "commands/folder/json_document.h"
#include "commands/folder/texture_files.h"
#include "commands/texts/folder_messages.h"
#include "common/file_io.h"
#include "pack/pack_codes.h"
#include "session_test_util.h"

namespace quillet {
namespace {

using test_support::BlockKind;
using test_support::kPlatformPc4;
using test_support::kPlatformPc5;
using test_support::kPlatformXbox;
using test_support::OpenedPack;
using test_support::PackKind;
using test_support::PackKindName;
using test_support::Storage;
using test_support::TempFolder;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The bytes of `session`'s pack saved as `name`.
ByteArray SavedBytes(Session& session, const TempFolder& folder, const std::string& name) {
  EXPECT_EQ(session.SaveFile(folder / name).outcome, Outcome::kDone);
  return ReadFileBytes(folder / name);
}

// The pack a folder describes, saved as the command line's pack does.
ByteArray PackedBytes(const std::filesystem::path& from, const TempFolder& folder, const std::string& name) {
  BuiltPack built = BuildPackFromFolder(from, {});
  test_support::FakeReporter reporter;
  Session session(reporter);
  session.OpenBuilt(std::move(built.file), folder / name);
  return SavedBytes(session, folder, name);
}

class PackFolder : public ::testing::TestWithParam<PackKind> {
 protected:
  test_support::PackLayout Layout() const {
    return test_support::SamplePack(GetParam().platform, GetParam().storage, GetParam().block);
  }
};

TEST_P(PackFolder, UnpackedThenPackedIsTheFileSaveWrites) {
  TempFolder folder;
  OpenedPack pack(Layout(), folder);
  const UnpackResult unpacked = UnpackPack(pack.session, folder / "unpacked", ExportKind::kDds);
  EXPECT_EQ(unpacked.textures, pack.File().TextureCount());
  EXPECT_EQ(PackedBytes(folder / "unpacked", folder, "packed.bin"),
            SavedBytes(pack.session, folder, "saved.bin"));
}

// Through pictures, uncompressed formats and P8 of few colours keep their
// pixels; DXT textures come back within the conversion's tolerance.
TEST_P(PackFolder, UnpackedAsPicturesGivesThePixelsBack) {
  TempFolder folder;
  OpenedPack pack(Layout(), folder);
  UnpackPack(pack.session, folder / "pictures", ExportKind::kPng);
  PackedBytes(folder / "pictures", folder, "packed.bin");
  OpenedPack packed(folder / "packed.bin");
  const PackComparison comparison = ComparePacks(pack.File(), packed.File());
  for (const TextureDifference& d : comparison.textures) {
    ASSERT_EQ(d.kind, TextureDifference::Kind::kChanged) << d.name;
    const CTpkTexture& texture = pack.Texture(d.indexA);
    EXPECT_TRUE(d.fields.empty()) << d.name;
    // A picture holds the top level; the lower levels are made anew. The PSNR
    // is given where the top levels differ.
    const codes::PixelFormatInfo* format = codes::FindPixelFormat(texture.FmtFormat);
    if (format != nullptr && codes::IsDxt(format->layout)) {
      EXPECT_GT(d.psnr.value_or(99.0), 35.0) << d.name;
    } else {
      EXPECT_FALSE(d.psnr.has_value()) << d.name << " lost pixels";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, PackFolder, ::testing::ValuesIn(test_support::AllPackKinds()), PackKindName);

// Entries removed, reordered and copied with a new name, hash and file: the
// copy, left at the first's offsets, gets a data area of its own instead of
// overwriting the first's data (in a compressed pack a block of its own, made
// at the save).
TEST(PackFolderEdits, EditedJsonGivesTheEditedPack) {
  for (const Storage storage : {Storage::kPlain, Storage::kCompressed}) {
    SCOPED_TRACE(storage == Storage::kPlain ? "plain" : "compressed");
    TempFolder folder;
    OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, storage, BlockKind::kLz), folder);
    ASSERT_NO_THROW(UnpackPack(pack.session, folder / "f", ExportKind::kDds));
    Json json = Json::parse(ReadText(folder / "f" / "pack.json"));
    Json& textures = json["textures"];
    Json copy = textures[0];
    copy["name"] = "COPY_OF_FIRST";
    copy["hash"] = "0x0C0FFEE0";
    copy.erase("block");
    // The first's DDS file with other pixels in its first block.
    ByteArray dds = ReadFileBytes(folder / "f" / Utf8Path(textures[0]["file"].get<std::string>()));
    dds[128 + 4] ^= 0xFF;
    WriteOutputFile(folder / "f" / "copy.dds", dds);
    copy["file"] = "copy.dds";
    const ByteArray copyData(dds.begin() + 128, dds.begin() + 128 + textures[0]["dataLength"].get<int>());
    textures.erase(textures.begin() + 2);  // removed
    std::swap(textures[0], textures[1]);   // reordered
    textures.push_back(copy);              // added
    WriteText(folder / "f" / "pack.json", json.dump(2));

    BuiltPack built = BuildPackFromFolder(folder / "f", {});
    const CTpkFile& file = *built.file;
    ASSERT_EQ(file.TextureCount(), pack.File().TextureCount());
    EXPECT_EQ(file.GetTexture(0).TexName, pack.Texture(1).TexName);
    EXPECT_EQ(file.GetTexture(1).TexName, pack.Texture(0).TexName);
    EXPECT_EQ(file.GetTexture(2).TexName, pack.Texture(3).TexName);
    const CTpkTexture& added = file.GetTexture(file.TextureCount() - 1);
    EXPECT_EQ(added.TexName, "COPY_OF_FIRST");
    if (storage == Storage::kPlain) {
      ASSERT_EQ(built.notes.size(), 1u);  // it would have overwritten the first's data
      for (std::int32_t i = 0; i + 1 < file.TextureCount(); ++i) {
        EXPECT_GE(added.TexMemStart, file.GetTexture(i).TexMemStart + file.GetTexture(i).TexLength);
      }
    } else {
      EXPECT_TRUE(added.DataIsDecompressed);  // no block of its own yet: made at the save
    }
    test_support::FakeReporter reporter;
    Session session(reporter);
    session.OpenBuilt(std::move(built.file), folder / "edited.bin");
    ASSERT_EQ(session.SaveFile(folder / "edited.bin").outcome, Outcome::kDone);
    OpenedPack edited(folder / "edited.bin");
    const auto first = edited.session.Decode(1);
    const auto copied = edited.session.Decode(edited.File().TextureCount() - 1);
    ASSERT_TRUE(first.texture && copied.texture);
    EXPECT_EQ(copied.texture->GetData(false), copyData);
    EXPECT_EQ(first.texture->GetData(false), pack.session.Decode(0).texture->GetData(false));
  }
}

// Each broken file names the file, the line of the broken value and what is
// wrong with it; nothing else is read.
TEST(PackFolderEdits, BrokenPackJsonNamesWhere) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  ASSERT_NO_THROW(UnpackPack(pack.session, folder / "f", ExportKind::kDds));
  const std::string good = ReadText(folder / "f" / "pack.json");
  const auto lineOf = [&good](const std::string& text) {
    const std::size_t at = good.find(text);
    return 1 + std::count(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  };
  const std::string firstHash =
      "\"hash\": \"0x" + good.substr(good.find("\"hash\": \"0x", good.find("textures")) + 11, 8) + "\"";
  struct Case {
    const char* name;
    std::string from, to;  // the first `from` after "textures" becomes `to`
    std::string expected;
    long line;  // of `from`; 0 where not checked
  };
  const Case cases[] = {
      {"cut short", "", "", "this is not valid JSON", 0},
      {"not a hash", firstHash, "\"hash\": \"0x12G4\"", "(textures[0].hash): expected a hex number",
       lineOf(firstHash)},
      {"misspelt field", "\"width\"", "\"widht\"", "(textures[0].widht): unknown field", lineOf("\"width\"")},
      {"number as text", "\"height\": ", "\"height\": \"", "(textures[0].height): expected a whole number",
       lineOf("\"height\": ")},
      {"file outside", "\"file\": \"", "\"file\": \"../", "expected the name of a file inside the folder",
       lineOf("\"file\": \"")},
      {"newer format", "\"format\": 1", "\"format\": 2", "(format): this pack.json is of another format", 2},
      {"width of 0", "\"width\": 32", "\"width\": 0",
       "(textures[0].width): expected a whole number from 1 to 32767", lineOf("\"width\": 32")},
      {"negative width", "\"width\": 32", "\"width\": -64",
       "(textures[0].width): expected a whole number from 1 to 32767", lineOf("\"width\": 32")},
      {"data length past 256 MiB", "\"dataLength\": ", "\"dataLength\": 999999999",
       "(textures[0].dataLength): expected a whole number from 0 to 268435456", lineOf("\"dataLength\": ")},
      {"number too large", "\"format\": 1", "\"format\": 1e999", "this is not valid JSON: number overflow",
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = good;
    if (c.from.empty()) {
      text.resize(text.size() / 2);
    } else {
      const std::size_t start = c.from == "\"format\": 1" ? 0 : good.find("textures");
      const std::size_t at = text.find(c.from, start);
      ASSERT_NE(at, std::string::npos);
      text.replace(at, c.from.size(), c.to);
      if (c.to.back() == '"' && c.from.back() == ' ')
        text.insert(text.find(',', at), "\"");  // a quoted number
    }
    WriteText(folder / "f" / "pack.json", text);
    try {
      BuildPackFromFolder(folder / "f", {});
      ADD_FAILURE() << "accepted";
    } catch (const JsonFileError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("pack.json, line ", 0), 0u) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
      if (c.line > 0) {
        EXPECT_NE(message.find("line " + std::to_string(c.line) + ","), std::string::npos) << message;
      }
    }
  }
}

// File names differ from each other ignoring the case of ASCII letters
// alone, whatever the locale: in a Turkish one the C library's tolower leaves
// 'I' as it is (UTF-8) or makes it a letter outside ASCII (ISO-8859-9), and
// "PIT" and "pit" were two names, one file on Windows. (Skipped where the
// machine has no Turkish locale.)
TEST(PackFolderEdits, FileNamesIgnoreTheCaseOfAsciiLettersInEveryLocale) {
  const std::string before = std::setlocale(LC_CTYPE, nullptr);
  const char* turkish = nullptr;
  for (const char* name : {"tr_TR.UTF-8", "tr_TR.utf8", "tr_TR.ISO-8859-9", "tr_TR"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr) {
      turkish = name;
      break;
    }
  }
  if (turkish == nullptr) GTEST_SKIP() << "no Turkish locale on this machine";
  FileNames names;
  const std::string first = names.Take("PIT (1)", ".dds");
  const std::string second = names.Take("pit (1)", ".dds");
  std::setlocale(LC_CTYPE, before.c_str());
  EXPECT_EQ(first, "PIT (1).dds") << turkish;
  EXPECT_EQ(second, "pit (1) 2.dds") << turkish;
}

TEST(PackFolderEdits, UnpackRefusesAFolderThatHoldsFiles) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  std::filesystem::create_directories(folder / "f");
  WriteText(folder / "f" / "notes.txt", "mine");
  EXPECT_THROW(UnpackPack(pack.session, folder / "f", ExportKind::kDds), PackFolderError);
  EXPECT_EQ(ReadText(folder / "f" / "notes.txt"), "mine");
}

// Folders of the odd textures real packs hold pack again as they were
// unpacked: a P8 texture whose palette starts 5 bytes after its pixels (its
// raw data hold those bytes), an odd-length P8 in blocks with header copies,
// and on the Xbox P8 data that do not fill the texture's size (8 x 8 with 80
// bytes), whose pixels come back as they were.
TEST(PackFolderEdits, FoldersOfOddTexturesPackAsTheyWereUnpacked) {
  test_support::TextureLayout gap =
      test_support::MakeTexture("P8_GAP", 0x33330002, test_support::PixelFormat::kP8, 8, 8, true);
  gap.paletteGap = 5;
  test_support::TextureLayout odd =
      test_support::MakeTexture("P8_ODD", 0x33330001, test_support::PixelFormat::kP8, 16, 16, true);
  test_support::TextureLayout shortData =
      test_support::MakeTexture("P8_SHORT", 0x33330004, test_support::PixelFormat::kP8, 8, 8, true);
  shortData.pixels.resize(80);
  test_support::TextureLayout partLevel = shortData;  // half of its top level
  partLevel.name = "P8_HALF_A_LEVEL";
  partLevel.pixels.resize(40);
  // The same as a block of any bytes, which no swizzle of a picture gives.
  test_support::TextureLayout anyBytes = partLevel;
  anyBytes.name = "P8_HALF_ANY_BYTES";
  for (std::size_t i = 0; i < anyBytes.pixels.size(); ++i)
    anyBytes.pixels[i] = static_cast<std::uint8_t>(i * 7 + 3);
  anyBytes.storedAsGiven = true;
  test_support::TextureLayout announcesMore = shortData;  // its header says 85 bytes
  announcesMore.name = "P8_ANNOUNCES_MORE";
  announcesMore.dataLength = 85;
  test_support::TextureLayout announcesLess = shortData;  // its header says 64 bytes
  announcesLess.name = "P8_ANNOUNCES_LESS";
  announcesLess.dataLength = 64;
  const struct {
    int platform;
    Storage storage;
    test_support::TextureLayout texture;
  } cases[] = {
      {kPlatformPc4, Storage::kCompressed, gap},
      {kPlatformPc5, Storage::kAffix, odd},
      {kPlatformPc5, Storage::kAffix, gap},
      {kPlatformXbox, Storage::kCompressed, shortData},
      {kPlatformXbox, Storage::kPlain, shortData},
      {kPlatformXbox, Storage::kCompressed, partLevel},
      {kPlatformXbox, Storage::kCompressed, anyBytes},
      {kPlatformXbox, Storage::kPlain, partLevel},
      {kPlatformXbox, Storage::kCompressed, announcesMore},
      {kPlatformXbox, Storage::kCompressed, announcesLess},
      {kPlatformPc4, Storage::kCompressed, announcesMore},
      {kPlatformPc4, Storage::kCompressed, announcesLess},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texture.name + " in " + test_support::SampleName(c.platform, c.storage, BlockKind::kLz));
    test_support::PackLayout layout = test_support::SamplePack(c.platform, c.storage, BlockKind::kLz);
    layout.textures.push_back(c.texture);
    layout.textures.back().block = BlockKind::kLz;
    TempFolder folder;
    OpenedPack pack(layout, folder);
    ByteArray packed;
    try {
      UnpackPack(pack.session, folder / "unpacked", ExportKind::kDds);
      packed = PackedBytes(folder / "unpacked", folder, "packed.bin");
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
      continue;
    }
    EXPECT_EQ(packed, SavedBytes(pack.session, folder, "saved.bin"));
    OpenedPack again(folder / "packed.bin");
    const std::int32_t last = pack.File().TextureCount() - 1;
    EXPECT_EQ(again.session.Decode(last).texture->GetData(false),
              pack.session.Decode(last).texture->GetData(false));
  }
}

// An entry repeated (or given another's name) would leave a pack whose
// commands cannot tell two textures apart by name: refused, at the name.
TEST(PackFolderEdits, ARepeatedEntryIsRefused) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  ASSERT_NO_THROW(UnpackPack(pack.session, folder / "f", ExportKind::kDds));
  Json json = Json::parse(ReadText(folder / "f" / "pack.json"));
  json["textures"].push_back(json["textures"][1]);
  WriteText(folder / "f" / "pack.json", json.dump(2));
  try {
    BuildPackFromFolder(folder / "f", {});
    ADD_FAILURE() << "packed";
  } catch (const JsonFileError& error) {
    EXPECT_NE(std::string(error.what())
                  .find("(textures[9].name): " + English(msg::EntryNameTaken("DXT1_ALPHA", 1))),
              std::string::npos)
        << error.what();
  }
  // Another name with the same hash is noted, as adding one is warned about.
  json["textures"][9]["name"] = "DXT1_ALPHA_TOO";
  WriteText(folder / "f" / "pack.json", json.dump(2));
  const BuiltPack built = BuildPackFromFolder(folder / "f", {});
  EXPECT_EQ(built.notes, (std::vector<Text>{msg::EntryHashShared(9, "DXT1_ALPHA_TOO", 0x22220002, 1)}));
}

}  // namespace
}  // namespace quillet
