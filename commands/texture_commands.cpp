/*
 * Carries out the texture commands of a session: exports, import, the palette swap, decoding of
 * the whole pack and the preparation of a preview. A command on one texture resolves its index
 * with FindTexture, decodes the texture through DecodingStep, and only then reads or changes its
 * pixels. Exports build the file in memory and hand it to WriteExport; imports go through
 * ImportInto. Messages, file dialogs, status and progress go to reporter_, and a status or
 * progress set here is cleared again on the ordinary way out.
 */
#include <algorithm>
#include <cstdio>

#include "commands/dialogs.h"
#include "commands/image_import.h"
#include "commands/safe_file_name.h"
#include "commands/session.h"
#include "common/file_io.h"
#include "common/messages.h"
#include "pack/pack_codes.h"
#include "texture/bmp_export.h"
#include "texture/conversion_error.h"
#include "texture/dds_export.h"
#include "texture/dds_import.h"
#include "texture/image_file.h"
#include "texture/png_export.h"

namespace quillet {
namespace {

// "SKY (FF).dds": the texture's name, made safe for a file name, and its hash
// in uppercase hexadecimal without leading zeros.
std::string ExportAllFileName(const CTpkTexture& texture, std::string_view extension) {
  // Eight hexadecimal digits, the most a 32-bit hash has, and the terminating zero.
  char hash[9];
  std::snprintf(hash, sizeof hash, "%X", static_cast<unsigned>(texture.Hash));
  return SafeFileNamePart(texture.TexName) + " (" + hash + ")" + std::string(extension);
}

// The u8string makes the path constructor read the bytes as UTF-8; from a plain std::string it
// would take them in the platform's narrow encoding, and on Windows a name outside ASCII could
// come out wrong.
std::filesystem::path Utf8Path(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// The import of one file into a decoded texture, with its message shown.
Outcome ImportInto(CTpkTexture& texture, const std::filesystem::path& path, const ImportOptions& options,
                   Reporter& reporter) {
  const ImportResult result = ImportFileIntoTexture(path, texture, options, reporter);
  // Shown whatever the outcome, so an import that succeeded can still carry a remark.
  if (!result.message.empty()) reporter.ShowMessage(result.message, Icon::Warning);
  return result.outcome;
}

}  // namespace

CTpkTexture* Session::FindTexture(std::optional<std::int32_t> index) {
  // The tests run from left to right: the file and the index must exist before they are
  // dereferenced. With 12 textures, 0 to 11 pass and 12 gives null, which the commands turn into
  // kCancelled or, for the preview, null.
  if (!currentFile_ || !index || *index < 0 || *index >= currentFile_->TextureCount()) return nullptr;
  return &currentFile_->GetTexture(*index);
}

// Writes an exported file whole; a failure names the file and the cause and
// leaves any file of that name as it was. Exports are copies that can be made
// again, so they are not waited for until they reach the disk: Export All of a
// large pack would otherwise wait for every one of thousands of files.
bool Session::WriteExport(const std::filesystem::path& path, ByteSpan bytes) {
  try {
    WriteOutputFile(path, bytes, Durability::kUnsynced);
    return true;
  } catch (const FileError& error) {
    reporter_.ShowMessage(msg::ExportFailed(DisplayPath(path), error.what()), Icon::Warning);
    return false;
  }
}

Outcome Session::Export(std::optional<std::int32_t> index) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return Outcome::kCancelled;
  if (!DecodingStep(*texture)) return Outcome::kFailed;
  reporter_.SetStatus(msg::kExporting);
  Outcome outcome = Outcome::kCancelled;
  if (const auto path = reporter_.ChooseFileToSave(dialogs::ExportDds(SafeFileNamePart(texture->TexName)))) {
    // From here only a completed write makes it kDone, so a ConversionError and a failed write
    // both end as kFailed, while a dismissed dialog keeps kCancelled.
    outcome = Outcome::kFailed;
    try {
      const DdsFile dds = MakeDds(*texture);
      if (dds.unknownFormat) reporter_.ShowMessage(msg::kDdsExportUnknownFormat, Icon::Warning);
      if (WriteExport(*path, dds.bytes)) outcome = Outcome::kDone;
    } catch (const ConversionError& error) {
      reporter_.ShowMessage(error.what(), Icon::Warning);
    }
  }
  reporter_.SetStatus({});
  return outcome;
}

Outcome Session::ExportAll() { return ExportAllAs(false); }
Outcome Session::ExportAllPng() { return ExportAllAs(true); }

Outcome Session::ExportAllAs(bool png) {
  if (!currentFile_) return Outcome::kCancelled;
  const auto folder = reporter_.ChooseFolder(msg::kSelectExportFolder);
  if (!folder) return Outcome::kCancelled;
  const std::int32_t count = currentFile_->TextureCount();
  Outcome outcome = Outcome::kDone;
  // The first failure ends the loop; files written before it stay in the folder.
  for (std::int32_t i = 0; i < count && outcome == Outcome::kDone; ++i) {
    CTpkTexture& texture = currentFile_->GetTexture(i);
    reporter_.SetStatus(msg::ExportingTexture(i + 1, count));
    // Progress counts finished textures, the status the current one: the first of 12 reports 0 of
    // 12 here and passes 1 above.
    reporter_.SetProgress(i, count);
    if (!texture.DataIsDecompressed && !EnsureDecompressed(texture)) {
      outcome = Outcome::kFailed;
      // Leaves by the end of the function, where progress and status are reset.
      break;
    }
    try {
      ByteArray bytes;
      if (png) {
        bytes = MakePng(texture);
      } else {
        DdsFile dds = MakeDds(texture);
        if (dds.unknownFormat) reporter_.ShowMessage(msg::kDdsExportUnknownFormat, Icon::Warning);
        bytes = std::move(dds.bytes);
      }
      // With the hash in the name, textures that share a name but not a hash get separate files.
      const std::string name = ExportAllFileName(texture, png ? ".png" : ".dds");
      if (!WriteExport(*folder / Utf8Path(name), bytes)) outcome = Outcome::kFailed;
    } catch (const ConversionError& error) {
      reporter_.ShowMessage(error.what(), Icon::Warning);
      outcome = Outcome::kFailed;
    } catch (const ImageError& error) {
      reporter_.ShowMessage(error.what(), Icon::Warning);
      outcome = Outcome::kFailed;
    }
  }
  reporter_.SetProgress(0, 0);
  reporter_.SetStatus({});
  return outcome;
}

Outcome Session::FixPalette(std::optional<std::int32_t> index) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return Outcome::kCancelled;
  // Checked before decoding, so a refused texture keeps its data as it was.
  if (texture->FmtFormat != codes::kFormatP8) {
    reporter_.ShowMessage(msg::kOnlyP8HasPalette, Icon::Warning);
    return Outcome::kRefused;
  }
  if (!DecodingStep(*texture)) return Outcome::kFailed;
  reporter_.SetStatus(msg::kFixingPalette);
  // Red and blue are the first and third byte of each 4-byte entry; only the
  // entries the palette really holds are swapped.
  ByteArray palette = texture->GetPalette();
  // A palette of 1024 bytes gives 256 entries, one of 100 bytes gives 25, and an empty one gives
  // none, so the index 4 * i + 2 stays inside the array.
  const std::size_t entries = std::min<std::size_t>(256, palette.size() / 4);
  // A second run of the command swaps the bytes back and so undoes the first.
  for (std::size_t i = 0; i < entries; ++i) std::swap(palette[4 * i], palette[4 * i + 2]);
  // The swap worked on a copy, which takes effect only here.
  texture->SetPalette(std::move(palette));
  reporter_.SetStatus({});
  return Outcome::kDone;
}

Outcome Session::Import(std::optional<std::int32_t> index) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return Outcome::kCancelled;
  if (!DecodingStep(*texture)) return Outcome::kFailed;
  reporter_.SetStatus(msg::kImporting);
  Outcome outcome = Outcome::kCancelled;
  if (const auto path = reporter_.ChooseFileToOpen(dialogs::ImportDds())) {
    outcome = ImportInto(*texture, *path, {ResizeChoice::kAsk, false}, reporter_);
  }
  reporter_.SetStatus({});
  return outcome;
}

// Import without the dialog: the caller names the file and decides through `options` what Import
// fixes itself.
Outcome Session::ImportFile(std::optional<std::int32_t> index, const std::filesystem::path& path,
                            const ImportOptions& options) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return Outcome::kCancelled;
  if (!DecodingStep(*texture)) return Outcome::kFailed;
  reporter_.SetStatus(msg::kImporting);
  const Outcome outcome = ImportInto(*texture, path, options, reporter_);
  reporter_.SetStatus({});
  return outcome;
}

Outcome Session::ExportBmp(std::optional<std::int32_t> index) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return Outcome::kCancelled;
  // A format without a BMP form is refused before decoding and before the user is asked for a file
  // name.
  if (!HasBmpForm(texture->FmtFormat)) {
    reporter_.ShowMessage(msg::kBmpWrongFormat, Icon::Warning);
    return Outcome::kRefused;
  }
  if (!DecodingStep(*texture)) return Outcome::kFailed;
  reporter_.SetStatus(msg::kExporting);
  Outcome outcome = Outcome::kCancelled;
  if (const auto path = reporter_.ChooseFileToSave(dialogs::ExportBmp(SafeFileNamePart(texture->TexName)))) {
    try {
      outcome = WriteExport(*path, MakeBmp(*texture)) ? Outcome::kDone : Outcome::kFailed;
    } catch (const ConversionError& error) {
      reporter_.ShowMessage(error.what(), Icon::Warning);
      // A picture that cannot be converted counts as refused here, where Export ends the same
      // error as kFailed.
      outcome = Outcome::kRefused;
    }
  }
  reporter_.SetStatus({});
  return outcome;
}

Outcome Session::ExportPng(std::optional<std::int32_t> index) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return Outcome::kCancelled;
  if (!DecodingStep(*texture)) return Outcome::kFailed;
  reporter_.SetStatus(msg::kExporting);
  Outcome outcome = Outcome::kCancelled;
  if (const auto path = reporter_.ChooseFileToSave(dialogs::ExportPng(SafeFileNamePart(texture->TexName)))) {
    try {
      outcome = WriteExport(*path, MakePng(*texture)) ? Outcome::kDone : Outcome::kFailed;
    } catch (const ImageError& error) {
      reporter_.ShowMessage(error.what(), Icon::Warning);
      outcome = Outcome::kRefused;
    }
  }
  reporter_.SetStatus({});
  return outcome;
}

CTpkTexture* Session::PrepareForPreview(std::optional<std::int32_t> index) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return nullptr;
  if (texture->FmtFormatUnknown) {
    reporter_.ShowMessage(msg::kPreviewUnknownFormat, Icon::Warning);
    return nullptr;
  }
  // Read before DecodingStep, since decoding changes the flag.
  const bool hadToDecode = !texture->DataIsDecompressed;
  if (!DecodingStep(*texture)) return nullptr;
  // Decoded only for showing: the block stays the texture's data, so the next
  // command decodes it again and a save keeps it as it was.
  if (hadToDecode) texture->DataIsDecompressed = false;
  reporter_.SetStatus({});
  return texture;
}

Outcome Session::DecodeAll() {
  if (!currentFile_) return Outcome::kCancelled;
  const std::int32_t count = currentFile_->TextureCount();
  Outcome outcome = Outcome::kDone;
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = currentFile_->GetTexture(i);
    reporter_.SetProgress(i, count);
    // A failure stops the run at this texture; those before it stay decoded. A pack without
    // textures skips the loop and gives kDone.
    if (!texture.DataIsDecompressed && !EnsureDecompressed(texture)) {
      outcome = Outcome::kFailed;
      break;
    }
  }
  reporter_.SetProgress(0, 0);
  return outcome;
}

}  // namespace quillet
