#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>

#include "commands/session/ordered_work.h"
#include "commands/session/session.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "pack/block_contents.h"
#include "pack/codec_glue.h"
#include "pack/tpk_writer.h"

namespace quillet {
namespace {

// The size of a regular file; nothing for another kind (a FIFO, a device) or
// a file that cannot be asked.
std::optional<std::uint64_t> FileSizeOf(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  return size;
}

// A texture whose data cannot be put back into a block; the save stops before
// anything is written.
class BlockImageError : public TextError {
 public:
  using TextError::TextError;
};

// The refusal of a texture whose pixel data do not fill the room before its
// palette.
Text PixelDataDoNotFit(std::int32_t index, const CTpkTexture& texture) {
  const std::int64_t room = std::int64_t{texture.TexPaletteOffset} - texture.TexMemStart;
  return msg::PixelDataDoNotFit(index, texture.TexName, static_cast<std::int64_t>(texture.DataView().size()),
                                std::max<std::int64_t>(room, 0));
}

}  // namespace

void Session::NoteFileSize(const std::filesystem::path& path) { fileSize_ = FileSizeOf(path); }

CommandResult Session::Save() {
  if (!currentFile_ || IsNewPack()) return {Outcome::kCancelled, {}, {}, {}};
  return SaveFile(currentFile_->OriginalFilename);
}

// The pack goes to a new file beside the target, which then takes the
// target's place: a failure at any point leaves the old file as it was.
CommandResult Session::SaveFile(const std::filesystem::path& path) {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  if (currentFile_->TextureCount() == 0) return Show(Outcome::kRefused, msg::EmptyPackNotSaved());
  Text failure;
  std::error_code ignored;
  const bool targetExisted = std::filesystem::exists(path, ignored);
  Text note;
  try {
    if (packs_) {
      note = SaveBundle(path);
    } else {
      CompressAllTextures(*currentFile_);
      reporter_.SetStatus(msg::kSaving);
      SavePackFile(path, *currentFile_);
    }
  } catch (const CodecUnavailable&) {
    failure = msg::CodecMissing(CodecLibraryFileName());
  } catch (const std::bad_alloc&) {
    failure = msg::kNotEnoughMemory;
  } catch (const std::exception& error) {
    failure = FailureText(error);
  }
  reporter_.SetProgress(0, 0);
  reporter_.SetStatus({});
  if (!failure.empty()) {
    return Show(Outcome::kFailed,
                targetExisted ? msg::SaveFailed(DisplayPath(path), failure)
                              : msg::SaveFailedNoFileWritten(DisplayPath(path), failure),
                Icon::Error);
  }
  currentFile_->OriginalFilename = path;
  const auto title = path.filename().u8string();
  fileTitle_.assign(title.begin(), title.end());
  // What was saved is the state that counts as unchanged from now on.
  CommandResult result;
  const std::optional<std::uint64_t> before = fileSize_;
  fileSize_ = FileSizeOf(path);
  result.savedLine =
      msg::Saved(DisplayPath(path.filename()), currentFile_->TextureCount(), fileSize_.value_or(0), before);
  // A file of packs among other chunks says what moved.
  if (!note.empty()) result.savedLine = msg::SavedAndMoved(result.savedLine, note);
  result.note = std::move(note);
  for (std::int32_t i = 0; i < currentFile_->TextureCount(); ++i) {
    if (IsChanged(i)) result.changed.push_back(i);
  }
  TakeAsSaved();
  return result;
}

namespace {

// One texture's new block, made on a worker; the calling thread takes the
// blocks back in texture order.
class TextureBlock : public OrderedWork::Item {
 public:
  TextureBlock(const CTpkFile& pack, const CTpkTexture& texture, Compression compression)
      : pack_(pack), texture_(texture), compression_(compression) {}

  void Run() override {
    try {
      block = MakeTextureBlock(pack_, texture_, compression_);
    } catch (...) {
      failure = std::current_exception();
    }
  }

  std::optional<ByteArray> block;  // nothing: the pixels do not fit before the palette
  std::exception_ptr failure;

 private:
  const CTpkFile& pack_;
  const CTpkTexture& texture_;
  Compression compression_;
};

}  // namespace

// The blocks are made on the workers, up to two per thread ahead, while this
// thread takes them in order and shows the status of each texture as one
// loop through the list would.
void Session::CompressAllTextures(CTpkFile& file) {
  if (!file.CompressedData) return;
  const std::int32_t count = file.TextureCount();
  std::vector<std::int32_t> decoded;
  for (std::int32_t i = 0; i < count; ++i) {
    if (file.GetTexture(i).DataIsDecompressed) decoded.push_back(i);
  }
  // No thread at all where no texture needs a new block.
  const unsigned threads = decoded.empty() ? 0 : WorkerThreads(decoded.size());
  OrderedWork work(threads);
  std::size_t handedOver = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = file.GetTexture(i);
    if (texture.DataIsDecompressed) {
      for (; handedOver < decoded.size() && work.Pending() < 2 * std::size_t{threads}; ++handedOver) {
        work.Push(
            std::make_unique<TextureBlock>(file, file.GetTexture(decoded[handedOver]), GetCompression()));
      }
      reporter_.SetStatus(msg::CompressingTexture(i + 1, count));
      const std::unique_ptr<OrderedWork::Item> taken = work.TakeOldest(std::chrono::milliseconds(100), {});
      TextureBlock& made = static_cast<TextureBlock&>(*taken);
      if (made.failure) std::rethrow_exception(made.failure);
      if (!made.block) throw BlockImageError(PixelDataDoNotFit(i, texture));
      texture.SetCmpData(std::move(*made.block));
    } else {
      reporter_.SetStatus(msg::CompressedDataExists(i + 1, count));
    }
    reporter_.SetProgress(i + 1, count);
  }
  reporter_.SetStatus({});
}

}  // namespace quillet
