#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "pack_builder.h"
#include "sample_packs.h"

namespace quillet::test_support {

using test_support::BlockKind;
using test_support::Storage;

struct SampleCase {
  int platform;
  Storage storage;
  BlockKind block;
};

// Every platform with every storage it has, compressed ones with every kind
// of block.
inline std::vector<SampleCase> AllSampleCases() {
  std::vector<SampleCase> cases;
  for (int platform : {3, 4, 5}) {
    cases.push_back({platform, Storage::kPlain, BlockKind::kStored});
    std::vector<Storage> packed = {Storage::kCompressed};
    packed.push_back(platform == 5 ? Storage::kAffix : Storage::kHeaderless);
    for (Storage storage : packed) {
      for (BlockKind block : {BlockKind::kStored, BlockKind::kLz, BlockKind::kHuffman}) {
        cases.push_back({platform, storage, block});
      }
    }
  }
  return cases;
}

inline void PrintTo(const SampleCase& c, std::ostream* out) {
  *out << test_support::SampleName(c.platform, c.storage, c.block);
}

inline std::string SampleCaseName(const ::testing::TestParamInfo<SampleCase>& info) {
  return test_support::SampleName(info.param.platform, info.param.storage, info.param.block);
}

// The sample pack with every decoration, or a skip when this build cannot
// make its blocks.
inline bool MakeSample(const SampleCase& c, bool canonical, test_support::BuiltPack& built,
                       test_support::PackLayout& layout) {
  layout = test_support::SamplePack(c.platform, c.storage, c.block);
  layout.canonical = canonical;
  layout.paddingChunks = true;
  layout.unknownChunks = true;
  layout.nestedContainers = true;
  layout.trailingBytes = 3;
  try {
    built = test_support::BuildPack(layout);
    return true;
  } catch (const std::runtime_error&) {
    return false;  // no Huffman encoder in this build
  }
}

}  // namespace quillet::test_support
