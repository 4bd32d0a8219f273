#pragma once

#include <optional>
#include <string>

#include "common/byte_array.h"
#include "pack/load_error.h"
#include "pack/tpk_file.h"

namespace quillet {

// Reads back a newly written pack and compares it with the pack it was
// written from, before the new file is let out: the chunk tree, the pack info
// chunk, the hash list, the texture headers and format records and the
// compressed-info entries, and then what each block holds.
//
// It holds the file to what the loader will find in it: a size equal to what
// the root chunk (and the closing chunk, where the pack has one) announces,
// the pack's platform, the same kind of pack (compressed or plain, with or
// without texture header chunk), the same number of textures with the same
// hashes, and for each texture the name, width, height, data and palette
// lengths and format code that its records hold, or the block length that its
// compressed-info entry holds and a block that lies inside the data chunk.
//
// The contents are compared too. A compressed pack's blocks: a block the
// model holds only as a block must be the same bytes; a block made anew from
// the model's pixels must decode, and split as decoding splits it, to the
// same pixels, palette and header copy. A plain pack's data area: each
// texture's palette and pixel data in the order the area stores them (an Xbox
// P8 texture's in row order), where no region written after them lies over
// them. So a save never reports success for a texture whose pixels changed on
// the way.
// The difference found first.
struct WrittenPackDifference {
  enum class Kind {
    // The file is cut short, runs on, or cannot be read: the writer's own
    // framing went wrong, whatever the pack held.
    kFraming,
    // The file reads, with other textures: the pack held records that the
    // writer does not keep (in a container it does not know, say).
    kContents,
  };
  // What was found.
  enum class What {
    kUnreadable,       // the loader refuses it for `unreadable`
    kSize,             // it has `found` bytes; its chunks announce `expected`
    kTextureCount,     // it holds `found` textures instead of `expected`
    kPlatform,         // another platform code
    kListKind,         // compressed or plain, with or without texture headers
    kTextureField,     // `texture` reads back with another `field`
    kTextureContents,  // `texture` (named `name`) reads back with `contents`
  };
  enum class Field { kHash, kName, kDimensions, kDataPlace, kFormat, kBlock };
  enum class Contents { kOtherBlock, kUndecodableBlock, kOtherPixels };

  Kind kind = Kind::kContents;
  What what = What::kListKind;
  LoadFailure unreadable = LoadFailure::kNone;
  std::int64_t found = 0;
  std::int64_t expected = 0;
  std::int32_t texture = -1;
  std::string name;
  Field field = Field::kHash;
  Contents contents = Contents::kOtherPixels;
};

// The difference found first, or nothing when the file would open again with
// the same textures.
// With kStructure the blocks' contents are not looked at (for measuring what
// the content check costs).
enum class ReadBackDepth { kStructure, kContents };
std::optional<WrittenPackDifference> FindWrittenPackDifference(
    ByteSpan written, const CTpkFile& model, ReadBackDepth depth = ReadBackDepth::kContents);

}  // namespace quillet
