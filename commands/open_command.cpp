/*
 * Puts a pack into the session, either read from disk or handed over already built, and forms the
 * window caption from its title. Loading works on a local result, and the current pack is replaced
 * only once the new one has loaded and proved to hold a texture. Both ways in then share one step
 * that resets what belonged to the previous pack.
 */
#include "commands/edit_history.h"
#include "commands/failure_text.h"
#include "commands/messages.h"
#include "commands/session.h"
#include "commands/texture_list_text.h"
#include "pack/tpk_loader.h"

namespace quillet {

std::string Session::Caption() const {
  std::string caption(msg::kAppTitle);
  if (currentFile_) caption += " - [" + fileTitle_ + "]";
  return caption;
}

CommandResult Session::Show(Outcome outcome, std::string_view message, Icon icon) {
  reporter_.ShowMessage(message, icon);
  return {outcome, std::string(message), {}, {}};
}

CommandResult Session::OpenFile(const std::filesystem::path& path) {
  reporter_.SetStatus(msg::kLoading);
  LoadResult loaded = LoadPackFile(path);
  if (!loaded) {
    const std::string failure = LoadFailureText(loaded);
    // An empty text shows no message, yet the outcome is still kFailed.
    if (!failure.empty()) reporter_.ShowMessage(failure, LoadFailureIcon(loaded.failure));
    reporter_.SetStatus({});
    return {Outcome::kFailed, failure, {}, {}};
  }
  if (loaded.file->TextureCount() == 0) {
    reporter_.ShowMessage(msg::kNoTextures, Icon::Warning);
    reporter_.SetStatus({});
    return {Outcome::kRefused, std::string(msg::kNoTextures), {}, {}};
  }
  TakeOpenedPack(std::move(loaded.file), path);
  NoteFileSize(path);
  reporter_.SetStatus(PackStatusText(*currentFile_));
  return {};
}

void Session::OpenBuilt(std::unique_ptr<CTpkFile> file, const std::filesystem::path& path) {
  TakeOpenedPack(std::move(file), path);
  fileSize_.reset();  // made in memory: it had no size before
}

void Session::TakeOpenedPack(std::shared_ptr<CTpkFile> file, const std::filesystem::path& path) {
  currentFile_ = std::move(file);
  serials_.clear();
  TakeAsSaved();
  // Its steps refer to textures of the pack just replaced, so none may outlive it.
  if (history_) history_->Clear();
  MarkUnknownFormats(*currentFile_);
  currentFile_->OriginalFilename = path;
  const auto title = path.filename().u8string();
  fileTitle_.assign(title.begin(), title.end());
}

}  // namespace quillet
