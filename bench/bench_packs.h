#pragma once

#include "pack_builder.h"

namespace quillet::bench {

inline constexpr int kLargePackTextures = 4000;

// A pack of 4000 textures of about 64 KiB each (about 250 MiB): A8R8G8B8,
// DXT5, DXT1 and P8 in turn, all with distinct names and hashes.
test_support::PackLayout LargePackSpec(test_support::Storage storage,
                                       test_support::BlockKind block = test_support::BlockKind::kStored);

}  // namespace quillet::bench
