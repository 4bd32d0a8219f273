#pragma once

#include <cstddef>

#include "codec/lz_cursor.h"

// The LZ decoder's fast phase for blocks rich in matches: groups of items in
// two passes (see lz_two_pass_decoder.cpp). Internal to the decoder.
namespace quillet::codec::lz {

// Whether this processor runs the two-pass phase (it needs SSSE3's byte
// shuffle); where it does not, the group phase alone decodes the blocks.
bool TwoPassAvailable();

// What a fast phase decoded, to judge which is faster on the block.
struct GroupCounts {
  std::size_t groups = 0;
  std::size_t literalOnly = 0;  // groups without a match
  std::size_t far = 0;          // far matches
};

// Decodes whole groups from the group start `cursor` is at, with at least 16
// bytes already out, while its margins hold, until a run of groups without
// matches (kLiteralRun: the group phase copies those faster) or until
// `counts` holds `most` groups or more (kCounted); adds what it decodes to
// `counts`. Leaves `cursor` at a group start, except after a bad distance.
FastEnd DecodeTwoPass(LzCursor& cursor, GroupCounts& counts, std::size_t most);

}  // namespace quillet::codec::lz
