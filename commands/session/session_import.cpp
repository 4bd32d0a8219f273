// Import: a picture or DDS file taken into one texture, converted to its
// format, where it may at the picture's size.
#include "commands/session/session.h"
#include "commands/session/session_step.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "commands/texts/size_messages.h"
#include "commands/textures/image_import.h"
#include "commands/textures/new_size.h"
#include "pack/block_contents.h"
#include "pack/texture_resize.h"

namespace quillet {

// A null texture ends the call as cancelled before a step is opened. From there on, WillChange and
// HasChanged bracket every outcome, a failed decode included, so an early return must not be put
// between them.
CommandResult Session::ImportFile(std::optional<std::int32_t> index, const std::filesystem::path& path,
                                  const ImportOptions& options) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return {Outcome::kCancelled, {}, {}, {}};
  const StepScope step(*this, msg::StepImport(texture->TexName));
  WillChange(*index);
  // Asked before DecodingStep, because the clean-up at the end must know whether the texture's
  // data lay in a block before this call decoded it.
  const bool heldByBlock = currentFile_->HeldByBlock(*texture);
  CommandResult result;
  if (!DecodingStep(*texture)) {
    result = {Outcome::kFailed, msg::kDecompressFailed, {}, {}};
  } else {
    reporter_.SetStatus(msg::kImporting);
    const ImportProgress progress{[this] { reporter_.SetStatus(msg::kConverting); },
                                  [this](std::int64_t done, std::int64_t total) {
                                    reporter_.SetProgress(done, total);
                                    // A total of zero or less gives nothing to measure, so the
                                    // conversion goes on without asking about a cancel. Otherwise
                                    // false tells it to stop.
                                    return total <= 0 || !reporter_.CancelRequested();
                                  }};
    ImportResult imported = ImportIntoTexture(path, *texture, options, progress, result.note);
    if (!imported.message.empty()) reporter_.ShowMessage(imported.message, Icon::Warning);
    result.outcome = imported.outcome;
    result.message = std::move(imported.message);
    result.question = std::move(imported.question);
    result.newSize = imported.newSize;
    reporter_.SetStatus({});
  }
  // A texture only decoded for an import that did not happen keeps its block.
  if (!result.Done() && heldByBlock) texture->RemoveDecompData();
  // Comes after the decoded data of an import that did not happen is dropped, so the texture is
  // reported in its final state.
  HasChanged(*index, result);
  return result;
}

// Only kNewSize goes through a copy without pixels, so a failed import or a refusal by TakeImport
// does not put the picture into the texture. On success the import's own result is returned, since
// TakeImport's is empty and would lose a warning.
ImportResult Session::ImportIntoTexture(const std::filesystem::path& path, CTpkTexture& texture,
                                        const ImportOptions& options, const ImportProgress& progress,
                                        Text& note) {
  if (options.resize != ResizeChoice::kNewSize)
    return ImportFileIntoTexture(path, texture, options, progress);
  CTpkTexture made = texture.WithPixels({}, {});
  ImportResult imported = ImportFileIntoTexture(path, made, options, progress);
  if (!imported.Done()) return imported;
  ImportResult taken = TakeImport(texture, made, note);
  return taken.Done() ? imported : taken;
}

// Moves a finished import from its copy into the pack's texture, for a single import and for
// Import All alike. Both refusals return before the texture's header, format or pixels are
// assigned here.
ImportResult Session::TakeImport(CTpkTexture& texture, const CTpkTexture& made, Text& note) {
  const bool newSize = made.TexWidth != texture.TexWidth || made.TexHeight != texture.TexHeight;
  if (newSize && !currentFile_->KeepsTextureHeaders()) {
    return {Outcome::kRefused, msg::NewSizeWithoutHeaders(texture.TexName)};
  }
  // A texture at a new size keeps nothing of its old data area.
  const ByteArray tail = newSize ? ByteArray() : BytesPastLevels(texture);
  if (newSize) {
    // The pack's bytes that follow the size, as its textures hold them
    // before this one changes.
    const std::vector<SizeByte> confirmed = FindSizeBytes(*currentFile_);
    // Starts from the texture's own values and takes only the header from the import, so that a
    // place can be sought for the new size while the texture still has its old one.
    CTpkTexture resized = texture.WithPixels({}, {});
    resized.Header() = made.Header();
    if (!PlaceResized(*currentFile_, texture, resized)) {
      return {Outcome::kRefused, msg::NewSizeNoRoom(texture.TexName)};
    }
    // Needs the old and the new values side by side, so it must run before the header and format
    // are assigned below.
    const SizeBytesFollowed followed = FollowSize(confirmed, texture, resized);
    texture.Header() = resized.Header();
    texture.Format() = resized.Format();
    note = NewSizeNote(texture, confirmed, followed);
  }
  texture.CopyDataFrom(made);
  // The tail was read before the copy above, and goes back after it. At a new size it is empty.
  KeepBytesPastLevels(texture, tail);
  // An import that made no palette leaves the texture's present one in place.
  if (!made.PaletteView().empty()) texture.SetPalette(made.PaletteView());
  if (newSize) {
    RenewHeaderCopy(*currentFile_, texture);
    SetDecodedLength(*currentFile_, texture);
  }
  return {};
}

}  // namespace quillet
