#include "test_pack_table.h"

#include "sample_packs.h"

namespace quillet::test_support {
namespace {

// The odd textures, with hashes of their own.
std::vector<TextureLayout> OddTextures(int platform) {
  std::vector<TextureLayout> odd;
  odd.push_back(MakeTexture("P8_ODD_LENGTH", 0x33330001, PixelFormat::kP8, 16, 16, true));  // 341 bytes
  TextureLayout gap = MakeTexture("P8_PALETTE_GAP", 0x33330002, PixelFormat::kP8, 8, 8, true);
  gap.paletteGap = 5;
  odd.push_back(gap);
  TextureLayout tail = MakeTexture("DXT1_TAIL", 0x33330003, PixelFormat::kDxt1, 8, 8, false);
  tail.pixels.insert(tail.pixels.end(), {0x12, 0x34, 0x56, 0x78});
  odd.push_back(tail);
  TextureLayout announced = MakeTexture("P8_HEADER_SAYS_MORE", 0x33330005, PixelFormat::kP8, 8, 8, true);
  announced.pixels.resize(80);  // two levels of four, where the header counts 85 bytes
  announced.dataLength = 85;
  odd.push_back(announced);
  if (platform == kPlatformXbox) {
    TextureLayout shortData = MakeTexture("P8_SHORT_DATA", 0x33330004, PixelFormat::kP8, 8, 8, true);
    shortData.pixels.resize(80);  // two levels of four
    odd.push_back(shortData);
    // Half a top level, in a block of bytes that no swizzle of a picture
    // gives.
    TextureLayout half = MakeTexture("P8_HALF_A_LEVEL", 0x33330006, PixelFormat::kP8, 8, 8, true);
    half.pixels.resize(40);
    for (std::size_t i = 0; i < half.pixels.size(); ++i)
      half.pixels[i] = static_cast<std::uint8_t>(i * 7 + 3);
    half.storedAsGiven = true;
    odd.push_back(half);
    // Data that end inside the second level, and a texture taller than wide,
    // whose levels the swizzle reads along the rows: the two pixel orders do
    // not carry the same bytes.
    TextureLayout second = MakeTexture("P8_IN_SECOND_LEVEL", 0x33330007, PixelFormat::kP8, 16, 16, true);
    second.pixels.resize(300);
    odd.push_back(second);
    odd.push_back(MakeTexture("P8_TALL", 0x33330008, PixelFormat::kP8, 4, 16, true));
  }
  return odd;
}

}  // namespace

std::vector<Storage> StoragesOf(int platform) {
  return {Storage::kPlain, Storage::kCompressed,
          platform == kPlatformPc5 ? Storage::kAffix : Storage::kHeaderless};
}

std::vector<Storage> CompressedStoragesOf(int platform) {
  std::vector<Storage> storages = StoragesOf(platform);
  std::erase(storages, Storage::kPlain);
  return storages;
}

std::vector<PackKind> AllPackKinds() {
  std::vector<PackKind> kinds;
  for (const int platform : kPlatforms) {
    kinds.push_back({platform, Storage::kPlain, BlockKind::kStored});
    for (const Storage storage : CompressedStoragesOf(platform)) {
      for (const BlockKind block : {BlockKind::kStored, BlockKind::kLz, BlockKind::kHuffman}) {
        kinds.push_back({platform, storage, block});
      }
    }
  }
  return kinds;
}

std::vector<PackKind> PackKindsWithHeaders() {
  std::vector<PackKind> kinds = AllPackKinds();
  std::erase_if(kinds, [](const PackKind& kind) { return kind.storage == Storage::kHeaderless; });
  return kinds;
}

bool BuildsHuffmanBlocks() {
#if defined(QUILLET_FIXTURES_HAVE_HUFFMAN)
  return true;
#else
  return false;
#endif
}

std::vector<TablePack> TestPackTable() {
  std::vector<BlockKind> kinds = {BlockKind::kLz, BlockKind::kStored};
  if (BuildsHuffmanBlocks()) kinds.push_back(BlockKind::kHuffman);
  std::vector<TablePack> table;
  for (const int platform : kPlatforms) {
    for (const Storage storage : StoragesOf(platform)) {
      PackLayout layout = SamplePack(platform, storage);
      for (TextureLayout& texture : OddTextures(platform)) layout.textures.push_back(std::move(texture));
      for (std::size_t i = 0; i < layout.textures.size(); ++i)
        layout.textures[i].block = kinds[i % kinds.size()];
      table.push_back({LayoutName(platform, storage), std::move(layout)});
    }
  }
  return table;
}

}  // namespace quillet::test_support
