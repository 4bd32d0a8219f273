#include <algorithm>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "commands/failure_text.h"
#include "commands/messages.h"
#include "commands/session.h"
#include "common/file_io.h"
#include "pack/block_contents.h"
#include "pack/codec_glue.h"
#include "pack/tpk_writer.h"

namespace quillet {
namespace {

// A texture whose data cannot be put back into a block; the save stops before
// anything is written.
class BlockImageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace

CommandResult Session::Save() {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  return SaveFile(currentFile_->OriginalFilename);
}

// The pack goes to a new file beside the target, which then takes the
// target's place: a failure at any point leaves the old file as it was.
CommandResult Session::SaveFile(const std::filesystem::path& path) {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  std::string failure;
  std::error_code ignored;
  const bool targetExisted = std::filesystem::exists(path, ignored);
  try {
    CompressAllTextures();
    reporter_.SetStatus(msg::kSaving);
    SavePackFile(path, *currentFile_);
  } catch (const CodecUnavailable&) {
    failure = msg::CodecMissing(CodecLibraryFileName());
  } catch (const std::bad_alloc&) {
    failure = std::string(msg::kNotEnoughMemory);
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
  for (std::int32_t i = 0; i < currentFile_->TextureCount(); ++i) {
    if (IsChanged(i)) result.changed.push_back(i);
  }
  TakeAsSaved();
  return result;
}

void Session::CompressAllTextures() {
  CTpkFile& file = *currentFile_;
  if (!file.CompressedData) return;
  const std::int32_t count = file.TextureCount();
  for (std::int32_t i = 0; i < count; ++i) {
    CTpkTexture& texture = file.GetTexture(i);
    if (texture.DataIsDecompressed) {
      reporter_.SetStatus(msg::CompressingTexture(i + 1, count));
      CompressTexture(texture, i);
    } else {
      reporter_.SetStatus(msg::CompressedDataExists(i + 1, count));
    }
    reporter_.SetProgress(i + 1, count);
  }
  reporter_.SetStatus({});
}

void Session::CompressTexture(CTpkTexture& texture, std::int32_t index) {
  const CTpkFile& file = *currentFile_;
  if (!file.CompressedData || !texture.DataIsDecompressed) return;
  std::optional<ByteArray> block = MakeTextureBlock(file, texture);
  if (!block) {
    const std::int64_t room = std::int64_t{texture.TexPaletteOffset} - texture.TexMemStart;
    throw BlockImageError(msg::PixelDataDoNotFit(index, texture.TexName,
                                                 static_cast<std::int64_t>(texture.DataView().size()),
                                                 std::max<std::int64_t>(room, 0)));
  }
  texture.SetCmpData(std::move(*block));
}

}  // namespace quillet
