// Throughput of the block codec against memcpy and LZ4 on the same data:
// 64 MiB shaped like texture pack data, in texture-sized pieces, each piece
// one block as in a pack. Figures are MB/s (10^6 bytes) of decoded bytes.
// The summary takes the fastest of five runs in processor time, which the
// other work on a shared machine disturbs least.
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "codec/huffman_decoder.h"
#include "codec/lz_decoder.h"
#include "codec/rle_encoder.h"
#include "huffman_test_encoder.h"
#include "lz_test_encoder.h"
#include "texture_like_data.h"

namespace quillet::bench {
namespace {

constexpr std::size_t kDataBytes = std::size_t{64} << 20;

struct Corpus {
  std::vector<Bytes> pieces;
  std::vector<Bytes> rleBlocks;
  std::vector<Bytes> farBlocks;
  std::vector<Bytes> huffmanBlocks;
  std::vector<Bytes> huffmanSumBlocks;
  std::vector<Bytes> lz4Blocks;
  std::vector<Bytes> outputs;  // one buffer per piece, reused by every run
  std::size_t totalBytes = 0;
  std::size_t rleBytes = 0, farBytes = 0, huffmanBytes = 0, lz4Bytes = 0;
};

const Corpus& Data() {
  static const Corpus corpus = [] {
    Corpus c;
    c.pieces = MakeTextureLikePieces(kDataBytes);
    for (const Bytes& piece : c.pieces) {
      c.totalBytes += piece.size();
      const codec::ResultArray rle = codec::CompressRleBlock(piece);
      c.rleBlocks.emplace_back(rle->data, rle->data + rle->length);
      c.farBlocks.push_back(codec_test::EncodeLzBlockWithFarMatches(piece));
      c.huffmanBlocks.push_back(codec_test::EncodeHuffmanBlock(piece));
      codec_test::HuffmanBlockOptions sums;
      sums.streamType = 0x32FB;
      c.huffmanSumBlocks.push_back(codec_test::EncodeHuffmanBlock(piece, sums));
      Bytes lz4(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(piece.size()))));
      lz4.resize(static_cast<std::size_t>(LZ4_compress_default(
          reinterpret_cast<const char*>(piece.data()), reinterpret_cast<char*>(lz4.data()),
          static_cast<int>(piece.size()), static_cast<int>(lz4.size()))));
      c.lz4Blocks.push_back(std::move(lz4));
      c.outputs.emplace_back(
          std::max<std::size_t>(codec::RleBlockCapacity(piece.size()),
                                static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(piece.size())))));
      c.rleBytes += c.rleBlocks.back().size();
      c.farBytes += c.farBlocks.back().size();
      c.huffmanBytes += c.huffmanBlocks.back().size();
      c.lz4Bytes += c.lz4Blocks.back().size();
    }
    // Every decoder must give back the data before it is timed.
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      const Bytes& piece = c.pieces[i];
      auto check = [&](bool ok, const char* what) {
        if (!ok || !std::equal(piece.begin(), piece.end(), c.outputs[i].begin())) {
          std::fprintf(stderr, "%s does not give back piece %zu\n", what, i);
          std::exit(1);
        }
      };
      Bytes& out = c.outputs[i];
      check(codec::DecodeLzItems(c.rleBlocks[i], std::span(out.data(), piece.size())),
            "LZ decode (run-length)");
      check(codec::DecodeLzItems(c.farBlocks[i], std::span(out.data(), piece.size())), "LZ decode (far)");
      check(codec::DecodeHuffmanStream(std::span(c.huffmanBlocks[i]).subspan(16),
                                       std::span(out.data(), piece.size())),
            "Huffman decode");
      check(codec::DecodeHuffmanStream(std::span(c.huffmanSumBlocks[i]).subspan(16),
                                       std::span(out.data(), piece.size())),
            "Huffman decode (sums)");
      check(LZ4_decompress_safe(reinterpret_cast<const char*>(c.lz4Blocks[i].data()),
                                reinterpret_cast<char*>(out.data()), static_cast<int>(c.lz4Blocks[i].size()),
                                static_cast<int>(piece.size())) == static_cast<int>(piece.size()),
            "LZ4 decode");
    }
    return c;
  }();
  return corpus;
}

Corpus& MutableData() { return const_cast<Corpus&>(Data()); }

template <typename Step>
void RunOverPieces(benchmark::State& state, Step step) {
  Corpus& c = MutableData();
  for (auto _ : state) {
    for (std::size_t i = 0; i < c.pieces.size(); ++i) step(c, i);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(c.totalBytes));
}

void Memcpy(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    std::memcpy(c.outputs[i].data(), c.pieces[i].data(), c.pieces[i].size());
  });
}

void Lz4Compress(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(LZ4_compress_default(
        reinterpret_cast<const char*>(c.pieces[i].data()), reinterpret_cast<char*>(c.outputs[i].data()),
        static_cast<int>(c.pieces[i].size()), static_cast<int>(c.outputs[i].size())));
  });
}

void Lz4Decompress(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(LZ4_decompress_safe(
        reinterpret_cast<const char*>(c.lz4Blocks[i].data()), reinterpret_cast<char*>(c.outputs[i].data()),
        static_cast<int>(c.lz4Blocks[i].size()), static_cast<int>(c.pieces[i].size())));
  });
}

void RleEncode(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(codec::EncodeRleBlock(c.pieces[i], c.outputs[i].data()));
  });
}

void CompressExport(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(codec::CompressRleBlock(c.pieces[i]));
  });
}

void LzDecodeRle(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(
        codec::DecodeLzItems(c.rleBlocks[i], std::span(c.outputs[i].data(), c.pieces[i].size())));
  });
}

void DecompressExport(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(codec::DecompressLzBlock(c.rleBlocks[i]));
  });
}

void LzDecodeFar(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(
        codec::DecodeLzItems(c.farBlocks[i], std::span(c.outputs[i].data(), c.pieces[i].size())));
  });
}

void HuffmanDecode(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(codec::DecodeHuffmanStream(std::span(c.huffmanBlocks[i]).subspan(16),
                                                        std::span(c.outputs[i].data(), c.pieces[i].size())));
  });
}

void HuffmanDecodeSums(benchmark::State& state) {
  RunOverPieces(state, [](Corpus& c, std::size_t i) {
    benchmark::DoNotOptimize(codec::DecodeHuffmanStream(std::span(c.huffmanSumBlocks[i]).subspan(16),
                                                        std::span(c.outputs[i].data(), c.pieces[i].size())));
  });
}

// The figures of each run, kept for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
      if (!single && !fastest) continue;
      const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      secondsPerPass_[run.run_name.function_name] = seconds;
    }
  }
  double MegabytesPerSecond(const std::string& name) const {
    const auto it = secondsPerPass_.find(name);
    return it == secondsPerPass_.end() ? 0.0 : static_cast<double>(Data().totalBytes) / it->second / 1e6;
  }

 private:
  std::map<std::string, double> secondsPerPass_;
};

void PrintSummary(const SummaryReporter& reporter) {
  const Corpus& c = Data();
  const double memcpyRate = reporter.MegabytesPerSecond("memcpy");
  const double lz4c = reporter.MegabytesPerSecond("lz4_compress");
  const double lz4d = reporter.MegabytesPerSecond("lz4_decompress");
  std::printf(
      "\n%zu pieces, %.1f MiB of data; blocks: run-length %.1f%%, far-match LZ %.1f%%, Huffman %.1f%%, "
      "LZ4 %.1f%% of the data\n",
      c.pieces.size(), static_cast<double>(c.totalBytes) / (1 << 20),
      100.0 * static_cast<double>(c.rleBytes) / static_cast<double>(c.totalBytes),
      100.0 * static_cast<double>(c.farBytes) / static_cast<double>(c.totalBytes),
      100.0 * static_cast<double>(c.huffmanBytes) / static_cast<double>(c.totalBytes),
      100.0 * static_cast<double>(c.lz4Bytes) / static_cast<double>(c.totalBytes));
  std::printf("%-44s %10s %12s %10s\n", "operation", "MB/s", "vs LZ4", "vs memcpy");
  struct Row {
    const char* name;
    const char* label;
    double lz4;  // the LZ4 figure to compare with, 0 for none
  };
  const Row rows[] = {
      {"memcpy", "memcpy", 0},
      {"lz4_compress", "LZ4 compress", 0},
      {"lz4_decompress", "LZ4 decompress", 0},
      {"rle_encode", "run-length encode (into a buffer)", lz4c},
      {"compress_export", "Compress (with its result allocation)", lz4c},
      {"lz_decode_rle_blocks", "LZ decode, run-length blocks", lz4d},
      {"decompress_export", "Decompress2, run-length blocks (allocating)", lz4d},
      {"lz_decode_far_blocks", "LZ decode, far-match blocks", lz4d},
      {"huffman_decode", "Huffman decode", lz4d},
      {"huffman_decode_sums", "Huffman decode, running-sum filter", lz4d},
  };
  for (const Row& row : rows) {
    const double rate = reporter.MegabytesPerSecond(row.name);
    if (rate == 0) continue;
    char lz4[32] = "";
    if (row.lz4 > 0) std::snprintf(lz4, sizeof lz4, "%.2fx", rate / row.lz4);
    std::printf("%-44s %10.0f %12s %9.2fx\n", row.label, rate, lz4, rate / memcpyRate);
  }
  std::printf(
      "Targets: run-length encode >= LZ4 compress; LZ decode of run-length blocks >= LZ4 decompress; "
      "Huffman decode >= 500 MB/s.\n");
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  using namespace quillet::bench;
  benchmark::Initialize(&argc, argv);
  std::fprintf(stderr, "making %zu MiB of texture-like data and its blocks...\n", kDataBytes >> 20);
  Data();
  const struct {
    const char* name;
    void (*function)(benchmark::State&);
  } benchmarks[] = {
      {"memcpy", Memcpy},
      {"lz4_compress", Lz4Compress},
      {"lz4_decompress", Lz4Decompress},
      {"rle_encode", RleEncode},
      {"compress_export", CompressExport},
      {"lz_decode_rle_blocks", LzDecodeRle},
      {"decompress_export", DecompressExport},
      {"lz_decode_far_blocks", LzDecodeFar},
      {"huffman_decode", HuffmanDecode},
      {"huffman_decode_sums", HuffmanDecodeSums},
  };
  for (const auto& b : benchmarks) {
    benchmark::RegisterBenchmark(b.name, b.function)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5)
        ->Repetitions(5)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
