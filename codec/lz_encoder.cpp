/*
 * Runs the encoder function chosen by level, or the greedy one, through one shared helper that
 * allocates the block and checks sizes on both sides of the call, so the encoders only write and
 * return a length.
 */
#include "codec/lz_encoder.h"

#include "codec/lz_encoders.h"
#include "codec/lz_item_writer.h"
#include "codec/vrakcodec.h"

namespace quillet::codec {
namespace {

using Encoder = std::size_t (*)(std::span<const std::uint8_t>, std::uint8_t*);

// The block is built in room of the capacity, then cut to its length.
std::optional<std::vector<std::uint8_t>> Encode(std::span<const std::uint8_t> data, Encoder encoder) {
  if (data.size() > VRAK_MAX_RESULT_LENGTH) return std::nullopt;
  std::vector<std::uint8_t> block(static_cast<std::size_t>(LzBlockCapacity(data.size())));
  const std::size_t length = encoder(data, block.data());
  // Input within the limit can still make a block beyond it: 800 literals without a match take 18
  // + 800 + 100 flag bytes = 918.
  if (length > VRAK_MAX_RESULT_LENGTH) return std::nullopt;
  block.resize(length);
  block.shrink_to_fit();
  return block;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeLzBlock(std::span<const std::uint8_t> data, LzLevel level) {
  switch (level) {
    case LzLevel::kFast:
      return Encode(data, EncodeLzFast);
    case LzLevel::kDefault:
      return Encode(data, EncodeLzLazy);
    case LzLevel::kBest:
      return Encode(data, EncodeLzOptimal);
  }
  // Reached only when a value that names no enumerator was cast to LzLevel.
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> EncodeGreedyLzBlock(std::span<const std::uint8_t> data) {
  return Encode(data, EncodeLzGreedy);
}

}  // namespace quillet::codec
