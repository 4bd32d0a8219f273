// Writes seed packs for the pack fuzz targets: every platform and storage,
// stored and Huffman blocks, as written and with every decoration, with small
// textures of every format; and the packs of the test table with their odd
// textures. The edits target also gets two packs of a platform one after the
// other, to copy between. (LZ blocks need the codec library, which a fuzz
// build instruments for the fuzz programs only.)
// Usage: fuzz_pack_seeds CORPUS_ROOT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bundle_builder.h"
#include "pack_builder.h"
#include "sample_packs.h"
#include "test_pack_table.h"

namespace {

namespace fs = std::filesystem;
using namespace quillet::test_support;

void Shrink(PackLayout& layout) {
  for (TextureLayout& texture : layout.textures) {
    const int width = std::min<int>(texture.width, 8);
    const int height = std::min<int>(texture.height, 8);
    TextureLayout small = MakeTexture(texture.name, texture.hash, texture.format, width, height, true);
    small.formatCode = texture.formatCode;
    small.dxt1Alpha = texture.dxt1Alpha;
    small.block = texture.block;
    texture = small;
  }
}

void WriteSeed(const fs::path& path, const quillet::ByteArray& bytes, std::string_view tail = {}) {
  std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))
      << tail;
}

// Files of packs among other chunks: a pack among unknown chunks, two packs,
// a pack followed by chunks, each also as a file compressed whole.
void WriteBundleSeeds(const fs::path& folder) {
  fs::create_directories(folder);
  PackLayout plain = SamplePack(kPlatformPc4, Storage::kPlain);
  PackLayout compressed = SamplePack(kPlatformPc5, Storage::kCompressed, BlockKind::kHuffman);
  PackLayout xbox = SamplePack(kPlatformXbox, Storage::kCompressed, BlockKind::kStored);
  for (PackLayout* layout : {&plain, &compressed, &xbox}) Shrink(*layout);
  const struct {
    const char* name;
    quillet::ByteArray bytes;
  } seeds[] = {
      {"among-chunks", BundleBuilder()
                           .Leaf(0x00034110, 20)
                           .Container(0x80034100, 2, 6)
                           .Pack(plain)
                           .Zeros(40)
                           .Leaf(0x00034111, 9)
                           .Take()},
      {"two-packs", BundleBuilder().Pack(compressed).Leaf(0x00034110, 5).Pack(xbox).Zeros(8).Take()},
      {"pack-first", BundleBuilder().Pack(xbox).Leaf(0x00034110, 30).Take()},
  };
  for (const auto& seed : seeds) {
    WriteSeed(folder / (std::string("seed-") + seed.name + ".bun"), seed.bytes);
    WriteSeed(folder / (std::string("seed-") + seed.name + "-stored.lzc"),
              WholeFileBlock(seed.bytes, BlockKind::kStored));
    WriteSeed(folder / (std::string("seed-") + seed.name + "-huffman.lzc"),
              WholeFileBlock(seed.bytes, BlockKind::kHuffman));
  }
}

// The test table's packs, with stored blocks where they have LZ ones.
std::vector<TablePack> TablePacksWithoutLz() {
  std::vector<TablePack> table = TestPackTable();
  for (TablePack& pack : table) {
    for (TextureLayout& texture : pack.layout.textures) {
      if (texture.block == BlockKind::kLz) texture.block = BlockKind::kStored;
    }
  }
  return table;
}

// The folder round trip takes one more byte: odd for pictures; the edits
// target two packs of a platform, the second copied from.
void WriteTableSeeds(const fs::path& root) {
  const fs::path folders = root / "fuzz_folder_round_trip";
  const fs::path edits = root / "fuzz_pack_edits";
  fs::create_directories(folders);
  const std::vector<TablePack> table = TablePacksWithoutLz();
  for (const TablePack& pack : table) {
    const quillet::ByteArray bytes = PackBytes(pack.layout);
    WriteSeed(folders / ("table-" + pack.name + "-dds.bin"), bytes, std::string_view("\0", 1));
    WriteSeed(folders / ("table-" + pack.name + "-pictures.bin"), bytes, "\x01");
    for (const TablePack& other : table) {
      if (other.layout.platform != pack.layout.platform || other.name == pack.name) continue;
      quillet::ByteArray both = bytes;
      const quillet::ByteArray second = PackBytes(other.layout);
      both.insert(both.end(), second.begin(), second.end());
      WriteSeed(edits / ("table-" + pack.name + "-from-" + other.name + ".bin"), both, "\x09\x01\x02\x03");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_ROOT\n", argv[0]);
    return 2;
  }
  const fs::path folders[] = {fs::path(argv[1]) / "fuzz_load_save", fs::path(argv[1]) / "fuzz_save_reload",
                              fs::path(argv[1]) / "fuzz_texture_snapshot"};
  for (const fs::path& folder : folders) fs::create_directories(folder);
  const fs::path editsFolder = fs::path(argv[1]) / "fuzz_pack_edits";
  fs::create_directories(editsFolder);
  for (const PackKind& kind : AllPackKinds()) {
    if (kind.block == BlockKind::kLz) continue;  // LZ blocks need the codec library (above)
    const auto [platform, storage, block] = kind;
    for (bool canonical : {true, false}) {
      PackLayout layout = SamplePack(platform, storage, block);
      Shrink(layout);
      layout.canonical = canonical;
      layout.paddingChunks = !canonical;
      layout.unknownChunks = !canonical;
      layout.nestedContainers = !canonical;
      layout.trailingBytes = canonical ? 0 : 3;
      const quillet::ByteArray bytes = PackBytes(layout);
      const std::string name =
          "seed-" + SampleName(platform, storage, block) + (canonical ? "" : "-decorated") + ".bin";
      // The edits target takes four more bytes that choose its edits.
      std::ofstream(editsFolder / name, std::ios::binary)
              .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))
          << "\x7F\x01\x02\x03";
      for (const fs::path& folder : folders) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      }
    }
  }
  WriteTableSeeds(argv[1]);
  WriteBundleSeeds(fs::path(argv[1]) / "fuzz_bundle");
  return 0;
}
