// Properties that hold on every kind of test pack, odd textures included:
// a folder unpacked and packed again gives the file a save writes; a texture
// duplicated or copied exports as its source does; a mod applied gives the
// changed pack's textures, and applied twice changes nothing.
#include <gtest/gtest.h>

#include <system_error>

#include "commands/compare/pack_compare.h"
#include "commands/folder/pack_folder.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "session_test_util.h"
#include "test_image_files.h"
#include "test_pack_table.h"

namespace quillet {
namespace {

using test_support::OpenedPack;
using test_support::PictureFor;
using test_support::TablePack;
using test_support::TempFolder;

std::string TableName(const ::testing::TestParamInfo<TablePack>& info) { return info.param.name; }

// What exporting texture `index` as a DDS file (or a picture) gives: the
// file's bytes, or nothing where the export is refused.
std::optional<ByteArray> Exported(Session& session, std::int32_t index, const TempFolder& folder,
                                  ExportKind kind = ExportKind::kDds) {
  const auto path = folder / "export";
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  if (!session.ExportTexture(index, path, kind).Done()) return std::nullopt;
  return ReadFileBytes(path);
}

std::optional<std::int32_t> Named(const CTpkFile& pack, const std::string& name) {
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    if (pack.GetTexture(i).TexName == name) return i;
  }
  return std::nullopt;
}

// The same bytes; where they differ, the textures that differ are named.
void ExpectSameFile(const std::filesystem::path& found, const std::filesystem::path& expected) {
  if (ReadFileBytes(found) == ReadFileBytes(expected)) return;
  ADD_FAILURE() << found.filename() << " differs from " << expected.filename();
  OpenedPack a(expected);
  OpenedPack b(found);
  for (const TextureDifference& d : ComparePacks(a.File(), b.File()).textures) {
    std::string fields;
    for (const std::string& field : d.fields) fields += " " + field;
    ADD_FAILURE() << d.name << ":" << fields << (d.pixelsDiffer ? " pixels differ" : "");
  }
}

class PackProperties : public ::testing::TestWithParam<TablePack> {};

// As DDS files and as pictures: a picture that shows what its texture's
// block shows keeps the block. (Of a plain pack only the DDS files hold all
// the data; its pictures are converted again.)
TEST_P(PackProperties, UnpackedThenPackedIsTheFileSaveWrites) {
  for (const ExportKind kind : {ExportKind::kDds, ExportKind::kPng}) {
    SCOPED_TRACE(kind == ExportKind::kDds ? "DDS files" : "pictures");
    if (kind == ExportKind::kPng && GetParam().layout.storage == test_support::Storage::kPlain) continue;
    TempFolder folder;
    OpenedPack pack(GetParam().layout, folder);
    ASSERT_EQ(pack.session.SaveFile(folder / "saved.bin").outcome, Outcome::kDone);
    ASSERT_NO_THROW(UnpackPack(pack.session, folder / "unpacked", kind));
    const auto out = folder / "packed.bin";
    try {
      BuiltPack built = BuildPackFromFolder(folder / "unpacked", {});
      test_support::FakeReporter reporter;
      Session packed(reporter);
      packed.OpenBuilt(std::move(built.file), out);
      const CommandResult saved = packed.SaveFile(out);
      ASSERT_TRUE(saved.Done()) << saved.message;
    } catch (const std::exception& error) {
      ADD_FAILURE() << "refused: " << error.what();
      EXPECT_FALSE(std::filesystem::exists(out));
      continue;
    }
    ExpectSameFile(out, folder / "saved.bin");
  }
}

TEST_P(PackProperties, DuplicatesExportAsTheirSources) {
  TempFolder folder;
  OpenedPack pack(GetParam().layout, folder);
  const std::int32_t count = pack.File().TextureCount();
  const bool keepsHeaders = pack.File().KeepsTextureHeaders();
  for (std::int32_t i = 0; i < count; ++i) {
    const CommandResult duplicated = pack.session.DuplicateTexture(
        i, {"DUPLICATE_" + std::to_string(i), 0x0D000000u + static_cast<std::uint32_t>(i)});
    EXPECT_EQ(duplicated.Done(), keepsHeaders) << i << ": " << duplicated.message;
  }
  if (!keepsHeaders) return;
  ASSERT_EQ(pack.session.SaveFile(folder / "duplicated.bin").outcome, Outcome::kDone);
  OpenedPack saved(folder / "duplicated.bin");
  for (std::int32_t i = 0; i < count; ++i) {
    SCOPED_TRACE(saved.Texture(i).TexName);
    EXPECT_EQ(Exported(saved.session, count + i, folder), Exported(saved.session, i, folder));
  }
}

// From each pack into every pack of its platform, replacing the textures of
// the same hashes: each shows what it showed in its own pack, and between
// packs of one kind (plain, or compressed) exports the same DDS file. (A
// plain pack holds the data length of pixels, a block may hold more.)
TEST_P(PackProperties, CopiesExportAsTheirSources) {
  const TablePack& from = GetParam();
  for (const TablePack& into : test_support::TestPackTable()) {
    if (into.layout.platform != from.layout.platform) continue;
    SCOPED_TRACE("into " + into.name);
    TempFolder folder;
    OpenedPack source(from.layout, folder, "from.bin");
    OpenedPack target(into.layout, folder, "into.bin");
    std::vector<std::int32_t> all;
    for (std::int32_t i = 0; i < source.File().TextureCount(); ++i) all.push_back(i);
    const CommandResult copied = target.session.CopyTextures(source.File(), all, true);
    if (!target.File().KeepsTextureHeaders() || !source.File().KeepsTextureHeaders()) {
      EXPECT_EQ(copied.outcome, Outcome::kRefused);
      continue;
    }
    ASSERT_TRUE(copied.Done()) << copied.message;
    const CommandResult written = target.session.SaveFile(folder / "copied.bin");
    if (!written.Done()) {
      // Half a level of Xbox P8 data: a block's swizzled bytes, which no row
      // order gives back, have no place in a plain pack, which keeps rows;
      // a plain pack's rows, which the swizzle does not carry whole, none in
      // a block. Refused with nothing written.
      const bool intoRows = into.layout.storage == test_support::Storage::kPlain;
      EXPECT_NE(intoRows, from.layout.storage == test_support::Storage::kPlain);
      const std::string name = "P8_HALF_A_LEVEL";
      const std::string refusal = English(intoRows ? msg::SaveTextureSwizzleChangesData(0, name)
                                                   : msg::SaveTextureSwizzleDropsPixels(0, name));
      // The text after "texture 0".
      EXPECT_NE(written.message.English().find(refusal.substr(9)), std::string::npos) << written.message;
      EXPECT_FALSE(std::filesystem::exists(folder / "copied.bin"));
      continue;
    }
    OpenedPack saved(folder / "copied.bin");
    for (std::int32_t i = 0; i < source.File().TextureCount(); ++i) {
      const CTpkTexture& texture = source.Texture(i);
      SCOPED_TRACE(texture.TexName);
      std::optional<std::int32_t> there;
      for (std::int32_t j = 0; j < saved.File().TextureCount(); ++j) {
        if (saved.Texture(j).Hash == texture.Hash) there = j;
      }
      ASSERT_TRUE(there);
      EXPECT_EQ(Exported(saved.session, *there, folder, ExportKind::kPng),
                Exported(source.session, i, folder, ExportKind::kPng));
      if (source.File().CompressedData == saved.File().CompressedData) {
        EXPECT_EQ(Exported(saved.session, *there, folder), Exported(source.session, i, folder));
      }
      // And the saved pack holds what the pack that was saved held.
      const DecodedTexture held = target.session.Decode(*there);
      const DecodedTexture reopened = saved.session.Decode(*there);
      ASSERT_EQ(held.texture != nullptr, reopened.texture != nullptr);
      if (held.texture) {
        EXPECT_EQ(reopened.texture->GetData(true), held.texture->GetData(true));
        EXPECT_EQ(reopened.texture->GetPalette(), held.texture->GetPalette());
      }
    }
  }
}

// Pictures into a texture of odd length, one with a palette gap and a DXT
// texture; a texture added, one removed and one renamed.
TEST_P(PackProperties, ModsApplyAsMadeAndOnce) {
  TempFolder folder;
  OpenedPack opened(GetParam().layout, folder);
  if (!opened.File().KeepsTextureHeaders()) return;  // nothing of it can be named
  const auto original = opened.path;
  const auto changed = folder / "changed.bin";
  {
    OpenedPack pack(original);
    const CTpkFile& file = pack.File();
    int seed = 0;
    for (const char* name : {"P8_ODD_LENGTH", "P8_PALETTE_GAP", "DXT1_TAIL", "SIGN_P8_FLAT", "DXT3"}) {
      const auto index = Named(file, name);
      if (!index) continue;
      const CommandResult imported =
          pack.session.ImportFile(*index, PictureFor(folder, file.GetTexture(*index), ++seed), {});
      ASSERT_TRUE(imported.Done()) << name << ": " << imported.message;
    }
    ASSERT_TRUE(pack.session.RenameTexture(1, {"RENAMED", 0x0BADF00Du}).Done());
    ASSERT_TRUE(pack.session.RemoveTextures({3}).Done());
    AddOptions add;
    add.like = *Named(file, "P8_ODD_LENGTH");
    const CommandResult added = pack.session.AddTexture(PictureFor(folder, file.GetTexture(*add.like), 9),
                                                        {"ADDED_P8", 0x00ADD00Du}, add);
    ASSERT_TRUE(added.Done()) << added.message;
    ASSERT_TRUE(pack.session.MoveTexture(file.TextureCount() - 1, 2).Done());
    ASSERT_EQ(pack.session.SaveFile(changed).outcome, Outcome::kDone);
  }
  OpenedPack a(original);
  OpenedPack b(changed);
  const MadeMod made = MakeMod(a.session, b.session, {"mod", "tester", "", "pack.bin"});
  WriteModFolder(made.mod, folder / "mod");
  const Mod mod = ReadModFolder(folder / "mod");

  OpenedPack pack(original);
  const CommandResult ran = pack.session.RunModPlan(PlanApply(pack.session, mod), false);
  ASSERT_TRUE(ran.Done()) << ran.message;
  ASSERT_EQ(pack.session.SaveFile(folder / "applied.bin").outcome, Outcome::kDone);
  OpenedPack applied(folder / "applied.bin");
  const PackComparison comparison = ComparePacks(b.File(), applied.File());
  for (const TextureDifference& d : comparison.textures) {
    std::string fields;
    for (const std::string& field : d.fields) fields += " " + field;
    ADD_FAILURE() << d.name << " differs (" << static_cast<int>(d.kind) << "):" << fields
                  << (d.pixelsDiffer ? " pixels differ" : "");
  }

  const ModPlan again = PlanApply(applied.session, mod);
  for (const ModStep& step : again.steps) EXPECT_EQ(step.state, ModStep::State::kDone) << step.line;
  ASSERT_TRUE(applied.session.RunModPlan(again, false).Done());
  ASSERT_EQ(applied.session.SaveFile(folder / "twice.bin").outcome, Outcome::kDone);
  ExpectSameFile(folder / "twice.bin", folder / "applied.bin");
}

INSTANTIATE_TEST_SUITE_P(Table, PackProperties, ::testing::ValuesIn(test_support::TestPackTable()),
                         TableName);

}  // namespace
}  // namespace quillet
