// Throughput of the block codec against memcpy and LZ4 on the same data:
// 64 MiB shaped like texture pack data, in texture-sized pieces, each piece
// one block as in a pack. Figures are MB/s (10^6 bytes) of decoded bytes.
// Google Benchmark times each operation; the summary after it compares them
// in passes taken in turn (see PrintSummary).
#include <benchmark/benchmark.h>
#include <lz4.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <string>

#include "codec/huffman_decoder.h"
#include "codec/lz_decoder.h"
#include "codec/lz_encoder.h"
#include "codec/rle_encoder.h"
#include "huffman_test_encoder.h"
#include "lz_test_encoder.h"
#include "texture_like_data.h"

namespace quillet::bench {
namespace {

// The size asked of MakeTextureLikePieces. Rates use Corpus::totalBytes instead, which is summed
// from the pieces that come back.
constexpr std::size_t kDataBytes = std::size_t{64} << 20;

// The vectors run in parallel: index i in each block vector and in outputs belongs to pieces[i]. A
// pass gets just that index, so a new block vector must gain exactly one entry per piece.
struct Corpus {
  std::vector<Bytes> pieces;
  std::vector<Bytes> rleBlocks;
  std::vector<Bytes> farBlocks;
  std::vector<Bytes> bestBlocks;  // the LZ encoder's best level
  std::vector<Bytes> huffmanBlocks;
  std::vector<Bytes> huffmanSumBlocks;
  std::vector<Bytes> lz4Blocks;
  std::vector<Bytes> outputs;  // one buffer per piece, reused by every run
  std::size_t totalBytes = 0;
  // Sums of block sizes, used only for the percentages in the summary. The running-sum Huffman
  // blocks have no sum, so the Huffman percentage is that of the plain ones.
  std::size_t rleBytes = 0, farBytes = 0, bestBytes = 0, huffmanBytes = 0, lz4Bytes = 0;
};

// Builds the corpus on the first call and hands out the same one afterwards. A decoder that fails
// the check ends the process here, before anything is timed.
const Corpus& Data() {
  static const Corpus corpus = [] {
    Corpus c;
    c.pieces = MakeTextureLikePieces(kDataBytes);
    for (const Bytes& piece : c.pieces) {
      c.totalBytes += piece.size();
      const codec::ResultArray rle = codec::CompressRleBlock(piece);
      c.rleBlocks.emplace_back(rle->data, rle->data + rle->length);
      c.farBlocks.push_back(test_support::EncodeLzBlockWithFarMatches(piece));
      c.bestBlocks.push_back(*codec::EncodeLzBlock(piece, codec::LzLevel::kBest));
      c.huffmanBlocks.push_back(test_support::EncodeHuffmanBlock(piece));
      test_support::HuffmanBlockOptions sums;
      sums.streamType = 0x32FB;
      c.huffmanSumBlocks.push_back(test_support::EncodeHuffmanBlock(piece, sums));
      Bytes lz4(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(piece.size()))));
      // LZ4 needs room for its worst case, then returns the length it used. Shrinking to that
      // length matters, because size() is later passed to the decompressor as the block's length
      // and added to lz4Bytes.
      lz4.resize(static_cast<std::size_t>(LZ4_compress_default(
          reinterpret_cast<const char*>(piece.data()), reinterpret_cast<char*>(lz4.data()),
          static_cast<int>(piece.size()), static_cast<int>(lz4.size()))));
      c.lz4Blocks.push_back(std::move(lz4));
      // Both the run-length and the LZ4 encoder write into this buffer when timed, so it takes the
      // larger of their worst cases. Decoders are given only the first piece.size() bytes of it.
      c.outputs.emplace_back(
          std::max<std::size_t>(codec::RleBlockCapacity(piece.size()),
                                static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(piece.size())))));
      c.rleBytes += c.rleBlocks.back().size();
      c.farBytes += c.farBlocks.back().size();
      c.bestBytes += c.bestBlocks.back().size();
      c.huffmanBytes += c.huffmanBlocks.back().size();
      c.lz4Bytes += c.lz4Blocks.back().size();
    }
    // Every decoder must give back the data before it is timed.
    for (std::size_t i = 0; i < c.pieces.size(); ++i) {
      const Bytes& piece = c.pieces[i];
      // The decode call is an argument of check, so it has already filled outputs[i] when the
      // comparison runs.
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
      check(codec::DecodeLzItems(c.bestBlocks[i], std::span(out.data(), piece.size())), "LZ decode (best)");
      // DecodeHuffmanStream is given the block from byte 16 on, whereas DecodeLzItems above takes
      // its block from the first byte. The timed Huffman passes skip the same 16 bytes.
      check(codec::DecodeHuffmanStream(std::span(c.huffmanBlocks[i]).subspan(16),
                                       std::span(out.data(), piece.size())),
            "Huffman decode");
      check(codec::DecodeHuffmanStream(std::span(c.huffmanSumBlocks[i]).subspan(16),
                                       std::span(out.data(), piece.size())),
            "Huffman decode (sums)");
      // LZ4_decompress_safe returns the number of bytes written, or a negative value on failure,
      // so one comparison with the piece's size catches both an error and a short result.
      check(LZ4_decompress_safe(reinterpret_cast<const char*>(c.lz4Blocks[i].data()),
                                reinterpret_cast<char*>(out.data()), static_cast<int>(c.lz4Blocks[i].size()),
                                static_cast<int>(piece.size())) == static_cast<int>(piece.size()),
            "LZ4 decode");
    }
    return c;
  }();
  return corpus;
}

// Lifts const so that passes can write into the buffers of outputs. The passes in kOperations
// change nothing else, so every round works on the same pieces and blocks.
Corpus& MutableData() { return const_cast<Corpus&>(Data()); }

// One pass of an operation over every piece.
using Pass = void (*)(Corpus& c, std::size_t piece);

// pass handles a single piece; RunPass supplies the loop. name is also the key of the summary's
// results, so compareWith must spell another entry's name exactly, or the lookup with at() throws.
struct Operation {
  const char* name;
  const char* label;
  Pass pass;
  const char* compareWith;  // the LZ4 operation of the same kind, or null
};

// Both the registered benchmarks and the summary walk this table in order. The entry named memcpy
// has to stay, since the last column of the summary divides by its rate.
const Operation kOperations[] = {
    {"memcpy", "memcpy",
     [](Corpus& c, std::size_t i) {
       std::memcpy(c.outputs[i].data(), c.pieces[i].data(), c.pieces[i].size());
     },
     nullptr},
    {"lz4_compress", "LZ4 compress",
     [](Corpus& c, std::size_t i) {
       // DoNotOptimize keeps the returned length in use, so the compiler cannot drop the call as
       // having no effect.
       benchmark::DoNotOptimize(LZ4_compress_default(
           reinterpret_cast<const char*>(c.pieces[i].data()), reinterpret_cast<char*>(c.outputs[i].data()),
           static_cast<int>(c.pieces[i].size()), static_cast<int>(c.outputs[i].size())));
     },
     nullptr},
    {"lz4_decompress", "LZ4 decompress",
     [](Corpus& c, std::size_t i) {
       benchmark::DoNotOptimize(LZ4_decompress_safe(
           reinterpret_cast<const char*>(c.lz4Blocks[i].data()), reinterpret_cast<char*>(c.outputs[i].data()),
           static_cast<int>(c.lz4Blocks[i].size()), static_cast<int>(c.pieces[i].size())));
     },
     nullptr},
    {"rle_encode", "run-length encode (into a buffer)",
     [](Corpus& c, std::size_t i) {
       // Writes into the piece's ready buffer, unlike compress_export below, which gets a new
       // result from each call.
       benchmark::DoNotOptimize(codec::EncodeRleBlock(c.pieces[i], c.outputs[i].data()));
     },
     "lz4_compress"},
    {"compress_export", "Compress (with its result allocation)",
     [](Corpus& c, std::size_t i) { benchmark::DoNotOptimize(codec::CompressRleBlock(c.pieces[i])); },
     "lz4_compress"},
    {"lz_decode_rle_blocks", "LZ decode, run-length blocks",
     [](Corpus& c, std::size_t i) {
       benchmark::DoNotOptimize(
           codec::DecodeLzItems(c.rleBlocks[i], std::span(c.outputs[i].data(), c.pieces[i].size())));
     },
     "lz4_decompress"},
    {"decompress_export", "Decompress2, run-length blocks (allocating)",
     [](Corpus& c, std::size_t i) { benchmark::DoNotOptimize(codec::DecompressLzBlock(c.rleBlocks[i])); },
     "lz4_decompress"},
    {"lz_decode_far_blocks", "LZ decode, far-match blocks",
     [](Corpus& c, std::size_t i) {
       benchmark::DoNotOptimize(
           codec::DecodeLzItems(c.farBlocks[i], std::span(c.outputs[i].data(), c.pieces[i].size())));
     },
     "lz4_decompress"},
    {"lz_decode_best_blocks", "LZ decode, best-level blocks",
     [](Corpus& c, std::size_t i) {
       benchmark::DoNotOptimize(
           codec::DecodeLzItems(c.bestBlocks[i], std::span(c.outputs[i].data(), c.pieces[i].size())));
     },
     "lz4_decompress"},
    {"huffman_decode", "Huffman decode",
     [](Corpus& c, std::size_t i) {
       benchmark::DoNotOptimize(codec::DecodeHuffmanStream(
           std::span(c.huffmanBlocks[i]).subspan(16), std::span(c.outputs[i].data(), c.pieces[i].size())));
     },
     "lz4_decompress"},
    {"huffman_decode_sums", "Huffman decode, running-sum filter",
     [](Corpus& c, std::size_t i) {
       benchmark::DoNotOptimize(codec::DecodeHuffmanStream(
           std::span(c.huffmanSumBlocks[i]).subspan(16), std::span(c.outputs[i].data(), c.pieces[i].size())));
     },
     "lz4_decompress"},
};

void RunPass(Pass pass) {
  Corpus& c = MutableData();
  for (std::size_t i = 0; i < c.pieces.size(); ++i) pass(c, i);
  // Makes the compiler assume that memory is read here, so writes to the output buffers count as
  // needed. The memcpy pass has no result to hand to DoNotOptimize and relies on this.
  benchmark::ClobberMemory();
}

// One iteration is a whole pass over the corpus, not one piece.
void RunBenchmark(benchmark::State& state, Pass pass) {
  for (auto _ : state) RunPass(pass);
  // Counts uncompressed bytes for encoders and decoders alike, which keeps their rates comparable:
  // 10 iterations over 64 MiB count as 640 MiB, however small the blocks are.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(Data().totalBytes));
}

// Processor time leaves out the time the process spends waiting for its turn, while the registered
// benchmarks report real time.
double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

/*
 * The summary measures again, taking every operation in turn, round after
 * round, and keeps the fastest pass of each in processor time. On a shared
 * machine the load changes from second to second; taking the operations in
 * turn lets each ratio compare passes made under the same load.
 */
void PrintSummary(int rounds) {
  const Corpus& c = Data();
  std::map<std::string, double> fastest;
  // Needs at least one round: without one, fastest stays empty and rate() throws. main skips the
  // summary for 0.
  for (int round = 0; round < rounds; ++round) {
    for (const Operation& op : kOperations) {
      const double start = ProcessorSeconds();
      RunPass(op.pass);
      const double seconds = ProcessorSeconds() - start;
      // The count test must come first, because fastest[op.name] would insert 0 for a new name and
      // no pass could beat that.
      if (!fastest.count(op.name) || seconds < fastest[op.name]) fastest[op.name] = seconds;
    }
  }
  // For example, 67,108,864 bytes in 0.05 s give about 1342 MB/s.
  auto rate = [&](const char* name) { return static_cast<double>(c.totalBytes) / fastest.at(name) / 1e6; };
  std::printf(
      "\n%zu pieces, %.1f MiB of data; blocks: run-length %.1f%%, far-match LZ %.1f%%, best-level LZ %.1f%%, "
      "Huffman %.1f%%, LZ4 %.1f%% of the data\n",
      c.pieces.size(), static_cast<double>(c.totalBytes) / (1 << 20),
      100.0 * static_cast<double>(c.rleBytes) / static_cast<double>(c.totalBytes),
      100.0 * static_cast<double>(c.farBytes) / static_cast<double>(c.totalBytes),
      100.0 * static_cast<double>(c.bestBytes) / static_cast<double>(c.totalBytes),
      100.0 * static_cast<double>(c.huffmanBytes) / static_cast<double>(c.totalBytes),
      100.0 * static_cast<double>(c.lz4Bytes) / static_cast<double>(c.totalBytes));
  std::printf("Fastest of %d passes, operations taken in turn; MB/s of the data (10^6 bytes per second)\n",
              rounds);
  std::printf("%-44s %10s %10s %10s\n", "operation", "MB/s", "vs LZ4", "vs memcpy");
  for (const Operation& op : kOperations) {
    // Stays empty for memcpy and the two LZ4 rows, which have nothing to compare with. A rate of
    // 3000 against 2000 prints 1.50x.
    char lz4[32] = "";
    if (op.compareWith != nullptr)
      std::snprintf(lz4, sizeof lz4, "%.2fx", rate(op.name) / rate(op.compareWith));
    std::printf("%-44s %10.0f %10s %9.3fx\n", op.label, rate(op.name), lz4, rate(op.name) / rate("memcpy"));
  }
  // The targets are only printed for the reader; the exit status does not depend on them.
  std::printf(
      "Targets: run-length encode >= LZ4 compress; LZ decode of run-length blocks >= LZ4 decompress; "
      "Huffman decode >= 500 MB/s.\n");
}

}  // namespace
}  // namespace quillet::bench

int main(int argc, char** argv) {
  using namespace quillet::bench;
  // --summary_rounds=N: passes of each operation for the summary (0: none).
  int rounds = 10;
  for (int i = 1; i < argc; ++i) {
    if (std::sscanf(argv[i], "--summary_rounds=%d", &rounds) == 1) {
      // Closes the gap so that benchmark::Initialize does not see this option: with the program
      // name, this option and a filter, the filter moves to slot 1 and argc drops from 3 to 2.
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  }
  benchmark::Initialize(&argc, argv);
  std::fprintf(stderr, "making %zu MiB of texture-like data and its blocks...\n", kDataBytes >> 20);
  // Builds and checks the corpus now, so that this work does not fall into the first benchmark's
  // time.
  Data();
  for (const Operation& op : kOperations) {
    benchmark::RegisterBenchmark(op.name, RunBenchmark, op.pass)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5);
  }
  benchmark::RunSpecifiedBenchmarks();
  // A benchmark filter on the command line limits only the run above; the summary still measures
  // the whole table.
  if (rounds > 0) PrintSummary(rounds);
  benchmark::Shutdown();
  return 0;
}
