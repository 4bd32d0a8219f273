/*
 * Keeps the chunks and textures of a pack in two vectors of owning pointers. Reordering or growing
 * a vector moves the pointers and not the objects, so references handed out stay valid until their
 * object leaves the pack. Access by index goes through one range check.
 */
#include "pack/tpk_file.h"

#include <algorithm>
#include <stdexcept>

#include "pack/pack_codes.h"

namespace quillet {
namespace {

template <typename T>
T& At(const std::vector<std::unique_ptr<T>>& list, std::int32_t index, const char* what) {
  // The sign is tested first, because a negative index cast to size_t would become a huge number.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    throw std::out_of_range(std::string("No ") + what + " has index " + std::to_string(index) +
                            " (there are " + std::to_string(list.size()) + ").");
  }
  return *list[static_cast<std::size_t>(index)];
}

}  // namespace

bool CTpkFile::BlocksCarryHeaderCopy() const {
  return CompressedData && InnerMeta && FileInfo.Platform == codes::kPlatformPcU2;
}

CTpkChunk& CTpkFile::AddChunk() { return *chunks_.emplace_back(std::make_unique<CTpkChunk>()); }

CTpkChunk& CTpkFile::GetChunk(std::int32_t index) { return At(chunks_, index, "chunk"); }
const CTpkChunk& CTpkFile::GetChunk(std::int32_t index) const { return At(chunks_, index, "chunk"); }

CTpkTexture& CTpkFile::AddTexture(std::int32_t hash) {
  CTpkTexture& texture = *textures_.emplace_back(std::make_unique<CTpkTexture>());
  texture.Hash = hash;
  return texture;
}

CTpkTexture& CTpkFile::GetTexture(std::int32_t index) { return At(textures_, index, "texture"); }
const CTpkTexture& CTpkFile::GetTexture(std::int32_t index) const { return At(textures_, index, "texture"); }

CTpkTexture& CTpkFile::InsertTexture(std::int32_t index, std::unique_ptr<CTpkTexture> texture) {
  // An index equal to the count means append and has no element to check. The pointer must not be
  // null, as the result dereferences it.
  if (index != TextureCount()) At(textures_, index, "texture");
  return **textures_.insert(textures_.begin() + index, std::move(texture));
}

std::unique_ptr<CTpkTexture> CTpkFile::TakeTexture(std::int32_t index) {
  At(textures_, index, "texture");
  // Ownership moves out before the erase, which would otherwise destroy the texture.
  std::unique_ptr<CTpkTexture> taken = std::move(textures_[static_cast<std::size_t>(index)]);
  textures_.erase(textures_.begin() + index);
  return taken;
}

void CTpkFile::MoveTexture(std::int32_t from, std::int32_t to) {
  At(textures_, from, "texture");
  At(textures_, to, "texture");
  const auto first = textures_.begin();
  if (from < to) {
    // Rotates left by one: A B C D from 0 to 2 becomes B C A D. The other branch rotates right:
    // from 3 to 1 gives A D B C.
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

}  // namespace quillet
