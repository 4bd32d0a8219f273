#pragma once

// Plain decoders of both block formats, written as directly as the formats
// read, one item or one bit at a time, with no fast paths: the oracles that
// the unit tests and fuzz targets hold the library's decoders to. They make
// the same choices for damaged blocks as the library (no array).

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillet::test_support {

// What Decompress gives for `input`: nullopt for no array.
std::optional<std::vector<std::uint8_t>> ReferenceDecodeLz(std::span<const std::uint8_t> input);

// What DecompressHuff gives for `input`: nullopt for no array.
std::optional<std::vector<std::uint8_t>> ReferenceDecodeHuffman(std::span<const std::uint8_t> input);

}  // namespace quillet::test_support
