/*
 * Opens a texture file or bundle, makes the pack the session's current one and builds the titles
 * shown for it. OpenFile sends a bundle on to OpenBundle; a single pack must load, hold textures
 * and pass the chooser before TakeOpenedPack replaces the current one, so a failure before that
 * leaves the old pack open. TakeOpenedPack also serves packs built in memory and resets the state
 * tied to the previous pack, so callers set their own file size, title or template after it.
 */
#include <new>

#include "commands/session/edit_history.h"
#include "commands/session/session.h"
#include "commands/session/session_packs.h"
#include "commands/texts/bundle_messages.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "commands/texts/texture_list_text.h"
#include "common/file_io.h"
#include "pack/bundle_file.h"
#include "pack/tpk_loader.h"

namespace quillet {

Text Session::Title() const {
  if (!currentFile_) return {};
  if (IsNewPack()) return msg::NewPackTitle(currentFile_->FileInfo.Identifier, templateTitle_);
  // The chosen pack is named in the caption only while packs_ is set; otherwise the file title
  // stands alone.
  return packs_ ? msg::PackCaption(fileTitle_, packs_->chosen, currentFile_->FileInfo.Identifier)
                : Text::Verbatim(fileTitle_);
}

Text Session::Caption() const {
  if (!currentFile_) return Text::Verbatim(std::string(msg::kAppTitle));
  return Text(QUILLET_TEXT("Messages", "%1 - [%2]"), msg::kAppTitle, Title());
}

// The message is shown here and also returned, so the result carries text the user has already
// seen.
CommandResult Session::Show(Outcome outcome, const Text& message, Icon icon) {
  reporter_.ShowMessage(message, icon);
  return {outcome, message, {}, {}};
}

CommandResult Session::OpenFile(const std::filesystem::path& path, const PackChooser& choose) {
  reporter_.SetStatus(msg::kLoading);
  OpenedTextureFile opened;
  try {
    opened = OpenTextureFile(path);
  } catch (const BundleError& error) {
    reporter_.SetStatus({});
    return Show(Outcome::kFailed, BundleFailureText(error, DisplayPath(path)));
  } catch (const CodecUnavailable&) {
    // Recorded as a load failure, so that this and the lack of memory below take the same path as
    // a pack that did not load. The bundle is still empty then, as the assignment never took
    // place.
    opened.pack.failure = LoadFailure::kCodecUnavailable;
  } catch (const std::bad_alloc&) {
    opened.pack.failure = LoadFailure::kNotEnoughMemory;
  }
  // Tested before the pack, since a bundle takes its own path and its pack result is not looked
  // at.
  if (opened.bundle) return OpenBundle(std::move(opened.bundle), path, choose);
  LoadResult& loaded = opened.pack;
  if (!loaded) {
    const Text failure = LoadFailureText(loaded);
    if (!failure.empty()) reporter_.ShowMessage(failure, LoadFailureIcon(loaded.failure));
    reporter_.SetStatus({});
    return {Outcome::kFailed, failure, {}, {}};
  }
  if (loaded.file->TextureCount() == 0) {
    reporter_.ShowMessage(msg::kNoTextures, Icon::Warning);
    reporter_.SetStatus({});
    return {Outcome::kRefused, msg::kNoTextures, {}, {}};
  }
  // The chooser is asked even for a single pack, offered as entry 0. Without a chooser the pack
  // opens unasked; a chooser that declines gives a refusal with no message.
  if (choose && !choose({PackEntry{0, loaded.file->FileInfo.Identifier, loaded.file->FileInfo.Platform,
                                   loaded.file->TextureCount(), 0, false}})) {
    reporter_.SetStatus({});
    return {Outcome::kRefused, {}, {}, {}};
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

// The pack is set first, because the later steps work on it through currentFile_. The undo history
// is cleared, since its steps belong to the pack just replaced; a session may have no history at
// all.
void Session::TakeOpenedPack(std::shared_ptr<CTpkFile> file, const std::filesystem::path& path) {
  currentFile_ = std::move(file);
  packs_.reset();
  templates_.reset();
  templateTitle_ = {};
  serials_.clear();
  TakeAsSaved();
  if (history_) history_->Clear();
  MarkUnknownFormats(*currentFile_);
  currentFile_->OriginalFilename = path;
  const auto title = path.filename().u8string();
  fileTitle_.assign(title.begin(), title.end());
}

}  // namespace quillet
