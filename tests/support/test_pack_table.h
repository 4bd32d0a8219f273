#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "pack_builder.h"
#include "sample_packs.h"

// Every layout of pack the tests are run on, in one place: the storages each
// platform (sample_packs.h) has, the layouts with each kind of block, and the
// table of packs that hold the odd textures too.
namespace quillet::test_support {

// The storages a pack of `platform` comes in: plain, compressed with a
// texture header chunk, and compressed without one, which on platform 5 puts
// a copy of each header at the end of its block (kAffix) and elsewhere keeps
// no texture headers (kHeaderless).
std::vector<Storage> StoragesOf(int platform);
// The compressed ones of them.
std::vector<Storage> CompressedStoragesOf(int platform);

// One layout: a platform, one of its storages and the kind of the blocks
// (kStored for a plain pack, which has none).
struct PackKind {
  int platform;
  Storage storage;
  BlockKind block;
};

// Every layout: each platform in each of its storages, the compressed ones
// with every kind of block.
std::vector<PackKind> AllPackKinds();
// The same but for the layouts without texture headers (kHeaderless), where
// no texture has a name or a size to change.
std::vector<PackKind> PackKindsWithHeaders();

inline void PrintTo(const PackKind& kind, std::ostream* out) {
  *out << SampleName(kind.platform, kind.storage, kind.block);
}

// A layout's name in the name of a parameterised test ("Pc5AffixLz"): the
// name generator of INSTANTIATE_TEST_SUITE_P.
inline constexpr auto PackKindName = [](const auto& info) {
  return SampleName(info.param.platform, info.param.storage, info.param.block);
};

// One pack of every platform and storage, each with the sample pack's
// textures, its blocks of every kind in turn, and the odd textures real packs
// hold: P8 data whose length is no multiple of 4, a palette a few bytes past
// the pixels, a DXT texture whose data run past its picture, a header that
// counts more pixel data than the texture holds, and on the Xbox P8 data that
// do not fill the texture's size (two whole levels, half of one, or part of
// the second) and a P8 texture taller than wide.
struct TablePack {
  std::string name;  // "Pc5Affix", for test names
  PackLayout layout;
};

std::vector<TablePack> TestPackTable();

inline void PrintTo(const TablePack& pack, std::ostream* out) { *out << pack.name; }

// Whether this build's fixtures can make Huffman blocks.
bool BuildsHuffmanBlocks();

}  // namespace quillet::test_support
