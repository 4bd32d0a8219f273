#include "commands/dialogs.h"
#include "commands/session.h"
#include "common/messages.h"
#include "pack/texture_list_text.h"
#include "pack/tpk_loader.h"

namespace quillet {

std::string Session::Caption() const {
  std::string caption(msg::kAppTitle);
  if (currentFile_) caption += " - [" + fileTitle_ + "]";
  return caption;
}

Outcome Session::OpenCommand() {
  const auto path = reporter_.ChooseFileToOpen(dialogs::OpenPack());
  if (!path) return Outcome::kCancelled;
  return OpenFile(*path);
}

Outcome Session::OpenFile(const std::filesystem::path& path) {
  reporter_.SetStatus(msg::kLoading);
  LoadResult loaded = LoadPackFile(path);
  if (!loaded) {
    if (!loaded.failureText.empty()) reporter_.ShowMessage(loaded.failureText, loaded.failureIcon);
    reporter_.SetStatus({});
    return Outcome::kFailed;
  }
  if (loaded.file->TextureCount() == 0) {
    reporter_.ShowMessage(msg::kNoTextures, Icon::Warning);
    reporter_.SetStatus({});
    return Outcome::kRefused;
  }
  currentFile_ = std::move(loaded.file);
  MarkUnknownFormats(*currentFile_);
  currentFile_->OriginalFilename = path;
  const auto title = path.filename().u8string();
  fileTitle_.assign(title.begin(), title.end());
  reporter_.SetStatus(PackStatusText(*currentFile_));
  return Outcome::kDone;
}

}  // namespace quillet
