// Writes seed inputs for the codec fuzz targets: sound and damaged LZ and
// Huffman blocks, stored blocks and plain data, all made here.
// Usage: fuzz_codec_seeds CORPUS_ROOT
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "codec/rle_encoder.h"
#include "huffman_test_encoder.h"
#include "lz_test_encoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace test_support = quillet::test_support;

// Small pieces shaped like texture data: runs, noise, DXT-like blocks, ramps.
std::vector<Bytes> SampleData() {
  // The fixed seed makes each run of a build write the same corpus. All samples draw on this one
  // generator, so adding or reordering draws changes the samples after them.
  std::mt19937 random(5);
  std::vector<Bytes> samples = {
      {}, {0x41}, Bytes(5, 0x41), Bytes(16, 0), Bytes(5001, 0x41), {1, 2, 3, 4, 5, 6, 7, 8}};
  for (std::size_t length : {64u, 300u, 1000u, 4096u}) {
    Bytes noise(length), runs, dxt, ramp(length);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    while (runs.size() < length)
      runs.insert(runs.end(), 1 + random() % 20, static_cast<std::uint8_t>(random() % 5));
    // Each pass adds eight bytes, a repeated two-byte colour and four index bytes, all zero or all
    // random. The last pass may overshoot: 300 gives 304 bytes.
    while (dxt.size() < length) {
      const bool flat = random() % 2;
      dxt.insert(dxt.end(), {0x1F, 0xF8, 0x1F, 0xF8});
      for (int i = 0; i < 4; ++i) dxt.push_back(flat ? 0 : static_cast<std::uint8_t>(random()));
    }
    // Each value stands three times, and the cast wraps to 0 after 768 bytes.
    for (std::size_t i = 0; i < length; ++i) ramp[i] = static_cast<std::uint8_t>(i / 3);
    samples.insert(samples.end(), {noise, runs, dxt, ramp});
  }
  return samples;
}

// Copies the bytes out of a codec result, which must not be null.
Bytes Block(const quillet::codec::ResultArray& result) {
  return Bytes(result->data, result->data + result->length);
}

std::vector<Bytes> LzSeeds(const std::vector<Bytes>& samples) {
  std::vector<Bytes> seeds;
  for (const Bytes& sample : samples) {
    seeds.push_back(Block(quillet::codec::CompressRleBlock(sample)));
    seeds.push_back(test_support::EncodeLzBlockWithFarMatches(sample));
  }
  test_support::LzBlockBuilder edge;
  // Literals come first because a match can only copy bytes already decoded.
  edge.Literals(Bytes{1, 2, 3, 4, 5, 6, 7, 8});
  for (int i = 0; i < 8; ++i) edge.Near(3, 8);
  edge.Far(34, 17).Near(4098, 1).Far(3, 2064).Literal(9);
  seeds.push_back(edge.Finish(static_cast<std::uint32_t>(edge.Decoded().size())));
  seeds.push_back(edge.Finish(20));  // declared short: items past the end
  // The front seed is the run-length block of the empty sample, so this one differs from it only
  // in byte 4.
  Bytes version1 = seeds.front();
  version1[4] = 1;
  seeds.push_back(version1);
  // The last seed is now the block changed above, so this is its first half; a seed pushed in
  // between would be cut instead.
  Bytes cut = seeds.back();
  cut.resize(cut.size() / 2);
  seeds.push_back(cut);
  return seeds;
}

std::vector<Bytes> HuffmanSeeds(const std::vector<Bytes>& samples) {
  std::vector<Bytes> seeds;
  const std::uint16_t types[] = {0x30FB, 0x32FB, 0x34FB, 0x33FB, 0xB2FB, 0xB5FB};
  unsigned n = 0;
  for (const Bytes& sample : samples) {
    test_support::HuffmanBlockOptions options;
    // The type repeats every 6 samples and the length limit, 8 to 15, every 8, so the pairs repeat
    // only after 24; the 22 samples each get their own.
    options.streamType = types[n % 6];
    options.maxCodeLength = 8 + n % 8;
    seeds.push_back(test_support::EncodeHuffmanBlock(sample, options));
    ++n;
  }
  // Codes of lengths 1 to 15, the escape code among the longest.
  test_support::HuffmanStreamWriter writer(0x30FB, 0, 0xEE);
  std::vector<test_support::CodeEntry> table;
  std::uint8_t symbol = 0x20;
  // Lengths 1 to 15 leave exactly one 15-bit code free, which the escape takes, so the code is
  // complete.
  for (unsigned length = 1; length <= 15; ++length) table.push_back({symbol++, length});
  table.push_back({0xEE, 15});
  writer.CodeTable(table);
  Bytes expected;
  for (const auto& entry : table) {
    // 0xEE is the escape here, so as data it goes in through Raw below.
    if (entry.symbol == 0xEE) continue;
    writer.Code(entry.symbol);
    expected.push_back(entry.symbol);
  }
  writer.Repeat(30);
  writer.Raw(0xEE);
  writer.End();
  // The declared size is 15 coded symbols, 30 repeats and one raw byte: 46.
  seeds.push_back(
      test_support::HuffmanBlock(static_cast<std::uint32_t>(expected.size() + 31), writer.Finish()));
  return seeds;
}

// Files are named by position, so a second run overwrites them, but a shorter list leaves older
// files with higher numbers in place.
void Write(const std::filesystem::path& folder, const std::vector<Bytes>& seeds) {
  std::filesystem::create_directories(folder);
  unsigned n = 0;
  for (const Bytes& seed : seeds) {
    char name[32];
    std::snprintf(name, sizeof name, "seed-%03u", n++);
    std::ofstream file(folder / name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_ROOT\n", argv[0]);
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  const std::vector<Bytes> samples = SampleData();
  const std::vector<Bytes> lz = LzSeeds(samples);
  const std::vector<Bytes> huffman = HuffmanSeeds(samples);
  Write(root / "fuzz_lz_decoder", lz);
  Write(root / "fuzz_huffman_decoder", huffman);
  // This target does the encoding itself, so it gets the plain samples.
  Write(root / "fuzz_codec_roundtrip", samples);
  std::vector<Bytes> blocks = lz;
  blocks.insert(blocks.end(), huffman.begin(), huffman.end());
  // A 16-byte header and three data bytes: offset 8 holds the result's length, 3, and offset 12
  // the whole block's, 19.
  Bytes stored = {'R', 'A', 'W', 'W', 1, 0x10, 0, 0, 3, 0, 0, 0, 19, 0, 0, 0, 'a', 'b', 'c'};
  blocks.push_back(stored);
  blocks.push_back({'H', 'U', 'F'});
  blocks.push_back(Bytes(16, 'R'));
  Write(root / "fuzz_decompress_data", blocks);
  return 0;
}
