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
  CTpkLoader loader;
  if (!loader.LoadFile(path)) {
    if (!loader.FailureText().empty()) reporter_.ShowMessage(loader.FailureText(), loader.FailureIcon());
    reporter_.SetStatus({});
    return Outcome::kFailed;
  }
  if (loader.Data->TextureCount() == 0) {
    reporter_.ShowMessage(msg::kNoTextures, Icon::Warning);
    reporter_.SetStatus({});
    return Outcome::kRefused;
  }
  currentFile_ = loader.Data;
  MarkUnknownFormats(*currentFile_);
  currentFile_->OriginalFilename = path;
  const auto title = path.filename().u8string();
  fileTitle_.assign(title.begin(), title.end());
  reporter_.SetStatus(PackStatusText(*currentFile_));
  return Outcome::kDone;
}

}  // namespace quillet
