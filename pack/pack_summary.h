#pragma once

#include <cstdint>
#include <string>

#include "common/byte_array.h"
#include "pack/load_error.h"

namespace quillet {

// What a chooser of packs shows of one pack without loading it: its
// platform, identifier and number of textures, read from its pack info and
// hash list chunks alone.
struct PackSummary {
  std::int32_t platform = 0;
  std::string identifier;  // UTF-8
  std::int32_t textureCount = 0;
  // Why the pack's chunks cannot be walked; kNone when they can (loading the
  // pack may still fail further in).
  LoadFailure failure = LoadFailure::kNone;
  std::int64_t failureValue = 0;
};

// The summary of the pack whose root chunk `pack` holds. Never throws for
// damaged bytes: the failure is recorded instead.
PackSummary ReadPackSummary(ByteSpan pack);

}  // namespace quillet
