/*
 * Words what the user reads about bytes that follow a texture's size: each byte is named with the
 * facts it may stand for, and NewSizeNote puts one such list for the bytes set and one for those
 * kept beside the texture's new size.
 */
#include "commands/textures/new_size.h"

#include "commands/texts/size_messages.h"
#include "pack/texture_resize.h"

namespace quillet {
namespace {

Text FactsText(const std::vector<SizeFact>& facts) {
  Text text;
  for (const SizeFact fact : facts) {
    const TextTemplate name = fact == SizeFact::kLog2Width    ? msg::kFollowsLog2Width
                              : fact == SizeFact::kLog2Height ? msg::kFollowsLog2Height
                                                              : msg::kFollowsLevelCount;
    // The first name stands alone and each later one is joined to the text so far, so three facts
    // nest as EitherFact(EitherFact(a, b), c); no facts give an empty text.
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

}  // namespace quillet
