// Export All, and the export of several textures into a folder.
#include <exception>
#include <memory>
#include <optional>

#include "commands/folder/texture_files.h"
#include "commands/session/file_work_failure.h"
#include "commands/session/ordered_work.h"
#include "commands/session/session.h"
#include "commands/texts/messages.h"
#include "commands/textures/decoded_copy.h"
#include "commands/textures/export_file.h"
#include "common/file_io.h"
#include "pack/pack_codes.h"
#include "texture/conversion_error.h"
#include "texture/image_file.h"

namespace quillet {
namespace {

// One texture's file made on a worker: the texture decoded where its block
// holds it, the file's bytes made and written as the new file that takes its
// name once the calling thread lets it out. What the one-file loop shows on
// the way is noted for the calling thread to show in its place.
class TextureExport : public OrderedWork::Item {
 public:
  TextureExport(const CTpkFile& pack, const CTpkTexture& texture, ExportKind kind, std::filesystem::path path)
      : path(std::move(path)), pack_(pack), texture_(texture), kind_(kind) {}

  void Run() override {
    try {
      std::optional<CTpkTexture> decoded;
      if (pack_.HeldByBlock(texture_)) {
        decoded = DecodedCopy(pack_, texture_);
        if (!decoded) return void(undecodable = true);
        paletteMissing = texture_.TexPaletteLength == 0 && texture_.FmtFormat == codes::kFormatP8;
      }
      ByteArray bytes;
      try {
        bytes = ExportFileBytes(decoded ? *decoded : texture_, kind_, unknownFormat);
      } catch (const ConversionError&) {
        refusal = std::current_exception();
        return;
      } catch (const ImageError&) {
        refusal = std::current_exception();
        return;
      }
      decoded.reset();
      try {
        file = std::make_unique<OutputFile>(path);
        file->WriteAt(0, bytes);
      } catch (const FileError&) {
        file.reset();
        writeFailure = std::current_exception();
      }
    } catch (...) {
      failure = std::current_exception();
    }
  }

  std::filesystem::path path;
  bool undecodable = false;     // its block cannot be decoded
  bool paletteMissing = false;  // a P8 texture decoded without palette
  bool unknownFormat = false;
  std::exception_ptr refusal;        // ConversionError or ImageError: the texture has no file of that kind
  std::exception_ptr writeFailure;   // FileError
  std::exception_ptr failure;        // anything else, as the one-file loop would have thrown it
  std::unique_ptr<OutputFile> file;  // written, not yet let out

 private:
  const CTpkFile& pack_;
  const CTpkTexture& texture_;
  ExportKind kind_;
};

}  // namespace

CommandResult Session::ExportAll(const std::filesystem::path& folder, ExportKind kind) {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  std::vector<std::int32_t> every(static_cast<std::size_t>(currentFile_->TextureCount()));
  for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<std::int32_t>(i);
  return ExportTextures(every, folder, kind);
}

// The workers decode the textures and write their files up to two per thread
// ahead; this thread takes them in order, shows what the export of each
// shows, and lets each file out under its name, or stops there. Files made
// ahead of a stop are removed unseen, so the folder ends as it would one file
// after the other.
CommandResult Session::ExportTextures(const std::vector<std::int32_t>& indexes,
                                      const std::filesystem::path& folder, ExportKind kind) {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  for (const std::int32_t index : indexes) {
    if (index < 0 || index >= currentFile_->TextureCount()) return {Outcome::kCancelled, {}, {}, {}};
  }
  const auto count = static_cast<std::int32_t>(indexes.size());
  const unsigned threads = WorkerThreads(indexes.size());
  CommandResult result;
  {
    OrderedWork work(threads);
    std::int32_t handedOver = 0;
    for (std::int32_t i = 0; i < count && result.Done(); ++i) {
      if (reporter_.CancelRequested()) {
        // The files written so far stay: each is whole.
        result = {Outcome::kCancelled, msg::ExportAllCancelled(i, count, DisplayPath(folder)), {}, {}};
        break;
      }
      for (; handedOver < count && work.Pending() < 2 * std::size_t{threads}; ++handedOver) {
        const CTpkTexture& texture = currentFile_->GetTexture(indexes[static_cast<std::size_t>(handedOver)]);
        work.Push(std::make_unique<TextureExport>(*currentFile_, texture, kind,
                                                  folder / Utf8Path(ExportAllFileName(texture, kind))));
      }
      reporter_.SetStatus(msg::ExportingTexture(i + 1, count));
      reporter_.SetProgress(i, count);
      const std::unique_ptr<OrderedWork::Item> taken = work.TakeOldest(std::chrono::milliseconds(100), {});
      TextureExport& made = static_cast<TextureExport&>(*taken);
      if (made.failure) std::rethrow_exception(made.failure);
      if (made.undecodable) {
        reporter_.ShowMessage(msg::kDecompressFailed, Icon::Warning);
        result = {Outcome::kFailed, msg::kDecompressFailed, {}, {}};
        break;
      }
      if (made.paletteMissing) reporter_.ShowMessage(msg::kP8WithoutPalette, Icon::Warning);
      if (made.unknownFormat) reporter_.ShowMessage(msg::kDdsExportUnknownFormat, Icon::Warning);
      try {
        if (made.refusal) std::rethrow_exception(made.refusal);
        if (made.writeFailure) std::rethrow_exception(made.writeFailure);
        made.file->Commit(Durability::kUnsynced);
      } catch (...) {
        const FileWorkFailure failure = FailureOfFileWork(FileWork::kExport, made.path);
        result = Show(failure.outcome, failure.message);
      }
    }
  }
  reporter_.SetProgress(0, 0);
  reporter_.SetStatus({});
  return result;
}

}  // namespace quillet
