// New packs made like a template pack: a folder's short pack.json (where each
// value comes from), its refusals with their line and field, a new pack
// started empty and saved once it holds a texture, every layout as the
// template, and texture names made of file names.
#include "commands/packs/new_pack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "commands/folder/json_document.h"
#include "commands/folder/pack_folder.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/size_messages.h"
#include "commands/textures/new_size.h"
#include "commands/textures/texture_lookup.h"
#include "common/file_io.h"
#include "common/hash_text.h"
#include "english_text.h"
#include "pack/pack_codes.h"
#include "pack/size_bytes.h"
#include "pack/texture_names.h"
#include "pack/texture_template.h"
#include "session_test_util.h"
#include "test_image_files.h"
#include "test_pack_table.h"

namespace quillet {
namespace {

using test_support::OpenedPack;
using test_support::Storage;
using test_support::TempFolder;

// A template whose textures confirm the hashes of their names and the bytes
// that follow their size (TexF5: log2 of the width, of the height, the level
// count), and whose own hash is the hash of its identifier.
test_support::PackLayout ConfirmingTemplate() {
  test_support::PackLayout layout =
      test_support::SizeFollowingPack(test_support::kPlatformPc5, Storage::kCompressed);
  for (auto& texture : layout.textures) texture.hash = NameHash(texture.name);
  layout.identifier = "TEMPLATE_PACK";
  layout.hash = NameHash(layout.identifier);
  layout.filePath = "CARS\\TEMPLATE.BIN";
  layout.linkUnk1 = 0x55;
  return layout;
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void WritePicture(const std::filesystem::path& path, int width, int height) {
  WriteOutputFile(
      path, test_support::Png(test_support::FewColours(width, height, 6), test_support::PngColour::kRgb));
}

// A folder of pictures and the short pack.json given.
std::filesystem::path ShortFolder(const TempFolder& folder, const std::string& json) {
  const auto made = folder / "short";
  std::filesystem::create_directories(made);
  WritePicture(made / "a.png", 32, 32);
  WritePicture(made / "b.png", 16, 16);
  WritePicture(made / "c.png", 8, 8);
  WriteText(made / "pack.json", json);
  return made;
}

std::vector<std::int32_t> UnknownValuesOf(const CTpkTexture& texture) {
  std::vector<std::int32_t> values;
  for (const UnknownValue& value : UnknownValues()) values.push_back(texture.*value.field);
  return values;
}

// Each value of the new pack comes from where it should: the pack's own
// fields and layout from the template but for its identifier and hash (of
// the identifier, as the template's is); a texture of the same format and
// size lends its values of unknown meaning silently, one of the same format
// with a warning and the bytes that follow the size set from the new size;
// `like` names the template texture; hashes come from the names where none
// is given.
TEST(ShortPackJson, EachValueComesFromTheTemplate) {
  TempFolder folder;
  OpenedPack templ(ConfirmingTemplate(), folder, "template.bin");
  const CTpkFile& t = templ.File();
  const auto dir = ShortFolder(folder, R"({
  "pack": {"identifier": "NEW_PACK"},
  "textures": [
    {"file": "a.png", "name": "SAME_SIZE", "format": "DXT1"},
    {"file": "b.png", "name": "SAME_FORMAT", "format": "DXT1", "hash": "0x0000BEEF"},
    {"file": "c.png", "name": "LIKE_ARGB", "like": "ARGB_FLAT"}
  ]
})");
  const BuiltPack built = BuildPackFromFolder(dir, {}, {&t, Text::Verbatim("template.bin")});
  const CTpkFile& pack = *built.file;

  EXPECT_EQ(pack.FileInfo.Identifier, "NEW_PACK");
  EXPECT_EQ(static_cast<std::uint32_t>(pack.FileInfo.Hash), NameHash("NEW_PACK"));
  EXPECT_EQ(std::tie(pack.FileInfo.Platform, pack.FileInfo.FilePath, pack.FileInfo.HeadLinkNull1,
                     pack.FileInfo.HeadLinkNull2, pack.FileInfo.HeadLinkUnk1),
            std::tie(t.FileInfo.Platform, t.FileInfo.FilePath, t.FileInfo.HeadLinkNull1,
                     t.FileInfo.HeadLinkNull2, t.FileInfo.HeadLinkUnk1));
  EXPECT_EQ(std::tie(pack.CompressedData, pack.InnerMeta, pack.NullEndChunk),
            std::tie(t.CompressedData, t.InnerMeta, t.NullEndChunk));
  ASSERT_EQ(pack.ChunkCount(), t.ChunkCount());

  ASSERT_EQ(pack.TextureCount(), 3);
  const CTpkTexture& sameSize = pack.GetTexture(0);
  const CTpkTexture& full = t.GetTexture(*TextureNamed(t, "DXT1_FULL"));
  EXPECT_EQ(static_cast<std::uint32_t>(sameSize.Hash), NameHash("SAME_SIZE"));
  EXPECT_EQ(UnknownValuesOf(sameSize), UnknownValuesOf(full));
  EXPECT_EQ(std::tie(sameSize.TexLength, sameSize.TexPitchOrLinearSize),
            std::tie(full.TexLength, full.TexPitchOrLinearSize));

  const CTpkTexture& sameFormat = pack.GetTexture(1);
  EXPECT_EQ(static_cast<std::uint32_t>(sameFormat.Hash), 0x0000BEEFu);
  EXPECT_EQ(sameFormat.TexNull1, full.TexNull1);
  EXPECT_EQ(sameFormat.TexF5, test_support::SizeFollowingValue(16, 16, true));

  const CTpkTexture& likeArgb = pack.GetTexture(2);
  const CTpkTexture& flat = t.GetTexture(*TextureNamed(t, "ARGB_FLAT"));
  EXPECT_EQ(likeArgb.FmtFormat, codes::kFormatA8R8G8B8);
  EXPECT_EQ(likeArgb.TexF1, flat.TexF1);
  EXPECT_EQ(static_cast<std::uint32_t>(likeArgb.Hash), NameHash("LIKE_ARGB"));

  const std::vector<std::string> expected = {
      English(msg::AboutTexture("SAME_FORMAT",
                                msg::TemplateDiffers("DXT1_FULL", 0, msg::TemplateDifference::kSize))),
      English(msg::AddedSizeBytesSet("SAME_FORMAT", SizeBytesText(FindSizeBytes(t)))),
      English(msg::NameHashesTaken(2, Text::Verbatim("template.bin")))};
  EXPECT_EQ(English(built.notes), expected);

  // Saved, it opens with every texture showing its picture.
  test_support::FakeReporter reporter;
  Session session(reporter);
  BuiltPack again = BuildPackFromFolder(dir, {}, {&t, Text::Verbatim("template.bin")});
  session.OpenBuilt(std::move(again.file), folder / "new.bin");
  ASSERT_TRUE(session.SaveFile(folder / "new.bin").Done()) << reporter.MessageTexts().back();
  OpenedPack saved(folder / "new.bin");
  for (std::int32_t i = 0; i < 3; ++i) EXPECT_TRUE(saved.session.Decode(i).texture) << i;
}

// Without a hash of its own, a texture of a template whose textures do not
// carry the hashes of their names is refused, naming it; so is the pack
// where the template's hash is not its identifier's.
TEST(ShortPackJson, AMissingHashIsRefusedNamingTheTexture) {
  TempFolder folder;
  OpenedPack templ(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder,
                   "template.bin");
  const struct {
    const char* name;
    std::string json;
    std::string expected;
  } cases[] = {
      {"texture",
       R"({"pack": {"identifier": "P", "hash": "0x00000001"},
  "textures": [{"file": "a.png", "name": "HASHED", "hash": "0x00000002"},
    {"file": "b.png", "name": "UNHASHED"}]})",
       "pack.json, line 3, column 5 (textures[1]): " + msg::HashNeededLikeTemplate("UNHASHED")},
      {"pack",
       R"({"pack": {"identifier": "P"}, "textures": [{"file": "a.png", "name": "A", "hash": "0x1"}]})",
       "(pack): " + msg::NewPackHashNeeded("P")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = ShortFolder(folder, c.json);
    try {
      BuildPackFromFolder(dir, {}, {&templ.File(), Text::Verbatim("template.bin")});
      ADD_FAILURE() << "packed";
    } catch (const JsonFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

// Each bad value is refused with its line and field, and nothing is made.
TEST(ShortPackJson, BadValuesAreRefusedWithTheirLineAndField) {
  TempFolder folder;
  OpenedPack templ(ConfirmingTemplate(), folder, "template.bin");
  OpenedPack xbox(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain), folder, "xbox.bin");
  WriteOutputFile(folder / "outside.png", ByteArray{});
  const struct {
    const char* name;
    std::string entry;  // the one texture's entry, on line 3
    std::string expected;
    const CTpkFile* templ;
  } cases[] = {
      {"name too long", R"({"file": "a.png", "name": "A_NAME_OF_TWENTY_FOUR_CH"})",
       "(textures[0].name): " + msg::NameTooLong("A_NAME_OF_TWENTY_FOUR_CH"), nullptr},
      {"name of a control character", "{\"file\": \"a.png\", \"name\": \"TAB\\tNAME\"}",
       "(textures[0].name): " + English(msg::kNameControlCharacter), nullptr},
      {"not a hash", R"({"file": "a.png", "name": "A", "hash": "0xG"})", "(textures[0].hash): expected a hex",
       nullptr},
      {"no such format", R"({"file": "a.png", "name": "A", "format": "DXT9"})",
       "(textures[0].format): expected a format", nullptr},
      {"a format the platform lacks",
       R"({"file": "a.png", "name": "A", "hash": "0x1", "format": "A8R8G8B8"})",
       "(textures[0].format): " + English(msg::kFormatNotOnPlatform), &xbox.File()},
      {"no such template texture", R"({"file": "a.png", "name": "A", "like": "NONE"})",
       "(textures[0].like): ", nullptr},
      {"a field of the full form", R"({"file": "a.png", "name": "A", "width": 32})",
       "(textures[0].width): unknown field", nullptr},
      {"a file outside the folder", R"({"file": "../outside.png", "name": "A"})",
       "(textures[0].file): expected the name of a file inside the folder", nullptr},
      {"not a picture", R"({"file": "pack.json", "name": "A"})", "(textures[0].file): ", nullptr},
      {"a DXT picture of odd sides", R"({"file": "odd.png", "name": "A", "format": "DXT5"})",
       "(textures[0].file): A DXT5 texture's width and height are multiples of 4", nullptr},
      {"no file", R"({"name": "A"})", "(textures[0]): the field \"file\" is missing", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = ShortFolder(
        folder, "{\"pack\": {\"identifier\": \"NEW\", \"hash\": \"0x00000001\"},\n\"textures\": [\n" +
                    c.entry + "\n]}");
    WritePicture(dir / "odd.png", 6, 6);
    try {
      BuildPackFromFolder(dir, {},
                          {c.templ != nullptr ? c.templ : &templ.File(), Text::Verbatim("template.bin")});
      ADD_FAILURE() << "packed";
    } catch (const JsonFileError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("pack.json, line 3, column ", 0), 0u) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }

  // The pack's own fields, two entries of one name, and the form that does
  // not go with the template given or missing.
  const struct {
    const char* name;
    std::string json;
    std::string expected;
    bool withTemplate;
  } whole[] = {
      {"identifier too long",
       R"({"pack": {"identifier": "AN_IDENTIFIER_OF_28_LETTERS_"}, "textures": [{"file": "a.png", "name": "A"}]})",
       "(pack.identifier): " + msg::PackFieldTooLong(msg::PackField::kIdentifier, 27), true},
      {"no identifier", R"({"pack": {"identifier": ""}, "textures": [{"file": "a.png", "name": "A"}]})",
       "(pack.identifier): " + msg::NewPackIdentifierEmpty(), true},
      {"a name twice",
       R"({"pack": {"identifier": "N"}, "textures": [{"file": "a.png", "name": "A"}, {"file": "b.png", "name": "a"}]})",
       "(textures[1].name): " + msg::EntryNameTaken("a", 0), true},
      {"no texture", R"({"pack": {"identifier": "N"}, "textures": []})",
       "(textures): " + English(msg::kPackJsonNoTextures), true},
      {"no template", R"({"pack": {"identifier": "N"}, "textures": [{"file": "a.png", "name": "A"}]})",
       "pack.json, line 1, column 1: " + msg::ShortPackJsonNeedsTemplate(), false},
  };
  for (const auto& c : whole) {
    SCOPED_TRACE(c.name);
    const auto dir = ShortFolder(folder, c.json);
    try {
      BuildPackFromFolder(
          dir, {},
          c.withTemplate ? PackTemplate{&templ.File(), Text::Verbatim("template.bin")} : PackTemplate{});
      ADD_FAILURE() << "packed";
    } catch (const JsonFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }

  // A full pack.json names every value itself: a template is refused at its
  // layout.
  ASSERT_NO_THROW(UnpackPack(templ.session, folder / "full", ExportKind::kDds));
  try {
    BuildPackFromFolder(folder / "full", {}, {&templ.File(), Text::Verbatim("template.bin")});
    ADD_FAILURE() << "packed";
  } catch (const JsonFileError& error) {
    EXPECT_NE(std::string(error.what()).find("(layout): " + msg::FullPackJsonWithTemplate()),
              std::string::npos)
        << error.what();
  }
}

// A new pack in a session: empty until a texture is added, refused by a
// save while it is, saved once it holds one; its textures take their values
// from the template, not from each other.
TEST(NewPack, StartsEmptyAndSavesOnceItHoldsATexture) {
  TempFolder folder;
  OpenedPack templ(ConfirmingTemplate(), folder, "template.bin");
  WritePicture(folder / "a.png", 32, 32);
  test_support::FakeReporter reporter;
  Session session(reporter);
  EXPECT_EQ(
      session.StartNewPack(templ.session.SharedFile(), Text::Verbatim("template.bin"), {"", std::nullopt})
          .message,
      msg::NewPackIdentifierEmpty());
  const CommandResult started = session.StartNewPack(templ.session.SharedFile(),
                                                     Text::Verbatim("template.bin"), {"MINE", std::nullopt});
  ASSERT_TRUE(started.Done());
  EXPECT_EQ(started.note, msg::NewPackHashOfIdentifier("MINE", NameHash("MINE")));
  EXPECT_TRUE(session.IsNewPack());
  EXPECT_EQ(session.Caption(),
            "Quillet - [" + msg::NewPackTitle("MINE", Text::Verbatim("template.bin")) + "]");
  EXPECT_EQ(session.FileTitle(), "MINE.bin");
  EXPECT_FALSE(session.AnyChanged());
  EXPECT_EQ(session.SaveFile(folder / "empty.bin").message, msg::EmptyPackNotSaved());
  EXPECT_EQ(session.Save().outcome, Outcome::kCancelled);
  EXPECT_FALSE(std::filesystem::exists(folder / "empty.bin"));

  AddOptions dxt1;
  dxt1.format = codes::kFormatDxt1;
  ASSERT_TRUE(session.AddTexture(folder / "a.png", {"FIRST", std::nullopt}, dxt1).Done());
  EXPECT_EQ(static_cast<std::uint32_t>(session.CurrentFile()->GetTexture(0).Hash), NameHash("FIRST"));
  EXPECT_TRUE(session.AnyChanged());
  ASSERT_TRUE(session.SaveFile(folder / "new.bin").Done());
  EXPECT_FALSE(session.IsNewPack());
  EXPECT_EQ(session.Caption(), "Quillet - [new.bin]");
  // Still made like the template: an A8R8G8B8 texture copies ARGB_FLAT's values.
  AddOptions argb;
  argb.format = codes::kFormatA8R8G8B8;
  ASSERT_TRUE(session.AddTexture(folder / "a.png", {"SECOND", std::nullopt}, argb).Done());
  EXPECT_EQ(session.CurrentFile()->GetTexture(1).TexF1,
            templ.Texture(*TextureNamed(templ.File(), "ARGB_FLAT")).TexF1);
  // Opening another pack ends it.
  ASSERT_TRUE(session.OpenFile(folder / "new.bin").Done());
  EXPECT_EQ(session.TemplatePack(), nullptr);
}

// Every layout as the template, its odd textures too: a new texture made
// like each texture of a template that keeps texture headers saves, opens
// again and exports; one that keeps none is refused as a template.
TEST(NewPack, EveryLayoutServesAsTheTemplate) {
  for (const test_support::TablePack& table : test_support::TestPackTable()) {
    SCOPED_TRACE(table.name);
    TempFolder folder;
    OpenedPack templ(table.layout, folder, "template.bin");
    const CTpkFile& t = templ.File();
    const std::filesystem::path dir = folder / "short";
    std::filesystem::create_directories(dir);
    Json textures = Json::array();
    for (std::int32_t i = 0; i < t.TextureCount(); ++i) {
      const CTpkTexture& like = t.GetTexture(i);
      if (like.FmtFormatUnknown || !PlatformTakesFormat(t.FileInfo.Platform, like.FmtFormat)) continue;
      const std::string file = std::to_string(i) + ".png";
      WritePicture(dir / file, 16, 8);
      textures.push_back({{"file", file},
                          {"name", "NEW_" + std::to_string(i)},
                          {"hash", HashText(0x7000u + static_cast<std::uint32_t>(i))},
                          {"like", std::to_string(i)}});
    }
    WriteText(
        dir / "pack.json",
        Json{{"pack", {{"identifier", "NEW"}, {"hash", "0x00000077"}}}, {"textures", textures}}.dump(2));
    if (!t.KeepsTextureHeaders()) {
      EXPECT_THROW(BuildPackFromFolder(dir, {}, {&t, Text::Verbatim("template.bin")}), PackFolderError);
      continue;
    }
    BuiltPack built;
    ASSERT_NO_THROW(built = BuildPackFromFolder(dir, {}, {&t, Text::Verbatim("template.bin")}));
    test_support::FakeReporter reporter;
    Session session(reporter);
    session.OpenBuilt(std::move(built.file), folder / "new.bin");
    const CommandResult saved = session.SaveFile(folder / "new.bin");
    ASSERT_TRUE(saved.Done()) << saved.message;
    OpenedPack reopened(folder / "new.bin");
    EXPECT_EQ(reopened.File().TextureCount(), static_cast<std::int32_t>(textures.size()));
    std::filesystem::create_directories(folder / "exported");
    EXPECT_EQ(reopened.session.ExportAll(folder / "exported", ExportKind::kPng).outcome, Outcome::kDone);
    EXPECT_EQ(reopened.session.ExportAll(folder / "exported", ExportKind::kDds).outcome, Outcome::kDone);
  }
}

TEST(TextureNameFromFile, IsMadeAValidNameAndSaysHow) {
  const struct {
    std::string stem;
    std::set<std::string> taken;
    NameFromFile expected;
  } cases[] = {
      {"SKY", {}, {"SKY", false, false, false}},
      {"caf\xC3\xA9 sign", {}, {"caf\xC3\xA9 sign", false, false, false}},
      {"\xE6\x97\xA5 tab\tx", {}, {"_ tab_x", true, false, false}},
      {"A_NAME_MUCH_LONGER_THAN_A_FIELD", {}, {"A_NAME_MUCH_LONGER_THAN", false, true, false}},
      {"sky", {"sky", "sky_2"}, {"sky_3", false, false, true}},
      {"A_NAME_OF_TWENTY_THREE", {"a_name_of_twenty_three"}, {"A_NAME_OF_TWENTY_THRE_2", false, false, true}},
      {"", {}, {"TEXTURE", false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stem);
    const NameFromFile made = TextureNameFromFile(c.stem, c.taken);
    EXPECT_EQ(std::tie(made.name, made.replaced, made.cut, made.numbered),
              std::tie(c.expected.name, c.expected.replaced, c.expected.cut, c.expected.numbered));
    EXPECT_FALSE(CheckTextureName(made.name).has_value()) << made.name;
  }
}

}  // namespace
}  // namespace quillet
