// A texture taking the size of the picture imported into it.
#include "commands/textures/new_size.h"

#include "commands/session/session.h"
#include "commands/texts/size_messages.h"
#include "commands/textures/image_import.h"
#include "pack/block_contents.h"
#include "pack/texture_resize.h"

namespace quillet {
namespace {

Text FactsText(const std::vector<SizeFact>& facts) {
  Text text;
  for (const SizeFact fact : facts) {
    const TextTemplate name = fact == SizeFact::kLog2Width    ? msg::kFollowsLog2Width
                              : fact == SizeFact::kLog2Height ? msg::kFollowsLog2Height
                                                              : msg::kFollowsLevelCount;
    text = text.empty() ? Text(name) : msg::EitherFact(text, name);
  }
  return text;
}

}  // namespace

Text SizeBytesText(const std::vector<SizeByte>& bytes) {
  Text text;
  for (const SizeByte& size : bytes) {
    const Text one = msg::SizeByteText(size.value->name, size.byte, FactsText(size.facts));
    text = text.empty() ? one : msg::SizeByteList(text, one);
  }
  return text;
}

Text NewSizeNote(const CTpkTexture& texture, const std::vector<SizeByte>& confirmed,
                 const SizeBytesFollowed& followed) {
  return msg::NewSizeTaken(texture.TexName, msg::SizeText(texture.TexWidth, texture.TexHeight),
                           HeldLevels(texture), SizeBytesText(followed.set), SizeBytesText(followed.kept),
                           !confirmed.empty());
}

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

ImportResult Session::TakeImport(CTpkTexture& texture, const CTpkTexture& made, Text& note) {
  const bool newSize = made.TexWidth != texture.TexWidth || made.TexHeight != texture.TexHeight;
  if (newSize && !currentFile_->KeepsTextureHeaders()) {
    return {Outcome::kRefused, msg::NewSizeWithoutHeaders(texture.TexName)};
  }
  if (newSize) {
    // The pack's bytes that follow the size, as its textures hold them
    // before this one changes.
    const std::vector<SizeByte> confirmed = FindSizeBytes(*currentFile_);
    CTpkTexture resized = texture.WithPixels({}, {});
    resized.Header() = made.Header();
    if (!PlaceResized(*currentFile_, texture, resized)) {
      return {Outcome::kRefused, msg::NewSizeNoRoom(texture.TexName)};
    }
    const SizeBytesFollowed followed = FollowSize(confirmed, texture, resized);
    texture.Header() = resized.Header();
    texture.Format() = resized.Format();
    note = NewSizeNote(texture, confirmed, followed);
  }
  texture.CopyDataFrom(made);
  if (!made.PaletteView().empty()) texture.SetPalette(made.PaletteView());
  if (newSize) {
    RenewHeaderCopy(texture);
    SetDecodedLength(*currentFile_, texture);
  }
  return {};
}

}  // namespace quillet
