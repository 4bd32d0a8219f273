#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "commands/session/session.h"
#include "pack/tpk_file.h"
#include "pack/tpk_texture.h"

namespace quillet {

// One texture as decoding it for a look needs it, held apart from its pack:
// the texture's values with its pixels and palette, or with its block where
// only the block holds them, and how the pack lays out its blocks. Nothing it
// holds ever changes, so it may be decoded on another thread while the pack
// is edited, saved or closed.
class TextureSnapshot {
 public:
  // A copy of texture `index` of `file`, which may change afterwards. The
  // copy takes the bytes decoding reads and no others.
  static TextureSnapshot Copy(const CTpkFile& file, std::int32_t index);
  // Texture `index` of a pack that is never changed, shared instead of
  // copied.
  static TextureSnapshot Shared(std::shared_ptr<const CTpkFile> file, std::int32_t index);

  // The texture as Session::Decode shows it, from what was taken alone.
  // Null with the reason when it cannot be decoded; null without one for an
  // index outside the pack.
  DecodedTexture Decode() const;

  // The bytes the snapshot holds of its own (none when shared).
  std::size_t OwnBytes() const { return ownBytes_; }

 private:
  std::shared_ptr<const CTpkTexture> texture_;
  bool heldByBlock_ = false;
  bool withHeaderCopy_ = false;
  std::size_t ownBytes_ = 0;
};

}  // namespace quillet
