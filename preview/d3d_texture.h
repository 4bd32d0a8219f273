#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/byte_array.h"
#include "preview/d3d_formats.h"
#include "preview/d3d_surface.h"

namespace quillet::preview {

class D3DRoot;

// One texture of the preview device, its levels held in the texture's own
// format with the byte layout of that format (DXT blocks, or blue, green,
// red, alpha per pixel).
class D3DTexture {
 public:
  void Init(std::shared_ptr<D3DRoot> root);

  // New levels of `width` x `height` pixels in `format`, all zero; `mipLevels`
  // 0 gives the full chain. Throws D3DError when the device refuses them
  // (then the texture keeps what it had).
  void Create(std::int32_t width, std::int32_t height, std::int32_t mipLevels, D3DFormat format);

  // Fills levels from `data`, level after level, each its LevelBytes without
  // regard to rows: MipLevels levels, or only the top one when MipLevels is 0.
  // Bytes of `data` after them are not read. Where `data` ends early, the
  // rest of those levels becomes zero.
  void SetData(ByteSpan data);
  // The bytes of the same levels, in the same order. The array is made as
  // long as the top level when one level is read, otherwise twice as long,
  // and holds only whole levels: a level that would run past its end is left
  // out, and so is every level after it.
  ByteArray GetData() const;

  // The levels; throw D3DError (kNotInitialised) before Create.
  const std::vector<Surface>& Texture() const;
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  std::int32_t MipLevels() const { return mipLevels_; }
  D3DFormat Format() const { return format_; }
  // Different after every Create and SetData, from any texture: what a
  // sprite decoded from the texture is still good for.
  std::uint64_t ContentStamp() const { return stamp_; }

 private:
  std::size_t LevelsCopied() const;

  std::shared_ptr<D3DRoot> root_;
  std::vector<Surface> levels_;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t mipLevels_ = 0;
  D3DFormat format_ = kFormatNone;
  std::uint64_t stamp_ = 0;
};

}  // namespace quillet::preview
