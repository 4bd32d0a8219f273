#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "commands/image_import.h"
#include "commands/session.h"
#include "commands/texture_lookup.h"
#include "common/file_io.h"
#include "common/messages.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtensions[] = {".png", ".tga", ".bmp", ".jpg", ".jpeg", ".dds"};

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
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && IsImportable(it->path())) files.push_back(it->path());
  }
  if (error) throw FileError(msg::FolderUnusable(DisplayPath(folder)));
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return a.filename().u8string() < b.filename().u8string();
  });
  return files;
}

// The texture a file name stands for: "NAME (HASH).ext" by its hash, else
// "NAME.ext" by the name, else "HASH.ext" (8 hexadecimal digits) by the hash.
TextureLookup MatchFileName(const CTpkFile& pack, const std::string& stem) {
  const auto open = stem.rfind(" (");
  if (open != std::string::npos && stem.size() > open + 3 && stem.back() == ')') {
    const std::string digits = stem.substr(open + 2, stem.size() - open - 3);
    if (const auto hash = ParseHexDigits(digits)) return FindTextureByHash(pack, *hash, digits);
  }
  TextureLookup byName = FindTextureByName(pack, stem);
  if (byName.index || byName.ambiguous) return byName;
  if (stem.size() == 8) {
    if (const auto hash = ParseHexDigits(stem)) return FindTextureByHash(pack, *hash, stem);
  }
  return byName;
}

// Passes everything on, except that the progress of one file's conversion
// becomes a part of the progress over all files.
class FileProgressReporter : public Reporter {
 public:
  FileProgressReporter(Reporter& outer, std::int64_t file, std::int64_t files)
      : outer_(outer), file_(file), files_(files) {}
  void ShowMessage(std::string_view text, Icon icon) override { outer_.ShowMessage(text, icon); }
  void SetStatus(std::string_view) override {}
  void SetProgress(std::int64_t done, std::int64_t total) override {
    if (total > 0) outer_.SetProgress(file_ * kSteps + done * kSteps / total, files_ * kSteps);
  }
  std::optional<fs::path> ChooseFileToOpen(const FileDialogRequest& request) override {
    return outer_.ChooseFileToOpen(request);
  }
  std::optional<fs::path> ChooseFileToSave(const FileDialogRequest& request) override {
    return outer_.ChooseFileToSave(request);
  }
  std::optional<fs::path> ChooseFolder(std::string_view prompt) override { return outer_.ChooseFolder(prompt); }
  bool AskYesNo(std::string_view question) override { return outer_.AskYesNo(question); }
  bool CancelRequested() override { return outer_.CancelRequested(); }

  static constexpr std::int64_t kSteps = 1000;

 private:
  Reporter& outer_;
  std::int64_t file_;
  std::int64_t files_;
};

void Add(ImportAllReport& report, const std::string& file, ImportAllEntry::Result result, std::string_view text) {
  report.entries.push_back({file, result, msg::ImportAllLine(file, text)});
  switch (result) {
    case ImportAllEntry::Result::kImported:
      ++report.imported;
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
  for (std::int64_t i = 0; i < count && !report.cancelled; ++i) {
    const std::string name = Utf8(files[i].filename());
    reporter_.SetStatus(msg::ImportingFile(i + 1, count));
    reporter_.SetProgress(i * FileProgressReporter::kSteps, count * FileProgressReporter::kSteps);
    const TextureLookup match = MatchFileName(*currentFile_, Utf8(files[i].stem()));
    if (!match.index) {
      if (match.ambiguous) {
        Add(report, name, ImportAllEntry::Result::kRefused, std::string(msg::kRefusedPrefix) + match.refusal);
      } else {
        Add(report, name, ImportAllEntry::Result::kSkipped, msg::kSkippedNoTexture);
      }
      continue;
    }
    CTpkTexture& texture = currentFile_->GetTexture(*match.index);
    if (!texture.DataIsDecompressed && !EnsureDecompressed(texture)) {
      Add(report, name, ImportAllEntry::Result::kRefused, std::string(msg::kRefusedPrefix) + std::string(msg::kDecompressFailed));
      continue;
    }
    FileProgressReporter fileReporter(reporter_, i, count);
    const ImportResult result = ImportFileIntoTexture(files[i], texture, options, fileReporter);
    if (result.outcome == Outcome::kDone) {
      Add(report, name, ImportAllEntry::Result::kImported, msg::kImportedLine);
    } else {
      if (result.outcome == Outcome::kCancelled && reporter_.CancelRequested()) report.cancelled = true;
      Add(report, name, ImportAllEntry::Result::kRefused, std::string(msg::kRefusedPrefix) + result.message);
    }
  }
  reporter_.SetProgress(0, 0);
  reporter_.SetStatus({});
  return report;
}

Outcome Session::ImportAllCommand() {
  if (!currentFile_) return Outcome::kCancelled;
  const auto folder = reporter_.ChooseFolder(msg::kSelectImportFolder);
  if (!folder) return Outcome::kCancelled;
  ImportAllReport report;
  try {
    report = ImportAll(*folder, {ResizeChoice::kRefuse, false});
  } catch (const FileError& error) {
    reporter_.ShowMessage(error.what(), Icon::Warning);
    return Outcome::kFailed;
  }
  std::string summary;
  for (const ImportAllEntry& entry : report.entries) summary += entry.line + '\n';
  summary += msg::ImportAllSummary(report.imported, report.skipped, report.refused);
  reporter_.ShowMessage(summary, Icon::Warning);
  return report.AllMatchedImported() ? Outcome::kDone : Outcome::kRefused;
}

}  // namespace quillet
