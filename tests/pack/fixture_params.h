#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "pack_builder.h"
#include "sample_packs.h"
#include "test_pack_table.h"

namespace quillet::test_support {

using test_support::BlockKind;
using test_support::Storage;

// The sample pack with every decoration, or a skip when this build cannot
// make its blocks.
inline bool MakeSample(const PackKind& c, bool canonical, test_support::BuiltPack& built,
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
