// The LZ encoder's levels side by side with the run-length encoder (the
// library's Compress), a greedy parse of the same format, LZ4 HC -12 and
// zlib -9, on real textures: the DXT comparison's photographs and icons
// converted by the import's own converters to DXT1, DXT5, A8R8G8B8 and P8
// (every mipmap level), each texture one block as in a pack; and on a
// 32 MiB bundle made of packs of them, compressed whole as one block.
// LZ4 HC (a format with a 64 KiB window) and zlib (which has entropy
// coding, as this format does not) are there for scale only.
//
//   compression_bench [PHOTO_FOLDER [PHOTOS]] [--rounds=N]
//
// PHOTO_FOLDER defaults to $QUILLET_BENCH_PHOTOS, where bench/run puts PNG
// files made from Debian's gnome-backgrounds pictures; the icons come from
// adwaita-icon-theme. Speeds are MB/s (10^6 bytes) of the data, the fastest
// of N passes in processor time, every operation taken in turn each round.
#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_pictures.h"
#include "codec/lz_decoder.h"
#include "codec/lz_encoder.h"
#include "codec/rle_encoder.h"
#include "lz_test_encoder.h"
#include "pack_builder.h"
#include "texture/texture_conversion.h"

namespace quillet::bench {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using codec::LzLevel;

struct Texture {
  std::string group;  // "photographs" or "icons", with the format
  Bytes data;         // what the texture's block holds (a P8 texture: indexes, then palette)
  test_support::TextureLayout layout;
};

struct Format {
  const char* name;
  std::int32_t code;
  test_support::PixelFormat pixels;
};

const Format kFormats[] = {
    {"DXT1", 0x31545844, test_support::PixelFormat::kDxt1},
    {"DXT5", 0x35545844, test_support::PixelFormat::kDxt5},
    {"A8R8G8B8", 21, test_support::PixelFormat::kA8R8G8B8},
    {"P8", 41, test_support::PixelFormat::kP8},
};

std::int64_t ChainLength(const Format& format, std::int32_t side, std::int32_t& levels) {
  std::int64_t length = 0;
  levels = 0;
  for (std::int32_t s = side;; s = std::max(1, s / 2)) {
    const std::int64_t blocks = std::int64_t{(s + 3) / 4} * ((s + 3) / 4);
    if (format.pixels == test_support::PixelFormat::kDxt1)
      length += blocks * 8;
    else if (format.pixels == test_support::PixelFormat::kDxt5)
      length += blocks * 16;
    else if (format.pixels == test_support::PixelFormat::kA8R8G8B8)
      length += std::int64_t{s} * s * 4;
    else
      length += std::int64_t{s} * s;
    ++levels;
    if (s == 1) break;
  }
  return length;
}

Texture Convert(const NamedPicture& picture, const Format& format, const std::string& group) {
  ConversionTarget target;
  target.format = format.code;
  target.width = picture.image.width;
  target.height = picture.image.height;
  target.dataLength = ChainLength(format, picture.image.width, target.levels);
  target.paletteEntries = 256;
  const auto surface = ConvertImage(picture.image, target, {});
  Texture texture;
  texture.group = group + " " + format.name;
  texture.data = surface->data;
  texture.data.insert(texture.data.end(), surface->palette.begin(), surface->palette.end());
  test_support::TextureLayout& layout = texture.layout;
  layout.name = picture.name;
  layout.width = static_cast<std::int16_t>(picture.image.width);
  layout.height = static_cast<std::int16_t>(picture.image.height);
  layout.format = format.pixels;
  layout.pixels = surface->data;
  layout.palette = surface->palette;
  layout.pitchOrLinearSize = test_support::PitchOrLinearSize(format.pixels, layout.width, layout.height);
  return texture;
}

// Packs of the textures, one pack of the four formats of each picture, one
// after the other, until 32 MiB: the bundle's first 32 MiB.
Bytes MakeBundle(const std::vector<Texture>& textures) {
  constexpr std::size_t kBundleBytes = std::size_t{32} << 20;
  Bytes bundle;
  std::uint32_t hash = 1;
  while (bundle.size() < kBundleBytes) {
    for (std::size_t first = 0; first < textures.size() && bundle.size() < kBundleBytes; first += 4) {
      test_support::PackLayout pack;
      for (std::size_t i = first; i < std::min(first + 4, textures.size()); ++i) {
        pack.textures.push_back(textures[i].layout);
        pack.textures.back().hash = hash++;
      }
      const Bytes bytes = test_support::PackBytes(pack);
      bundle.insert(bundle.end(), bytes.begin(), bytes.end());
    }
  }
  bundle.resize(kBundleBytes);
  return bundle;
}

// ---- The encoders compared ----

struct Encoder {
  const char* name;
  std::function<Bytes(const Bytes&)> encode;
  bool ours;  // a block of this format, decoded by the library's decoder
};

Bytes Lz4Hc(const Bytes& data) {
  Bytes out(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(data.size()))));
  out.resize(static_cast<std::size_t>(
      LZ4_compress_HC(reinterpret_cast<const char*>(data.data()), reinterpret_cast<char*>(out.data()),
                      static_cast<int>(data.size()), static_cast<int>(out.size()), 12)));
  return out;
}

Bytes Zlib(const Bytes& data) {
  uLongf length = compressBound(static_cast<uLong>(data.size()));
  Bytes out(length);
  compress2(out.data(), &length, data.data(), static_cast<uLong>(data.size()), 9);
  out.resize(length);
  return out;
}

Bytes Level(const Bytes& data, LzLevel level) { return *codec::EncodeLzBlock(data, level); }

const std::vector<Encoder>& Encoders() {
  static const std::vector<Encoder> encoders = {
      {"reference",
       [](const Bytes& d) {
         const codec::ResultArray block = codec::CompressRleBlock(d);
         return Bytes(block->data, block->data + block->length);
       },
       true},
      {"greedy", [](const Bytes& d) { return *codec::EncodeGreedyLzBlock(d); }, true},
      {"hash greedy", [](const Bytes& d) { return test_support::EncodeLzBlockWithFarMatches(d); }, true},
      {"fast", [](const Bytes& d) { return Level(d, LzLevel::kFast); }, true},
      {"default", [](const Bytes& d) { return Level(d, LzLevel::kDefault); }, true},
      {"best", [](const Bytes& d) { return Level(d, LzLevel::kBest); }, true},
      {"LZ4 HC -12", Lz4Hc, false},
      {"zlib -9", Zlib, false},
  };
  return encoders;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The fastest of `rounds` passes of each operation, taken in turn.
std::map<std::string, double> FastestPasses(
    const std::vector<std::pair<std::string, std::function<void()>>>& ops, int rounds) {
  std::map<std::string, double> fastest;
  for (int round = 0; round < rounds; ++round) {
    for (const auto& [name, run] : ops) {
      const double start = ProcessorSeconds();
      run();
      const double seconds = ProcessorSeconds() - start;
      if (!fastest.count(name) || seconds < fastest[name]) fastest[name] = seconds;
    }
  }
  return fastest;
}

const char* Verdict(bool met) { return met ? "met" : "missed"; }

struct Sizes {
  std::uint64_t raw = 0;
  std::map<std::string, std::uint64_t> of;
};

void PrintSizeRow(const std::string& label, const Sizes& sizes) {
  std::printf("%-22s %9.2f", label.c_str(), static_cast<double>(sizes.raw) / 1e6);
  for (const Encoder& encoder : Encoders()) {
    std::printf(" %9.1f%%",
                100.0 * static_cast<double>(sizes.of.at(encoder.name)) / static_cast<double>(sizes.raw));
  }
  std::printf("\n");
}

void PrintSizeHeader(const char* first) {
  std::printf("%-22s %9s", first, "MB");
  for (const Encoder& encoder : Encoders()) std::printf(" %10s", encoder.name);
  std::printf("\n");
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  using namespace quillet::bench;
  int rounds = 3;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::sscanf(argv[i], "--rounds=%d", &rounds) == 1) continue;
    if (argv[i][0] != '-') args.emplace_back(argv[i]);  // options meant for other benchmarks are skipped
  }
  const char* fromRun = std::getenv("QUILLET_BENCH_PHOTOS");
  const fs::path photos = args.size() > 0      ? fs::path(args[0])
                          : fromRun != nullptr ? fs::path(fromRun)
                                               : fs::path("build-bench/photos");
  const int count = args.size() > 1 ? std::atoi(args[1].c_str()) : 4;

  std::fprintf(stderr, "converting the photographs and icons...\n");
  std::vector<Texture> textures;
  for (const NamedPicture& picture : PhotoCuts(photos, count)) {
    for (const Format& format : kFormats) textures.push_back(Convert(picture, format, "photographs"));
  }
  for (const NamedPicture& picture : IconPictures("/usr/share/icons/Adwaita/512x512")) {
    for (const Format& format : kFormats) textures.push_back(Convert(picture, format, "icons"));
  }
  if (textures.empty()) {
    std::printf("no photographs in %s and no icons: nothing to measure\n", photos.string().c_str());
    return 1;
  }
  const Bytes bundle = MakeBundle(textures);

  // Every block, and the sizes by group.
  const auto& encoders = Encoders();
  std::map<std::string, std::vector<Bytes>> blocks;  // by encoder, one per texture
  std::map<std::string, Sizes> groups;
  Sizes total;
  std::size_t bestOverReference = 0, bestOverGreedy = 0;
  for (const Texture& texture : textures) {
    Sizes& group = groups[texture.group];
    group.raw += texture.data.size();
    total.raw += texture.data.size();
    for (const Encoder& encoder : encoders) {
      Bytes block = encoder.encode(texture.data);
      if (encoder.ours) {
        const quillet::codec::ResultArray decoded = quillet::codec::DecompressLzBlock(block);
        if (!decoded || !std::equal(texture.data.begin(), texture.data.end(), decoded->data,
                                    decoded->data + decoded->length)) {
          std::printf("%s: the block of %s does not decode to its data\n", encoder.name,
                      texture.layout.name.c_str());
          return 1;
        }
      }
      group.of[encoder.name] += block.size();
      total.of[encoder.name] += block.size();
      blocks[encoder.name].push_back(std::move(block));
    }
    const std::size_t i = blocks["best"].size() - 1;
    if (blocks["best"][i].size() > blocks["reference"][i].size()) ++bestOverReference;
    if (blocks["best"][i].size() > blocks["greedy"][i].size()) ++bestOverGreedy;
  }

  std::printf("%zu textures (%s), sizes of the blocks in %% of the raw data\n", textures.size(),
              "photographs cut at 256, 512 and 1024 pixels, icons of 512; every mipmap level");
  PrintSizeHeader("textures");
  for (const auto& [name, sizes] : groups) PrintSizeRow(name, sizes);
  PrintSizeRow("all textures", total);
  Sizes bundleSizes;
  bundleSizes.raw = bundle.size();
  std::map<std::string, Bytes> bundleBlocks;
  for (const Encoder& encoder : encoders) {
    bundleBlocks[encoder.name] = encoder.encode(bundle);
    bundleSizes.of[encoder.name] = bundleBlocks[encoder.name].size();
  }
  PrintSizeRow("32 MiB bundle", bundleSizes);

  // Speeds: each encoder over every texture; each decoder over the blocks.
  std::vector<std::pair<std::string, std::function<void()>>> ops;
  for (const Encoder& encoder : encoders) {
    ops.emplace_back(std::string("encode ") + encoder.name, [&textures, &encoder] {
      for (const Texture& texture : textures) encoder.encode(texture.data);
    });
  }
  std::vector<Bytes> outputs;
  for (const Texture& texture : textures) outputs.emplace_back(texture.data.size() + 64);
  for (const Encoder& encoder : encoders) {
    if (!encoder.ours) continue;
    ops.emplace_back(std::string("decode ") + encoder.name, [&, name = std::string(encoder.name)] {
      for (std::size_t i = 0; i < textures.size(); ++i) {
        quillet::codec::DecodeLzItems(blocks[name][i], std::span(outputs[i].data(), textures[i].data.size()));
      }
    });
  }
  ops.emplace_back("decode LZ4", [&] {
    for (std::size_t i = 0; i < textures.size(); ++i) {
      const Bytes& block = blocks["LZ4 HC -12"][i];
      LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                          reinterpret_cast<char*>(outputs[i].data()), static_cast<int>(block.size()),
                          static_cast<int>(textures[i].data.size()));
    }
  });
  std::fprintf(stderr, "timing, %d rounds...\n", rounds);
  const std::map<std::string, double> fastest = FastestPasses(ops, rounds);
  auto rate = [&](const std::string& name) {
    return static_cast<double>(total.raw) / fastest.at(name) / 1e6;
  };

  std::printf("\nMB/s of the texture data, fastest of %d passes in processor time\n", rounds);
  std::printf("%-14s %12s %12s %16s\n", "", "encode MB/s", "decode MB/s", "decode vs LZ4");
  for (const Encoder& encoder : encoders) {
    if (encoder.ours) {
      std::printf("%-14s %12.1f %12.0f %15.2fx\n", encoder.name, rate(std::string("encode ") + encoder.name),
                  rate(std::string("decode ") + encoder.name),
                  rate(std::string("decode ") + encoder.name) / rate("decode LZ4"));
    } else if (std::string(encoder.name) == "LZ4 HC -12") {
      std::printf("%-14s %12.1f %12.0f\n", encoder.name, rate("encode LZ4 HC -12"), rate("decode LZ4"));
    } else {
      std::printf("%-14s %12.1f\n", encoder.name, rate(std::string("encode ") + encoder.name));
    }
  }

  // The targets.
  const double best = static_cast<double>(total.of.at("best"));
  const double greedyGain = 1 - best / static_cast<double>(total.of.at("greedy"));
  const double hashGreedyGain = 1 - best / static_cast<double>(total.of.at("hash greedy"));
  const double defaultOverBest = static_cast<double>(total.of.at("default")) / best - 1;
  const double bestOfReference = best / static_cast<double>(total.of.at("reference"));
  std::printf("\nTargets\n");
  std::printf("  fast encode >= 200 MB/s: %.0f MB/s, %s\n", rate("encode fast"),
              Verdict(rate("encode fast") >= 200));
  std::printf("  default encode >= 40 MB/s: %.0f MB/s, %s\n", rate("encode default"),
              Verdict(rate("encode default") >= 40));
  std::printf("  best encode >= 5 MB/s: %.1f MB/s, %s\n", rate("encode best"),
              Verdict(rate("encode best") >= 5));
  std::printf("  default within 2%% of best's size: %+.2f%%, %s\n", 100 * defaultOverBest,
              Verdict(defaultOverBest <= 0.02));
  // Two greedy parses: over the same matches as best (the longest at every
  // position, so what best gains on it is the parse's alone), and the plain
  // one of the test encoder (the longest near match, and the far match that
  // one hash of three bytes offers).
  std::printf("  best at least 3%% smaller than the greedy parse over the same matches: %.2f%% smaller, %s\n",
              100 * greedyGain, Verdict(greedyGain >= 0.03));
  std::printf("  best at least 3%% smaller than the plain hash greedy parse: %.2f%% smaller, %s\n",
              100 * hashGreedyGain, Verdict(hashGreedyGain >= 0.03));

  std::printf("  best far below the reference (at most 3/4 of it): %.1f%% of it, %s\n", 100 * bestOfReference,
              Verdict(bestOfReference <= 0.75));
  std::printf(
      "  best no larger than the reference and the greedy parse on every texture: %zu and %zu larger, %s\n",
      bestOverReference, bestOverGreedy, Verdict(bestOverReference == 0 && bestOverGreedy == 0));
  for (const char* level : {"fast", "default", "best"}) {
    const double ratio = rate(std::string("decode ") + level) / rate("decode LZ4");
    std::printf("  decode of %s's blocks >= 0.6x LZ4 decompress: %.2fx, %s\n", level, ratio,
                Verdict(ratio >= 0.6));
  }
  return 0;
}
