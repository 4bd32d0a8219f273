// The inputs that fuzzing and damaged packs found, kept in fuzz/regressions/,
// replayed against the save property: whatever loads and saves loads again
// with the same textures, and saving that again gives the same bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "common/le_reader.h"
#include "english_text.h"
#include "fuzz/save_reload_property.h"
#include "pack_test_util.h"
#include "temp_folder.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;
using Kind = fuzz::SaveReloadOutcome::Kind;

const fs::path kRegressions = QUILLET_FUZZ_REGRESSIONS;

// Every regression input of the targets that read packs.
std::vector<fs::path> PackInputs() {
  std::vector<fs::path> inputs;
  for (const char* target : {"fuzz_load_save", "fuzz_save_reload"}) {
    if (!fs::is_directory(kRegressions / target)) continue;
    for (const auto& entry : fs::directory_iterator(kRegressions / target)) {
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
  }
  return inputs;
}

TEST(FuzzRegressions, EveryPackInputKeepsTheSaveProperty) {
  const std::vector<fs::path> inputs = PackInputs();
  ASSERT_FALSE(inputs.empty()) << "no inputs in " << kRegressions.string();
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.filename().string());
    const fuzz::SaveReloadOutcome outcome =
        fuzz::CheckSaveReload(ReadFileBytes(input), std::numeric_limits<std::int32_t>::max());
    EXPECT_NE(outcome.kind, Kind::kBroken) << outcome.detail;
  }
}

// What each damaged pack that a save once made worse gives now: a pack that
// loads again with its textures, or a refusal that says why.
struct FindingCase {
  const char* file;  // in fuzz/regressions/
  Kind expected;
  std::int32_t textures;  // in the pack as loaded
  std::string refusal;    // why the writer refuses the save, for a refusal
};

const FindingCase kFindings[] = {
    // The data area ends in zero fill, which the writer once skipped with a
    // seek: the file ended before the length its root chunk announces.
    {"fuzz_load_save/xbox-save-short-tail.bin", Kind::kKept, 5, {}},
    {"fuzz_load_save/pc-save-short-tail.bin", Kind::kKept, 9, {}},
    // The info container has a damaged identifier; the loader finds the
    // textures inside it, the writer keeps only the containers it knows and
    // would write a pack without them.
    {"fuzz_load_save/pc-save-loses-textures.bin", Kind::kRefused, 3,
     English(msg::SaveReadBackDiffers(msg::ReadBackTextureCount(0, 3)))},
    // A compressed Xbox pack without texture header chunk: the writer ends
    // its info container at the compressed-info chunk, as for packs whose
    // blocks carry the headers, and would drop the format records.
    {"fuzz_save_reload/xbox-headers-in-blocks-loses-formats.bin", Kind::kRefused, 5,
     English(msg::SaveReadBackDiffers(msg::ReadBackTexture(0, msg::kReadBackFormat)))},
    // An Xbox P8 texture of 30066 x 29806 pixels with 85 bytes of data, in a
    // plain pack: the bytes that fall outside the data between the two pixel
    // orders were lost, so each save changed its pixels again (and then the
    // save was refused). The pack keeps the rows its file held.
    {"fuzz_save_reload/xbox-p8-short-data-changes-on-save.bin", Kind::kKept, 5, {}},
    // An Xbox P8 texture of 8 x 8 pixels with 179 bytes: the 94 bytes after
    // its levels once came back as zeros between the two pixel orders, so the
    // first save changed its pixels.
    {"fuzz_save_reload/xbox-p8-bytes-past-levels-change-on-save.bin", Kind::kKept, 5, {}},
    // A plain Xbox pack whose texture header chunk comes again after the
    // texture data: its values once replaced those the data had been read
    // by, so the save put the pixels elsewhere and the pack opened again
    // with others.
    {"fuzz_save_reload/xbox-headers-after-the-data-changed-pixels-on-save.bin", Kind::kKept, 5, {}},
};

TEST(FuzzRegressions, SaveFindingsLoadAgainWholeOrAreRefused) {
  for (const FindingCase& finding : kFindings) {
    SCOPED_TRACE(finding.file);
    const ByteArray input = ReadFileBytes(kRegressions / finding.file);
    const auto loaded = test_support::Load(input);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->TextureCount(), finding.textures);

    const fuzz::SaveReloadOutcome outcome =
        fuzz::CheckSaveReload(input, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(outcome.kind, finding.expected) << outcome.detail;
    if (finding.expected == Kind::kRefused) {
      ASSERT_TRUE(outcome.refusal);
      EXPECT_EQ(FailureText(*outcome.refusal), English(msg::SaveRefused(Text::Verbatim(finding.refusal))));
    }
  }
}

// The saved short-tail packs hold every byte their root chunk announces, on
// disk as in memory.
TEST(FuzzRegressions, SavedShortTailFilesHoldTheirWholeRootChunk) {
  test_support::TempFolder folder;
  for (const char* name : {"xbox-save-short-tail.bin", "pc-save-short-tail.bin"}) {
    SCOPED_TRACE(name);
    const auto loaded = test_support::Load(ReadFileBytes(kRegressions / "fuzz_load_save" / name));
    ASSERT_NE(loaded, nullptr);
    const ByteArray inMemory = test_support::Save(*loaded);
    const fs::path target = folder / name;
    SavePackFile(target, *loaded);
    const ByteArray onDisk = ReadFileBytes(target);
    EXPECT_EQ(onDisk, inMemory);
    ASSERT_GE(onDisk.size(), 8u);
    EXPECT_EQ(std::uint64_t{LoadLe32(onDisk.data() + 4)} + 8, onDisk.size());
  }
}

}  // namespace
}  // namespace quillet
