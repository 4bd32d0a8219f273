/*
 * Decodes one level of a texture into a Qt image by way of a device texture, and words the
 * device's refusals for the user. DecodePicture creates the texture on the root's device, fills it
 * with the pixel bytes (P8 is first converted to A8R8G8B8), counts the levels those bytes cover
 * and copies the wanted one into an image. The D3D, swizzle and memory errors thrown on the way
 * end as the picture's failure text, so the caller gets an image or a reason.
 */
#include "preview/texture_picture.h"

#include <algorithm>
#include <bit>
#include <new>

#include "commands/texts/messages.h"
#include "pack/pack_codes.h"
#include "pack/swizzle.h"
#include "preview/d3d_root.h"
#include "preview/d3d_texture.h"
#include "preview/p8_conversion.h"
#include "preview/preview_messages.h"
#include "preview/sprite_image.h"

namespace quillet::preview {
namespace {

// The levels whose bytes lie whole inside `available` bytes, at least one.
int LevelsHeld(const std::vector<Surface>& levels, std::size_t available) {
  int held = 0;
  std::size_t used = 0;
  for (const Surface& level : levels) {
    const auto size = static_cast<std::size_t>(level.Size());
    // The rest is compared rather than the sum, and `used` never passes `available`, so the
    // subtraction cannot wrap. With levels of 64, 16 and 4 bytes and 80 available, the first two
    // fit, the rest is then 0 and the count stops at 2.
    if (size > available - used) break;
    used += size;
    ++held;
  }
  return std::max(1, held);
}

QImage ToImage(const SpriteImage& decoded) {
  // Blue, green, red, alpha in memory, colours multiplied: Qt's premultiplied
  // ARGB32 on little-endian machines.
  static_assert(std::endian::native == std::endian::little);
  QImage image(decoded.width, decoded.height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < decoded.height; ++y) {
    std::copy_n(decoded.Row(y), static_cast<std::size_t>(decoded.width) * 4, image.scanLine(y));
  }
  return image;
}

}  // namespace

Text RefusalMessage(const D3DError& error, int maxSide) {
  switch (error.Failure()) {
    case D3DFailure::kInvalidSize:
      return msg::kPreviewBadSize;
    case D3DFailure::kTooLarge:
      return msg::PreviewTooLarge(maxSide);
    case D3DFailure::kOutOfMemory:
      return msg::kPreviewNoMemory;
    default:
      return msg::kPreviewRefused;
  }
}

app::TexturePicture DecodePicture(const std::shared_ptr<D3DRoot>& root, const CTpkTexture& texture,
                                  int level) {
  app::TexturePicture picture;
  try {
    const bool palettised = texture.FmtFormat == codes::kFormatP8;
    // A P8 texture is shown through its palette, at its top level only.
    const std::int32_t chain = palettised ? 1 : LevelCount(texture.TexWidth, texture.TexHeight);
    D3DTexture device;
    device.Init(root);
    device.Create(texture.TexWidth, texture.TexHeight, chain,
                  palettised ? codes::kFormatA8R8G8B8 : texture.FmtFormat);
    const CTpkTexture converted = palettised ? ConvertP8Texture(texture) : CTpkTexture{};
    const ByteSpan bytes = palettised ? converted.DataView() : texture.DataView();
    device.SetData(bytes);
    // Set before the level is checked, so a caller asking for a level that is not held still
    // learns how many there are.
    picture.levels = LevelsHeld(device.Texture(), bytes.size());
    if (level < 0 || level >= picture.levels) {
      picture.failure = msg::kPreviewRefused;
      return picture;
    }
    picture.image = ToImage(DecodeForSprite(device.Texture()[static_cast<std::size_t>(level)]));
  } catch (const D3DError& error) {
    picture.failure = RefusalMessage(error, root->Direct3D().MaxSurfaceSide());
  } catch (const SwizzleError&) {
    picture.failure = msg::kPreviewBadSize;
  } catch (const std::bad_alloc&) {
    picture.failure = msg::kPreviewNoMemory;
  }
  return picture;
}

}  // namespace quillet::preview
