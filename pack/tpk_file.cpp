#include "pack/tpk_file.h"

#include <stdexcept>

#include "pack/pack_codes.h"

namespace quillet {
namespace {

template <typename T>
T& At(const std::vector<std::unique_ptr<T>>& list, std::int32_t index, const char* what) {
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

}  // namespace quillet
