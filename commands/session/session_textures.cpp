#include <algorithm>

#include "commands/session/file_work_failure.h"
#include "commands/session/session.h"
#include "commands/session/session_step.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "commands/textures/export_file.h"
#include "common/file_io.h"
#include "pack/pack_codes.h"
#include "texture/bmp_export.h"

namespace quillet {
namespace {

// The file's bytes, with the warning for a DDS file of a format it does not
// know shown.
ByteArray ExportBytes(const CTpkTexture& texture, ExportKind kind, Reporter& reporter) {
  bool unknownFormat = false;
  ByteArray bytes = ExportFileBytes(texture, kind, unknownFormat);
  if (unknownFormat) reporter.ShowMessage(msg::kDdsExportUnknownFormat, Icon::Warning);
  return bytes;
}

}  // namespace

CTpkTexture* Session::FindTexture(std::optional<std::int32_t> index) {
  if (!currentFile_ || !index || *index < 0 || *index >= currentFile_->TextureCount()) return nullptr;
  return &currentFile_->GetTexture(*index);
}

Text Session::ExportRefusal(std::int32_t index, ExportKind kind) const {
  if (!currentFile_ || index < 0 || index >= currentFile_->TextureCount()) return {};
  if (kind == ExportKind::kBmp && !HasBmpForm(currentFile_->GetTexture(index).FmtFormat)) {
    return msg::kBmpWrongFormat;
  }
  return {};
}

CommandResult Session::ExportTexture(std::optional<std::int32_t> index, const std::filesystem::path& path,
                                     ExportKind kind) {
  const CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return {Outcome::kCancelled, {}, {}, {}};
  if (const Text refusal = ExportRefusal(*index, kind); !refusal.empty()) {
    return Show(Outcome::kRefused, refusal);
  }
  const std::shared_ptr<const CTpkTexture> decoded = DecodeForReading(*texture);
  if (!decoded) return {Outcome::kFailed, msg::kDecompressFailed, {}, {}};
  reporter_.SetStatus(msg::kExporting);
  CommandResult result;
  // Written whole; a failure leaves any file of that name as it was. An
  // export is a copy that can be made again, so it is not waited for until it
  // reaches the disk.
  try {
    WriteOutputFile(path, ExportBytes(*decoded, kind, reporter_), Durability::kUnsynced);
  } catch (...) {
    const FileWorkFailure failure = FailureOfFileWork(FileWork::kExport, path);
    result = Show(failure.outcome, failure.message);
  }
  reporter_.SetStatus({});
  return result;
}

CommandResult Session::FixPalette(std::optional<std::int32_t> index) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return {Outcome::kCancelled, {}, {}, {}};
  if (texture->FmtFormat != codes::kFormatP8) return Show(Outcome::kRefused, msg::kOnlyP8HasPalette);
  const StepScope step(*this, msg::StepFixPalette(texture->TexName));
  WillChange(*index);
  if (!DecodingStep(*texture)) return {Outcome::kFailed, msg::kDecompressFailed, {}, {}};
  reporter_.SetStatus(msg::kFixingPalette);
  // Red and blue are the first and third byte of each 4-byte entry; only the
  // entries the palette really holds are swapped.
  ByteArray palette = texture->GetPalette();
  const std::size_t entries = std::min<std::size_t>(256, palette.size() / 4);
  for (std::size_t i = 0; i < entries; ++i) std::swap(palette[4 * i], palette[4 * i + 2]);
  texture->SetPalette(std::move(palette));
  reporter_.SetStatus({});
  CommandResult result;
  HasChanged(*index, result);
  return result;
}

CommandResult Session::DecodeAll() {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  const std::int32_t count = currentFile_->TextureCount();
  CommandResult result;
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = currentFile_->GetTexture(i);
    reporter_.SetProgress(i, count);
    if (texture.DataIsDecompressed) continue;
    if (!EnsureDecompressed(texture)) {
      result.outcome = Outcome::kFailed;
      result.message = msg::kDecompressFailed;
      break;
    }
    HasBeenDecoded(i, result);
  }
  reporter_.SetProgress(0, 0);
  return result;
}

}  // namespace quillet
