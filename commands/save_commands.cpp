#include <algorithm>
#include <cstring>

#include "commands/dialogs.h"
#include "commands/session.h"
#include "common/file_io.h"
#include "common/messages.h"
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

Outcome Session::Save() {
  if (!currentFile_) return Outcome::kCancelled;
  return SaveFile(currentFile_->OriginalFilename);
}

Outcome Session::SaveAs() {
  if (!currentFile_) return Outcome::kCancelled;
  const auto path = reporter_.ChooseFileToSave(dialogs::SavePackAs(fileTitle_));
  if (!path) return Outcome::kCancelled;
  const Outcome outcome = SaveFile(*path);
  if (outcome == Outcome::kDone) {
    const auto title = path->filename().u8string();
    fileTitle_.assign(title.begin(), title.end());
  }
  return outcome;
}

// The pack goes to a new file beside the target, which then takes the
// target's place: a failure at any point leaves the old file as it was.
Outcome Session::SaveFile(const std::filesystem::path& path) {
  if (!currentFile_) return Outcome::kCancelled;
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
    failure = error.what();
  }
  reporter_.SetProgress(0, 0);
  reporter_.SetStatus({});
  if (!failure.empty()) {
    reporter_.ShowMessage(targetExisted ? msg::SaveFailed(DisplayPath(path), failure)
                                        : msg::SaveFailedNoFileWritten(DisplayPath(path), failure),
                          Icon::Error);
    return Outcome::kFailed;
  }
  currentFile_->OriginalFilename = path;
  return Outcome::kDone;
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
  if (!block) throw BlockImageError(msg::PixelDataDoNotFit(index, texture.TexName));
  texture.SetCmpData(std::move(*block));
}

}  // namespace quillet
