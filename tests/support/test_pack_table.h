#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "pack_builder.h"

namespace quillet::test_support {

// One pack of every layout the builder makes: plain, compressed with texture
// headers, with header copies in the blocks (platform 5) or with neither
// (platforms 3 and 4), on each platform. Each holds the sample pack's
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
