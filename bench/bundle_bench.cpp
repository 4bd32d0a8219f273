// Files that hold a pack among other chunks, or are compressed whole, opened
// and saved as the session does, against reading, writing and decoding their
// bytes:
//
//   a 256 MiB chunk file holding a 2 MiB pack among 1,000 other chunks
//     read         the file's bytes into memory
//     open         Session::OpenFile (the pack loaded, the rest kept as bytes)
//     write+sync   the file's bytes to a new file, synced, renamed over
//     save         Session::SaveFile after one import into the pack
//   a 64 MiB chunk file compressed whole as one LZ block (the same kind of pack
//   among chunks of texture-like data)
//     decode       DecodeBlock of the file's bytes in memory
//     open         Session::OpenFile
//
// Each figure is the fastest of five runs, in one process, with the files in
// the system's cache as they are after being written. The targets, printed
// beside the ratios: open <= 1.5 x read, save <= 2 x write+sync, open of the
// compressed file <= 1.2 x its decoding. Arguments meant for Google Benchmark
// programs are ignored.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "bundle_builder.h"
#include "commands/session/reporter.h"
#include "commands/session/session.h"
#include "common/file_io.h"
#include "pack/codec_glue.h"
#include "texture/dds_export.h"
#include "texture_like_data.h"

namespace quillet::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr int kOtherChunks = 1000;
constexpr std::uint32_t kLeaf = 0x00034110;

class QuietReporter : public Reporter {
 public:
  void ShowMessage(const Text& text, Icon) override { std::fprintf(stderr, "%s\n", text.English().c_str()); }
  void SetStatus(const Text&) override {}
  void SetProgress(std::int64_t, std::int64_t) override {}
};

// The fastest of kRuns runs of `step`, in seconds; `prepare` runs before
// each, untimed.
double Fastest(const std::function<void()>& step, const std::function<void()>& prepare = {}) {
  double best = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    if (prepare) prepare();
    const Clock::time_point start = Clock::now();
    step();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// A plain pack of 32 textures of 64 KiB: 2 MiB.
test_support::PackLayout TwoMiBPack() {
  test_support::PackLayout layout;
  layout.platform = 4;
  layout.identifier = "BENCH_PACK";
  for (int i = 0; i < 32; ++i) {
    layout.textures.push_back(test_support::MakeTexture("TEX_" + std::to_string(i),
                                                        0x44440000u + static_cast<std::uint32_t>(i),
                                                        test_support::PixelFormat::kA8R8G8B8, 128, 128));
  }
  return layout;
}

// `chunks` leaves cut from `data`, the pack after the first half of them.
ByteArray ChunkFile(const ByteArray& data, int chunks) {
  test_support::ChunkBuilder out;
  const std::size_t each = data.size() / static_cast<std::size_t>(chunks);
  for (int i = 0; i < chunks; ++i) {
    if (i == chunks / 2) out.Bytes(test_support::RootChunkOf(TwoMiBPack()));
    out.Leaf(kLeaf + static_cast<std::uint32_t>(i),
             ByteSpan(data).subspan(static_cast<std::size_t>(i) * each, each));
  }
  return out.Take();
}

ByteArray PatternData(std::size_t size) {
  ByteArray data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 13);
  return data;
}

ByteArray TextureLikeData(std::size_t size) {
  ByteArray data;
  for (const Bytes& piece : MakeTextureLikePieces(size)) data.insert(data.end(), piece.begin(), piece.end());
  data.resize(size);
  return data;
}

double MiB(const fs::path& path) { return static_cast<double>(fs::file_size(path)) / (1024.0 * 1024.0); }

void Line(const char* step, double seconds) { std::printf("  %-12s %9.3f s\n", step, seconds); }
void Ratio(const char* what, double ratio, double target) {
  std::printf("  %-24s %6.2f   (target <= %.1f)%s\n", what, ratio, target, ratio <= target ? "" : "  MISSED");
}

void OpenOrDie(Session& session, const fs::path& path) {
  if (!session.OpenFile(path).Done()) std::exit(1);
}

void ChunkFileFigures(const fs::path& folder) {
  const fs::path file = folder / "bundle.bun";
  const fs::path out = folder / "out.bun";
  const fs::path dds = folder / "import.dds";
  WriteOutputFile(file, ChunkFile(PatternData(std::size_t{254} << 20), kOtherChunks), Durability::kUnsynced);
  std::printf("\nChunk file: %.1f MiB, a 2 MiB pack among %d other chunks\n", MiB(file), kOtherChunks);

  const double read = Fastest([&] { ReadFileBytes(file); });
  Line("read", read);
  QuietReporter reporter;
  const double open = Fastest([&] {
    Session session(reporter);
    OpenOrDie(session, file);
  });
  Line("open", open);
  const ByteArray bytes = ReadFileBytes(file);
  const double writeSync = Fastest([&] { WriteOutputFile(out, bytes); });
  Line("write+sync", writeSync);

  // One import: the first texture's own DDS file with other pixels.
  Session session(reporter);
  OpenOrDie(session, file);
  CTpkTexture changed = session.CurrentFile()->GetTexture(0);
  ByteArray pixels = changed.GetData(true);
  for (std::uint8_t& byte : pixels) byte = static_cast<std::uint8_t>(~byte);
  changed.SetData(pixels, true);
  WriteOutputFile(dds, MakeDds(changed).bytes);
  if (!session.ImportFile(0, dds, ImportOptions{}).Done()) std::exit(1);
  const double save = Fastest(
      [&] {
        if (!session.SaveFile(out).Done()) std::exit(1);
      },
      [&] {
        if (!session.ImportFile(0, dds, ImportOptions{}).Done()) std::exit(1);
      });
  Line("save", save);
  Ratio("open / read", open / read, 1.5);
  Ratio("save / write+sync", save / writeSync, 2.0);
}

void CompressedFigures(const fs::path& folder) {
  const fs::path file = folder / "bundle.lzc";
  const ByteArray contents = ChunkFile(TextureLikeData(std::size_t{62} << 20), kOtherChunks);
  WriteOutputFile(file, CompressData(contents, false), Durability::kUnsynced);
  std::printf("\nCompressed file: %.1f MiB of chunks in an LZ block of %.1f MiB\n",
              static_cast<double>(contents.size()) / (1024.0 * 1024.0), MiB(file));
  const ByteArray block = ReadFileBytes(file);
  const double decode = Fastest([&] {
    if (!DecodeBlock(block)) std::exit(1);
  });
  Line("decode", decode);
  QuietReporter reporter;
  const double open = Fastest([&] {
    Session session(reporter);
    OpenOrDie(session, file);
  });
  Line("open", open);
  Ratio("open / decode", open / decode, 1.2);
}

int Main() {
  const fs::path folder = fs::temp_directory_path() / ("quillet-bundle-bench-" + std::to_string(getpid()));
  fs::create_directories(folder);
  ChunkFileFigures(folder);
  CompressedFigures(folder);
  fs::remove_all(folder);
  return 0;
}

}  // namespace
}  // namespace quillet::bench

int main() { return quillet::bench::Main(); }
