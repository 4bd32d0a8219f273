// Adding, duplicating, copying, renaming, removing and moving textures, the
// pack's own fields, and undoing and redoing every change of a pack.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "commands/textures/image_import.h"
#include "common/file_io.h"
#include "pack/pack_codes.h"
#include "pack/texture_names.h"
#include "pack/tpk_loader.h"
#include "sample_packs.h"
#include "session_test_util.h"
#include "test_image_files.h"

namespace quillet {
namespace {

using test_support::BlockKind;
using test_support::kPlatformPc4;
using test_support::kPlatformPc5;
using test_support::kPlatformXbox;
using test_support::OpenedPack;
using test_support::PngColour;
using test_support::Storage;
using test_support::TempFolder;

using test_support::PackKind;
using test_support::PackKindName;

// In pack order, so that a place in the list is the texture's index.
std::vector<std::string> Names(const CTpkFile& pack) {
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) names.push_back(pack.GetTexture(i).TexName);
  return names;
}

// What the file holds of a texture: its block, or its pixels and palette.
ByteArray Stored(const CTpkFile& pack, const CTpkTexture& texture) {
  // Comparing the block itself also catches a texture that was needlessly compressed again, which
  // equal pixels would hide.
  if (pack.CompressedData) return texture.GetCmpData();
  ByteArray bytes = texture.GetData(true);
  const ByteArray palette = texture.GetPalette();
  bytes.insert(bytes.end(), palette.begin(), palette.end());
  return bytes;
}

// Keyed by name because indexes shift when textures are removed or moved. Two textures of one name
// would fall into a single entry.
std::map<std::string, ByteArray> StoredByName(const CTpkFile& pack) {
  std::map<std::string, ByteArray> stored;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    stored[pack.GetTexture(i).TexName] = Stored(pack, pack.GetTexture(i));
  }
  return stored;
}

// A picture that every format holds exactly: few colours in 4 x 4 squares.
std::filesystem::path WritePicture(const TempFolder& folder, const std::string& name, int width, int height) {
  RgbaImage picture = test_support::FewColours(width, height, 4);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      // Each pixel takes the colour of the top left corner of its square. At width 16, pixel (6,
      // 5) reads from (4, 4), which is offset 4 * (4 * 16 + 4) = 272. A corner maps to itself, so
      // working in place never reads a colour that was already replaced.
      const std::size_t from = 4 * static_cast<std::size_t>((y / 4 * 4) * width + x / 4 * 4);
      std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                  picture.rgba.begin() + 4 * (static_cast<std::ptrdiff_t>(y) * width + x));
    }
  }
  const auto path = folder / name;
  WriteOutputFile(path, test_support::Png(picture, PngColour::kRgb));
  return path;
}

// The sample pack of the same platform in the other layout (or in the same),
// its textures renamed and given other hashes, so that they can join the
// first.
test_support::PackLayout OtherPack(const PackKind& param, bool sameLayout = false) {
  const bool plain = param.storage == Storage::kPlain;
  test_support::PackLayout layout =
      sameLayout ? test_support::SamplePack(param.platform, param.storage, param.block)
                 : test_support::SamplePack(param.platform, plain ? Storage::kCompressed : Storage::kPlain,
                                            BlockKind::kLz);
  for (auto& texture : layout.textures) {
    texture.name = "O_" + texture.name.substr(0, 21);
    texture.hash ^= 0x5A5A0000u;
  }
  return layout;
}

class EditedPack : public ::testing::TestWithParam<PackKind> {};

// Each command changes the list as it says; the saved pack reopens with that
// list, and the textures it did not touch keep their blocks or data byte for
// byte.
TEST_P(EditedPack, EachEditSavesAndReopens) {
  const PackKind param = GetParam();
  const bool xbox = param.platform == codes::kPlatformXbox;
  TempFolder folder;
  const auto picture = WritePicture(folder, "new.png", 16, 8);
  OpenedPack other(OtherPack(param), folder, "other.bin");
  OpenedPack alike(OtherPack(param, true), folder, "alike.bin");

  struct Case {
    const char* name;
    std::function<CommandResult(Session&)> edit;
    std::function<void(std::vector<std::string>&)> expected;
  };
  const Case cases[] = {
      {"add",
       [&](Session& s) {
         AddOptions options;
         options.format = xbox ? codes::kFormatP8 : codes::kFormatA8R8G8B8;
         return s.AddTexture(picture, {"NEW_DECAL", 0x0000ABCDu}, options);
       },
       [](auto& names) { names.push_back("NEW_DECAL"); }},
      {"duplicate",
       [](Session& s) {
         return s.DuplicateTexture(1, {"SECOND", 0x12345678u});
       },
       [](auto& names) { names.push_back("SECOND"); }},
      {"copy from the other layout",
       [&](Session& s) {
         return s.CopyTextures(other.File(), {0, 2}, false);
       },
       [&](auto& names) {
         names.push_back(other.Texture(0).TexName);
         names.push_back(other.Texture(2).TexName);
       }},
      {"copy from the same layout", [&](Session& s) { return s.CopyTextures(alike.File(), {1}, false); },
       [&](auto& names) { names.push_back(alike.Texture(1).TexName); }},
      {"rename",
       [](Session& s) {
         return s.RenameTexture(0, {"RENAMED", 0x0BADF00Du});
       },
       [](auto& names) { names[0] = "RENAMED"; }},
      {"remove",
       [](Session& s) {
         return s.RemoveTextures({2, 0});
       },
       [](auto& names) {
         names.erase(names.begin() + 2);
         names.erase(names.begin());
       }},
      {"move", [](Session& s) { return s.MoveTexture(0, s.CurrentFile()->TextureCount() - 1); },
       [](auto& names) { std::rotate(names.begin(), names.begin() + 1, names.end()); }},
      {"pack fields",
       [](Session& s) {
         return s.SetPackInfo({"NEWID", "TRACKS\\NEW.BIN", 0xCAFEBABEu});
       },
       [](auto&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenedPack pack(test_support::SamplePack(param.platform, param.storage, param.block), folder);
    std::vector<std::string> expected = Names(pack.File());
    const std::map<std::string, ByteArray> before = StoredByName(pack.File());
    c.expected(expected);
    const CommandResult result = c.edit(pack.session);
    ASSERT_EQ(result.outcome, Outcome::kDone) << result.message;
    EXPECT_TRUE(pack.session.AnyChanged());
    EXPECT_EQ(Names(pack.File()), expected);
    ASSERT_EQ(pack.session.SaveFile(folder / "saved.bin").outcome, Outcome::kDone)
        << pack.reporter.MessageTexts()[0];
    EXPECT_FALSE(pack.session.AnyChanged());

    OpenedPack reopened(folder / "saved.bin");
    EXPECT_EQ(Names(reopened.File()), expected);
    for (const auto& [name, stored] : StoredByName(reopened.File())) {
      if (before.contains(name) && name != "RENAMED") {
        EXPECT_EQ(stored, before.at(name)) << name;
      }
    }
    if (std::string(c.name) == "add") {
      const DecodedTexture added = reopened.session.Decode(reopened.File().TextureCount() - 1);
      ASSERT_NE(added.texture, nullptr);
      EXPECT_EQ(static_cast<std::uint32_t>(added.texture->Hash), 0x0000ABCDu);
      CTpkTexture again = added.texture->WithPixels({}, {});
      bool unchanged = false;
      ImportUnlessShown(picture, again, added.texture.get(), {}, {}, unchanged);
      EXPECT_TRUE(unchanged) << "the texture shows the picture it was added from";
    }
    if (std::string(c.name).starts_with("copy")) {
      const bool sameLayout = std::string(c.name) == "copy from the same layout";
      const DecodedTexture copied = reopened.session.Decode(reopened.File().TextureCount() - 1);
      const DecodedTexture source = (sameLayout ? alike : other).session.Decode(sameLayout ? 1 : 2);
      // Its own data area, also in a block that ends with a copy of its header.
      const std::int32_t last = reopened.File().TextureCount() - 1;
      EXPECT_EQ(reopened.Texture(last).TexMemStart, pack.Texture(last).TexMemStart);
      EXPECT_NE(reopened.Texture(last).TexMemStart, source.texture->TexMemStart);
      ASSERT_NE(copied.texture, nullptr);
      EXPECT_EQ(copied.texture->GetData(false), source.texture->GetData(false));
      EXPECT_EQ(copied.texture->GetPalette(), source.texture->GetPalette());
      EXPECT_EQ(copied.texture->TexF1, source.texture->TexF1);
    }
    if (std::string(c.name) == "pack fields") {
      EXPECT_EQ(reopened.File().FileInfo.Identifier, "NEWID");
      EXPECT_EQ(reopened.File().FileInfo.FilePath, "TRACKS\\NEW.BIN");
      EXPECT_EQ(static_cast<std::uint32_t>(reopened.File().FileInfo.Hash), 0xCAFEBABEu);
    }
  }
}

// A snapshot of everything a save writes, to compare states before and after
// undo and redo.
struct PackState {
  // Equality goes member by member, so anything new that a save writes has to be added here, or an
  // undo that loses it would pass unnoticed.
  CTpkFileInfo info;
  std::vector<std::string> names;
  std::vector<
      std::tuple<TextureHeaderRecord, FormatRecord, std::int32_t, ByteArray, ByteArray, ByteArray, ByteArray>>
      textures;
  bool operator==(const PackState&) const = default;
};

PackState StateOf(const CTpkFile& pack) {
  PackState state{pack.FileInfo, Names(pack), {}};
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& t = pack.GetTexture(i);
    // A texture that is held decompressed counts as having no block. A step that swaps a block for
    // decoded data therefore shows as a change of state.
    state.textures.emplace_back(t.Header(), t.Format(), t.Hash, t.GetData(true), t.GetPalette(),
                                t.DataIsDecompressed ? ByteArray{} : t.GetCmpData(), t.GetAffixData());
  }
  return state;
}

// Every kind of step undone one by one gives back the state before it, back
// to the state as opened, which counts as unchanged; redone, each gives the
// state after it again.
TEST_P(EditedPack, UndoAndRedoGiveBackEachState) {
  const PackKind param = GetParam();
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(param.platform, param.storage, param.block), folder);
  OpenedPack other(OtherPack(param), folder, "other.bin");
  pack.session.KeepUndoSteps(std::int64_t{512} << 20);
  const auto picture = WritePicture(folder, "new.png", 8, 8);
  const std::int32_t p8 = [&] {
    for (std::int32_t i = 0; i < pack.File().TextureCount(); ++i) {
      if (pack.Texture(i).FmtFormat == codes::kFormatP8) return i;
    }
    return -1;
  }();
  ASSERT_GE(p8, 0);
  const auto importFolder = folder / "import";
  std::filesystem::create_directory(importFolder);

  const std::vector<std::function<CommandResult(Session&)>> steps = {
      [&](Session& s) { return s.FixPalette(p8); },
      [&](Session& s) { return s.ImportFile(p8, picture, {ResizeChoice::kScale}); },
      [&](Session& s) { return s.Revert(p8); },
      [&](Session& s) {
        AddOptions options;
        options.format = codes::kFormatDxt1;
        return s.AddTexture(picture, {"ADDED", 0x11111111u}, options);
      },
      [&](Session& s) {
        return s.DuplicateTexture(0, {"TWIN", 0x22222222u});
      },
      [&](Session& s) { return s.CopyTextures(other.File(), {1}, false); },
      [&](Session& s) {
        return s.RenameTexture(1, {"NEW_NAME", 0x33333333u});
      },
      [&](Session& s) {
        return s.RemoveTextures({0, 2});
      },
      [&](Session& s) { return s.MoveTexture(0, 3); },
      [&](Session& s) {
        return s.SetPackInfo({"OTHER", std::nullopt, std::nullopt});
      },
      [&](Session& s) {
        CommandResult result;
        std::filesystem::copy_file(picture, importFolder / (s.CurrentFile()->GetTexture(0).TexName + ".png"));
        const ImportAllReport report = s.ImportAll(importFolder, {ResizeChoice::kScale});
        if (report.imported != 1) result.outcome = Outcome::kFailed;
        return result;
      },
  };
  std::vector<PackState> states = {StateOf(pack.File())};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(steps[i](pack.session).outcome, Outcome::kDone);
    states.push_back(StateOf(pack.File()));
    ASSERT_NE(states.back(), states[states.size() - 2]);
  }
  EXPECT_EQ(pack.session.UndoName(), msg::kStepImportAll);
  for (std::size_t i = steps.size(); i > 0; --i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(pack.session.CanUndo());
    ASSERT_EQ(pack.session.Undo().outcome, Outcome::kDone);
    EXPECT_EQ(StateOf(pack.File()), states[i - 1]);
  }
  EXPECT_FALSE(pack.session.CanUndo());
  EXPECT_FALSE(pack.session.AnyChanged());
  EXPECT_EQ(pack.session.RedoName(), English(msg::StepFixPalette(pack.Texture(p8).TexName)));
  for (std::size_t i = 1; i <= steps.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(pack.session.Redo().outcome, Outcome::kDone);
    EXPECT_EQ(StateOf(pack.File()), states[i]);
  }
  EXPECT_TRUE(pack.session.AnyChanged());
  // What redo gave back saves and reopens as it was made.
  ASSERT_TRUE(pack.session.SaveFile(folder / "saved.bin").Done());
  OpenedPack reopened(folder / "saved.bin");
  EXPECT_EQ(Names(reopened.File()), states.back().names);
}

INSTANTIATE_TEST_SUITE_P(Packs, EditedPack, ::testing::ValuesIn(test_support::PackKindsWithHeaders()),
                         PackKindName);

// A pack whose textures' hashes are the hashes of their names.
test_support::PackLayout NameHashedPack() {
  // Three 8 x 8 textures whose names and hashes agree, so the tests below can leave out the hash
  // of a new name and have it worked out.
  test_support::PackLayout layout;
  for (const char* name : {"SKY", "ROAD", "SIGN"}) {
    layout.textures.push_back(
        test_support::MakeTexture(name, NameHash(name), test_support::PixelFormat::kDxt1, 8, 8));
  }
  return layout;
}

TEST(NewNames, HashOfTheNameOnlyWhereThePackConfirmsIt) {
  TempFolder folder;
  OpenedPack confirming(NameHashedPack(), folder, "hashed.bin");
  CommandResult renamed = confirming.session.RenameTexture(0, {"A", std::nullopt});
  EXPECT_EQ(renamed.outcome, Outcome::kDone);
  EXPECT_EQ(static_cast<std::uint32_t>(confirming.Texture(0).Hash), 0x00000020u);
  EXPECT_EQ(renamed.note, "A gets the hash 0x00000020, the hash of its name.");

  OpenedPack made_up(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  const std::int32_t hash = made_up.Texture(0).Hash;
  renamed = made_up.session.RenameTexture(0, {"A", std::nullopt});
  EXPECT_EQ(renamed.outcome, Outcome::kRefused);
  EXPECT_EQ(renamed.message, English(msg::HashNeeded("A")));
  EXPECT_EQ(made_up.Texture(0).Hash, hash);
  EXPECT_FALSE(made_up.session.AnyChanged());
}

TEST(NewNames, RefusedWhenTheFieldCannotHoldThemOrAnotherTextureHasThem) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  const struct {
    std::string name;
    std::string refusal;  // empty: taken
  } cases[] = {
      {std::string(23, 'N'), ""},
      {std::string(20, 'N') + "\xC3\xA9\xE2\x82\xAC\xC3\xBC", ""},  // é € ü: one byte each
      {std::string(24, 'N'), English(msg::NameTooLong(std::string(24, 'N')))},
      {"", English(msg::kNameEmpty)},
      {"CAR_\xCE\xA9", English(msg::NameNotWindows1252("CAR_\xCE\xA9"))},  // Greek omega
      {"road", English(msg::NameTaken("road", 1))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandResult result = pack.session.RenameTexture(0, {c.name, std::nullopt});
    EXPECT_EQ(result.outcome, c.refusal.empty() ? Outcome::kDone : Outcome::kRefused);
    if (!c.refusal.empty()) {
      EXPECT_EQ(result.message, c.refusal);
    }
  }
  // A texture keeps its own name, in another case too.
  EXPECT_TRUE(pack.session.RenameTexture(2, {"sign", std::nullopt}).Done());
}

TEST(NewNames, ASharedHashIsWarnedAbout) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  EXPECT_TRUE(pack.session.DuplicateTexture(0, {"SKY2", NameHash("ROAD")}).Done());
  EXPECT_EQ(pack.reporter.MessageTexts(),
            (std::vector<std::string>{English(msg::HashShared(NameHash("ROAD"), 1, "ROAD"))}));
}

// The values of unknown meaning come from a texture of the same format and
// size where there is one, silently; from another, with a warning.
TEST(AddTexture, CopiesTheUnknownValuesOfATemplate) {
  TempFolder folder;
  test_support::PackLayout layout = NameHashedPack();
  layout.textures.push_back(test_support::MakeTexture("BIG", 7, test_support::PixelFormat::kDxt1, 16, 8));
  OpenedPack pack(layout, folder);
  const auto picture = WritePicture(folder, "p.png", 16, 8);
  AddOptions options;
  options.format = codes::kFormatDxt1;
  const CommandResult added = pack.session.AddTexture(picture, {"NEW", 0x99u}, options);
  ASSERT_TRUE(added.Done());
  EXPECT_EQ(added.select, 4);
  EXPECT_TRUE(pack.reporter.messages.empty());
  // New, so changed; with nothing to revert to.
  EXPECT_TRUE(pack.session.IsChanged(4));
  EXPECT_FALSE(pack.session.CanRevert(4));
  EXPECT_EQ(pack.session.Revert(4).outcome, Outcome::kCancelled);
  const CTpkTexture& made = pack.Texture(4);
  const CTpkTexture& big = pack.Texture(3);
  EXPECT_EQ(std::tie(made.TexF1, made.TexF9, made.TexNull2, made.FmtD1, made.FmtNull4),
            std::tie(big.TexF1, big.TexF9, big.TexNull2, big.FmtD1, big.FmtNull4));
  EXPECT_EQ(made.TexLength, big.TexLength);
  EXPECT_EQ(made.TexPitchOrLinearSize, big.TexPitchOrLinearSize);
  EXPECT_GE(made.TexMemStart, big.TexMemStart + big.TexLength);

  options.like = 0;  // 8 x 8
  ASSERT_TRUE(pack.session.AddTexture(picture, {"LIKE_SKY", 0x98u}, options).Done());
  EXPECT_EQ(
      pack.reporter.MessageTexts(),
      (std::vector<std::string>{English(msg::TemplateDiffers("SKY", 0, msg::TemplateDifference::kSize))}));
  EXPECT_EQ(pack.Texture(5).TexF1, pack.Texture(0).TexF1);
}

TEST(AddTexture, RefusalsChangeNothing) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain), folder);
  const auto picture = WritePicture(folder, "p.png", 8, 8);
  WriteOutputFile(folder / "text.png", ByteArray{'h', 'i'});
  AddOptions argb;
  argb.format = codes::kFormatA8R8G8B8;  // no Xbox format record names it
  const struct {
    const char* name;
    std::function<CommandResult()> add;
  } cases[] = {
      {"a format the platform lacks",
       [&] {
         return pack.session.AddTexture(picture, {"N", 1u}, argb);
       }},
      {"not a picture",
       [&] {
         return pack.session.AddTexture(folder / "text.png", {"N", 1u}, {});
       }},
      {"no hash",
       [&] {
         return pack.session.AddTexture(picture, {"N", std::nullopt}, {});
       }},
  };
  const std::int32_t count = pack.File().TextureCount();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.add().outcome, Outcome::kRefused);
    EXPECT_EQ(pack.File().TextureCount(), count);
  }
  EXPECT_EQ(pack.session.AddTexture(folder / "missing.png", {"N", 1u}, {}).outcome, Outcome::kFailed);
  EXPECT_FALSE(pack.session.AnyChanged());
}

// A pack without texture headers keeps only hashes and data: a name or a new
// texture would not come back from its file.
TEST(NewNames, APackWithoutTextureHeadersTakesNone) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kHeaderless), folder);
  const auto picture = WritePicture(folder, "p.png", 8, 8);
  EXPECT_EQ(pack.session.RenameTexture(0, {"NEW", 1u}).message, msg::kNoTextureHeaders);
  EXPECT_EQ(pack.session.DuplicateTexture(0, {"NEW", 1u}).message, msg::kNoTextureHeaders);
  EXPECT_EQ(pack.session.AddTexture(picture, {"NEW", 1u}, {}).message, msg::kNoTextureHeaders);
  EXPECT_FALSE(pack.session.AnyChanged());
  EXPECT_TRUE(pack.session.MoveTexture(0, 1).Done());
}

// Where blocks end with a copy of the header, a rename needs the block
// decoded; one that does not decode leaves the texture as it was.
TEST(RenameTexture, ABlockThatDoesNotDecodeKeepsTheOldName) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc5, Storage::kAffix, BlockKind::kLz),
                  folder);
  pack.Texture(1).SetCmpData(ByteArray{'V', 'R', 'A', 'K', 1, 2, 3});
  const std::string name = pack.Texture(1).TexName;
  EXPECT_EQ(pack.session.RenameTexture(1, {"NEW", 1u}).outcome, Outcome::kFailed);
  EXPECT_EQ(pack.Texture(1).TexName, name);
  EXPECT_FALSE(pack.session.AnyChanged());
}

TEST(RemoveTextures, ThePackKeepsOne) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  // Refused as a whole: the command does not remove two of them and then stop at the last.
  EXPECT_EQ(pack.session.RemoveTextures({0, 1, 2}).message, msg::kLastTexture);
  EXPECT_EQ(pack.File().TextureCount(), 3);
}

TEST(CopyTextures, ANameOrHashTakenIsRefusedUnlessReplaced) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  test_support::PackLayout otherLayout = NameHashedPack();
  // Same name and hash as in the first pack but another pattern, so that the data comparison after
  // the replacement can tell the two apart.
  otherLayout.textures[1] =
      test_support::MakeTexture("ROAD", NameHash("ROAD"), test_support::PixelFormat::kDxt1, 8, 8, false,
                                test_support::Pattern::kGradient);
  OpenedPack other(otherLayout, folder, "other.bin");
  EXPECT_EQ(pack.session.CopyTextures(other.File(), {1}, false).outcome, Outcome::kRefused);
  EXPECT_FALSE(pack.session.AnyChanged());
  // The replacement takes the place of the texture it replaces, so the count stays at three and
  // only index 1 is marked as changed.
  const CommandResult replaced = pack.session.CopyTextures(other.File(), {1}, true);
  ASSERT_TRUE(replaced.Done());
  EXPECT_EQ(pack.File().TextureCount(), 3);
  EXPECT_EQ(pack.Texture(1).GetData(true), other.Texture(1).GetData(true));
  EXPECT_TRUE(pack.session.IsChanged(1));
  EXPECT_FALSE(pack.session.IsChanged(0));
}

// Above the limit the oldest steps go; the newest stays.
TEST(Undo, OldestStepsGoAboveTheLimit) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  pack.session.KeepUndoSteps(40);  // one 8 x 8 DXT1 texture's 32 bytes, not two
  ASSERT_TRUE(pack.session.RenameTexture(0, {"ONE", std::nullopt}).Done());
  ASSERT_TRUE(pack.session.RenameTexture(1, {"TWO", std::nullopt}).Done());
  EXPECT_EQ(pack.session.UndoName(), English(msg::StepRename("ROAD", "TWO")));
  ASSERT_TRUE(pack.session.Undo().Done());
  EXPECT_FALSE(pack.session.CanUndo());
  EXPECT_EQ(pack.session.RedoName(), English(msg::StepRename("ROAD", "TWO")));
  EXPECT_EQ(Names(pack.File()), (std::vector<std::string>{"ONE", "ROAD", "SIGN"}));
}

// A save is the new unchanged state: undoing past it marks what differs
// from the file now.
TEST(Undo, TheMarkFollowsTheSavedState) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  pack.session.KeepUndoSteps(std::int64_t{1} << 20);
  ASSERT_TRUE(pack.session.RenameTexture(0, {"ONE", std::nullopt}).Done());
  ASSERT_TRUE(pack.session.Save().Done());
  EXPECT_FALSE(pack.session.AnyChanged());
  // The file now holds ONE, so going back to SKY makes the texture differ from it, and redoing the
  // rename makes them equal again.
  ASSERT_TRUE(pack.session.Undo().Done());
  EXPECT_TRUE(pack.session.IsChanged(0));
  ASSERT_TRUE(pack.session.Redo().Done());
  EXPECT_FALSE(pack.session.AnyChanged());
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// A copy of several textures that fails at one of them copies none.
TEST(CopyTextures, AllOrNothing) {
  TempFolder folder;
  OpenedPack pack(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  pack.session.KeepUndoSteps(std::int64_t{1} << 20);
  test_support::PackLayout otherLayout =
      test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz);
  for (auto& texture : otherLayout.textures) {
    texture.name = "O_" + texture.name.substr(0, 21);
    texture.hash ^= 0x5A5A0000u;
  }
  OpenedPack other(otherLayout, folder, "other.bin");
  other.Texture(3).SetCmpData(ByteArray{'V', 'R', 'A', 'K', 1, 2, 3});  // does not decode
  const std::vector<std::string> before = Names(pack.File());
  const CommandResult copied = pack.session.CopyTextures(other.File(), {0, 1, 3}, false);
  EXPECT_EQ(copied.outcome, Outcome::kFailed);
  EXPECT_EQ(Names(pack.File()), before);
  EXPECT_FALSE(pack.session.AnyChanged());
  EXPECT_FALSE(pack.session.CanUndo());
}

// What exporting texture `index` as a DDS file gives, or nothing.
std::optional<ByteArray> ExportedDds(Session& session, std::int32_t index, const TempFolder& folder) {
  const auto path = folder / "export.dds";
  std::filesystem::remove(path);
  if (!session.ExportTexture(index, path, ExportKind::kDds).Done()) return std::nullopt;
  return ReadFileBytes(path);
}

// A P8 texture whose data length is no multiple of 4, duplicated, copied in
// and copied over itself, exports as it did: each new data area keeps its
// palette where its pixel data end, so that its block (kept, or made anew)
// still splits there. In a pack whose blocks carry the header copy the
// pixel data keep their length (683 bytes for 32 x 16 with its levels).
TEST(PackEditsData, P8TexturesOfOddLengthDuplicatedAndCopiedExportAsBefore) {
  for (const PackKind& c : test_support::PackKindsWithHeaders()) {
    if (c.storage == Storage::kPlain) continue;
    SCOPED_TRACE(test_support::SampleName(c.platform, c.storage, c.block));
    TempFolder folder;
    const test_support::PackLayout layout = test_support::SamplePack(c.platform, c.storage, c.block);
    OpenedPack pack(layout, folder);
    OpenedPack same(layout, folder, "same.bin");
    const std::int32_t p8 = c.platform == 3 ? 0 : 8;  // ROAD_P8 (1365 bytes), P8_RINGS (683 bytes)
    const std::int32_t count = pack.File().TextureCount();
    ASSERT_TRUE(pack.session.DuplicateTexture(p8, {"DUPLICATE", 0x13131313u}).Done());
    ASSERT_TRUE(pack.session.CopyTextures(same.File(), {p8}, true).Done());
    if (c.storage == Storage::kAffix) {
      EXPECT_EQ(pack.session.Decode(count).texture->DataView().size(), 683u);
    }
    ASSERT_EQ(pack.session.SaveFile(folder / "edited.bin").outcome, Outcome::kDone);
    OpenedPack edited(folder / "edited.bin");
    const auto source = ExportedDds(same.session, p8, folder);
    ASSERT_TRUE(source);
    EXPECT_EQ(ExportedDds(edited.session, count, folder), source);  // the duplicate
    EXPECT_EQ(ExportedDds(edited.session, p8, folder), source);     // copied over itself
  }
}

TEST(CopyTextures, NamesAndHashesStayOneTexturesEach) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  test_support::PackLayout otherLayout = NameHashedPack();
  for (auto& texture : otherLayout.textures) {
    texture.name = "O_" + texture.name;
    texture.hash = NameHash(texture.name);
  }
  otherLayout.textures[2].hash = otherLayout.textures[1].hash;  // two textures of one hash
  OpenedPack other(otherLayout, folder, "other.bin");
  const struct {
    const char* name;
    std::vector<std::int32_t> indexes;
    bool replace;
    std::string refusal;
  } cases[] = {
      {"the same texture twice", {0, 0}, false, English(msg::CopiedTwice("O_SKY", 0))},
      {"two of one hash", {1, 2}, false, English(msg::CopiesClash("O_ROAD", 1, "O_SIGN", 2))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandResult copied = pack.session.CopyTextures(other.File(), c.indexes, c.replace);
    EXPECT_EQ(copied.outcome, Outcome::kRefused);
    EXPECT_EQ(copied.message, c.refusal);
    EXPECT_FALSE(pack.session.AnyChanged());
  }
  // A copy of ROAD's hash and SKY's name would replace ROAD and leave two
  // textures named SKY.
  test_support::PackLayout mixed = NameHashedPack();
  mixed.textures[0].hash = NameHash("ROAD");
  OpenedPack mixedPack(mixed, folder, "mixed.bin");
  EXPECT_EQ(pack.session.CopyTextures(mixedPack.File(), {0}, true).message,
            English(msg::CopyReplacesTwo("SKY", 1, 0)));
  EXPECT_FALSE(pack.session.AnyChanged());
}

// The top level of a DXT texture is whole 4 x 4 blocks: a picture of other
// sides is refused, naming the nearest sizes, or scaled to the nearest.
TEST(AddTexture, DxtSidesAreMultiplesOf4) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  const auto picture = WritePicture(folder, "p.png", 100, 50);
  AddOptions options;
  options.format = codes::kFormatDxt1;
  options.import.resizeHint = "(--resize)";
  const CommandResult refused = pack.session.AddTexture(picture, {"ODD", 0x99u}, options);
  EXPECT_EQ(refused.outcome, Outcome::kRefused);
  EXPECT_EQ(refused.message,
            English(msg::DxtSidesNotMultiplesOf4("DXT1", 100, 50, {100, 48}, {100, 52}, {100, 52})) +
                " (--resize)");
  EXPECT_FALSE(pack.session.AnyChanged());

  options.import.resize = ResizeChoice::kScale;
  const CommandResult scaled = pack.session.AddTexture(picture, {"ODD", 0x99u}, options);
  ASSERT_TRUE(scaled.Done()) << scaled.message;
  EXPECT_EQ(pack.Texture(*scaled.select).TexWidth, 100);
  EXPECT_EQ(pack.Texture(*scaled.select).TexHeight, 52);
  options.format = codes::kFormatA8R8G8B8;  // single pixels: any size
  options.import.resize = ResizeChoice::kRefuse;
  EXPECT_TRUE(pack.session.AddTexture(picture, {"ODD_ARGB", 0x98u}, options).Done());
}

TEST(NewNames, AControlCharacterIsRefused) {
  TempFolder folder;
  OpenedPack pack(NameHashedPack(), folder);
  EXPECT_EQ(pack.session.RenameTexture(0, {"SKY\tBLUE", 1u}).message, msg::kNameControlCharacter);
  EXPECT_EQ(pack.session.DuplicateTexture(0, {"SKY\n", 1u}).message, msg::kNameControlCharacter);
  EXPECT_FALSE(pack.session.AnyChanged());
}

// A texture of a format Quillet does not know is marked so when it is copied
// in, as the pack's own are when it is opened: it is not decoded as another.
TEST(CopyTextures, ATextureOfUnknownFormatStaysMarked) {
  TempFolder folder;
  test_support::PackLayout layout = NameHashedPack();
  layout.storage = Storage::kCompressed;
  layout.textures[1].formatCode = 0x72325458;
  const auto source = LoadPackBytes(test_support::PackBytes(layout));  // as loaded, not opened
  ASSERT_TRUE(source);
  OpenedPack pack(NameHashedPack(), folder);
  ASSERT_TRUE(pack.session.CopyTextures(*source.file, {1}, true).Done());
  EXPECT_TRUE(pack.Texture(1).FmtFormatUnknown);
  EXPECT_EQ(pack.session.Decode(1).failure, msg::kPreviewUnknownFormat);
}

}  // namespace
}  // namespace quillet
