#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The LZ encoder that finds real matches: near matches (distance 1 to 16,
// length 3 to 4098), far matches (distance 17 to 2064, length 3 to 34) and
// literals, in the same block format and with the same header as the
// library's run-length encoder. Linked into the programs as a static
// library; the shared library's Compress stays the run-length encoder.
namespace quillet::codec {

enum class LzLevel {
  kFast,     // one hash of three bytes, greedy
  kDefault,  // hash chains, lazy matching
  kBest,     // the longest match at every position, and the cheapest parse over them
};

// The LZ block of `data` at `level`; nullopt when the data or the block
// would be longer than a result may be (VRAK_MAX_RESULT_LENGTH), as the
// library's Compress refuses them. Throws std::bad_alloc when memory runs out.
std::optional<std::vector<std::uint8_t>> EncodeLzBlock(std::span<const std::uint8_t> data, LzLevel level);

// A plain greedy parse over the same matches as kBest: at each position the
// longest match there, else a literal. The yardstick that kBest is held to
// in the tests and the benchmark.
std::optional<std::vector<std::uint8_t>> EncodeGreedyLzBlock(std::span<const std::uint8_t> data);

}  // namespace quillet::codec
