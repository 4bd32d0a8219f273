/*
 * Imports the image files of one folder into the textures of the open pack that their names stand
 * for. The files are listed and sorted first; each is then matched to a texture, compared with the
 * picture shown, and converted only if it differs. One step encloses the whole loop, and Add
 * records the result of a file both as a line and in a counter. A file that fails does not stop
 * the run, but a cancel by the user does, and what was imported until then stays.
 */
#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "commands/edit_messages.h"
#include "commands/image_import.h"
#include "commands/messages.h"
#include "commands/session.h"
#include "commands/session_step.h"
#include "commands/texture_lookup.h"
#include "common/file_io.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Lower case throughout, because IsImportable lowers a file's extension before it searches here.
constexpr std::string_view kExtensions[] = {".png", ".tga", ".bmp", ".jpg", ".jpeg", ".dds"};

// Changes only A to Z. The bytes of other characters in UTF-8 lie outside that range and pass
// through intact.
std::string LowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool IsImportable(const fs::path& file) {
  const std::string extension = LowerAscii(Utf8(file.extension()));
  return std::find(std::begin(kExtensions), std::end(kExtensions), extension) != std::end(kExtensions);
}

// The files of the folder that may hold textures, ordered by name.
std::vector<fs::path> ImportableFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // Subfolders are not entered. The increment sets `error` anew, so an entry whose type cannot be
  // read is merely passed over, while a failure of the listing itself ends the loop and throws.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && IsImportable(it->path())) files.push_back(it->path());
  }
  if (error) throw FileError(FileFailure::kMakeFolder, folder);
  // Directory order is unspecified, and two files may match one texture: "SKY.png" is then handled
  // before "SKY.tga", and the later import prevails.
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().u8string() < b.filename().u8string();
  });
  return files;
}

// The texture a file name stands for: "NAME (HASH).ext" by its hash, else
// "NAME.ext" by the name, else "HASH.ext" (8 hexadecimal digits) by the hash.
TextureLookup MatchFileName(const CTpkFile& pack, const std::string& stem) {
  const auto open = stem.rfind(" (");
  // Needs at least one character between the brackets. For "SKY (FF)" the size is 8 and `open` is
  // 3, so the digits are substr(5, 2), "FF". If they are not hexadecimal, as in "SKY (old)", the
  // whole stem is looked up as a name.
  if (open != std::string::npos && stem.size() > open + 3 && stem.back() == ')') {
    const std::string digits = stem.substr(open + 2, stem.size() - open - 3);
    if (const auto hash = ParseHexDigits(digits)) return FindTextureByHash(pack, *hash, digits);
  }
  TextureLookup byName = FindTextureByName(pack, stem);
  // An ambiguous name is returned as it is, so that its refusal is reported and the stem is not
  // tried as a hash.
  if (byName.index || byName.ambiguous) return byName;
  if (stem.size() == 8) {
    if (const auto hash = ParseHexDigits(stem)) return FindTextureByHash(pack, *hash, stem);
  }
  return byName;
}

// Each file's conversion is a thousandth part of the progress over all files.
constexpr std::int64_t kStepsPerFile = 1000;

void Add(ImportAllReport& report, const std::string& file, ImportAllEntry::Result result,
         std::string_view text) {
  // Entries and counters are updated together here, so the four counters add up to the number of
  // entries.
  report.entries.push_back({file, result, msg::ImportAllLine(file, text)});
  switch (result) {
    case ImportAllEntry::Result::kImported:
      ++report.imported;
      break;
    case ImportAllEntry::Result::kUnchanged:
      ++report.unchanged;
      break;
    case ImportAllEntry::Result::kSkipped:
      ++report.skipped;
      break;
    case ImportAllEntry::Result::kRefused:
      ++report.refused;
      break;
  }
}

}  // namespace

ImportAllReport Session::ImportAll(const fs::path& folder, const ImportOptions& options) {
  ImportAllReport report;
  if (!currentFile_) return report;
  const std::vector<fs::path> files = ImportableFiles(folder);
  const auto count = static_cast<std::int64_t>(files.size());
  const StepScope step(*this, std::string(msg::kStepImportAll));
  for (std::int64_t i = 0; i < count && !report.cancelled; ++i) {
    const std::string name = Utf8(files[i].filename());
    reporter_.SetStatus(msg::ImportingFile(i + 1, count));
    reporter_.SetProgress(i * kStepsPerFile, count * kStepsPerFile);
    const TextureLookup match = MatchFileName(*currentFile_, Utf8(files[i].stem()));
    if (!match.index) {
      if (match.ambiguous) {
        Add(report, name, ImportAllEntry::Result::kRefused, std::string(msg::kRefusedPrefix) + match.refusal);
      } else {
        Add(report, name, ImportAllEntry::Result::kSkipped, msg::kSkippedNoTexture);
      }
      continue;
    }
    const std::int32_t index = *match.index;
    // A picture of exactly what the texture shows is not converted again
    // (a DXT texture would lose a little each time).
    if (const DecodedTexture shown = Decode(index);
        shown.texture && ShowsSamePicture(files[i], *shown.texture)) {
      Add(report, name, ImportAllEntry::Result::kUnchanged, msg::kUnchangedLine);
      continue;
    }
    CTpkTexture& texture = currentFile_->GetTexture(index);
    // Announced before decoding and import touch the texture, while its former state is still
    // there.
    WillChange(index);
    // Noted before EnsureDecompressed, because a failed import drops the decoded pixels only if
    // they were decoded here for its sake.
    const bool heldByBlock = currentFile_->CompressedData && !texture.DataIsDecompressed;
    if (heldByBlock && !EnsureDecompressed(texture)) {
      Add(report, name, ImportAllEntry::Result::kRefused,
          std::string(msg::kRefusedPrefix) + std::string(msg::kDecompressFailed));
      continue;
    }
    const ImportProgress progress{{}, [this, i, count](std::int64_t done, std::int64_t total) {
                                    // Without a known total there is nothing to divide by, so the
                                    // conversion just goes on. Otherwise, half of the third of 4
                                    // files reports 2000 + 500 of 4000.
                                    if (total <= 0) return true;
                                    reporter_.SetProgress(i * kStepsPerFile + done * kStepsPerFile / total,
                                                          count * kStepsPerFile);
                                    return !reporter_.CancelRequested();
                                  }};
    const ImportResult result = ImportFileIntoTexture(files[i], texture, options, progress);
    if (result.outcome == Outcome::kDone) {
      // A warning of the import (a P8 texture made opaque) goes with its line.
      Add(report, name, ImportAllEntry::Result::kImported,
          result.message.empty() ? std::string(msg::kImportedLine) : msg::ImportedWith(result.message));
    } else {
      if (heldByBlock) texture.RemoveDecompData();
      // The file the user stopped is one of those not tried, not a refusal.
      if (result.outcome == Outcome::kCancelled && reporter_.CancelRequested()) {
        report.cancelled = true;
        // Includes the file that was stopped: at i = 3 of 10 files, 7 were not tried.
        report.notTried = count - i;
      } else {
        Add(report, name, ImportAllEntry::Result::kRefused,
            std::string(msg::kRefusedPrefix) + result.message);
      }
    }
    CommandResult changes;
    HasChanged(index, changes);
    report.changed.insert(report.changed.end(), changes.changed.begin(), changes.changed.end());
  }
  // Reached after a cancel too, since the loop ends through its condition, so the progress and
  // status shown are cleared either way.
  reporter_.SetProgress(0, 0);
  reporter_.SetStatus({});
  return report;
}

}  // namespace quillet
