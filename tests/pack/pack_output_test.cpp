#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "common/seekable_output.h"
#include "pack/pack_output.h"

namespace quillet {
namespace {

// An output that keeps its bytes and marks each byte it was handed, so that a
// byte left to "reads as zero" shows as a gap.
class RecordingOutput : public SeekableOutput {
 public:
  void WriteAt(std::uint64_t offset, ByteSpan bytes) override {
    ++writes;
    memory_.WriteAt(offset, bytes);
    if (offset + bytes.size() > handed.size()) handed.resize(offset + bytes.size(), false);
    std::fill(handed.begin() + static_cast<std::ptrdiff_t>(offset),
              handed.begin() + static_cast<std::ptrdiff_t>(offset + bytes.size()), true);
  }

  ByteArray bytes;
  std::vector<bool> handed;
  int writes = 0;

 private:
  MemoryOutput memory_{bytes};
};

struct OutputCase {
  const char* name;
  std::function<void(PackOutput&)> steps;
  std::uint64_t end;
  ByteArray head;  // the first bytes of the output
};

constexpr std::uint64_t kPastGathering = (std::uint64_t{1} << 20) + 5;

const OutputCase kOutputCases[] = {
    {"RunAfterASeekPastTheEnd",
     [](PackOutput& out) {
       out.PutU16(0x0201);
       out.Seek(6);
       out.PutBytes(ByteArray{9});
     },
     7, ByteArray{1, 2, 0, 0, 0, 0, 9}},
    // An empty region at the end of a data area, then the chunk's end.
    {"EmptyRunPastTheEndThenExtend",
     [](PackOutput& out) {
       out.PutU32(0x04030201);
       out.Seek(100);
       out.PutBytes(ByteSpan{});
       out.ExtendTo(out.Position());
     },
     100, ByteArray{1, 2, 3, 4, 0, 0}},
    {"ExtendKeepsThePosition",
     [](PackOutput& out) {
       out.PutU16(0x0201);
       out.ExtendTo(10);
       out.PutU16(0x0403);
     },
     10, ByteArray{1, 2, 3, 4, 0}},
    {"PatchBeforeTheEndKeepsTheLength",
     [](PackOutput& out) {
       out.PutU32(0x04030201);
       out.PutU32(0x08070605);
       out.Seek(0);
       out.PutU16(0x0B0A);
     },
     8, ByteArray{0x0A, 0x0B, 3, 4, 5, 6, 7, 8}},
    {"GapLargerThanThePieces",
     [](PackOutput& out) {
       out.PutBytes(ByteArray{1});
       out.Seek(kPastGathering);
       out.PutBytes(ByteArray{7});
     },
     kPastGathering + 1, ByteArray{1, 0, 0}},
};

class PackOutputCase : public ::testing::TestWithParam<OutputCase> {};

TEST_P(PackOutputCase, HandsEveryByteUpToItsEndToTheOutput) {
  const OutputCase& test = GetParam();
  RecordingOutput recorded;
  PackOutput out(recorded);
  test.steps(out);
  out.Flush();
  EXPECT_EQ(out.End(), test.end);
  ASSERT_EQ(recorded.bytes.size(), test.end);
  EXPECT_EQ(std::count(recorded.handed.begin(), recorded.handed.end(), false), 0);
  EXPECT_EQ(ByteArray(recorded.bytes.begin(), recorded.bytes.begin() + static_cast<std::ptrdiff_t>(test.head.size())),
            test.head);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackOutputCase, ::testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Regions laid out one after another (each placed with a seek to where the
// last one ended) go out as one piece, not one write each.
TEST(PackOutput, RegionsInARowAreGatheredIntoOneWrite) {
  RecordingOutput recorded;
  PackOutput out(recorded);
  for (std::uint8_t i = 0; i < 100; ++i) {
    out.Seek(out.Position());
    out.PutBytes(ByteArray(1000, i));
  }
  out.Flush();
  EXPECT_EQ(recorded.writes, 1);
  EXPECT_EQ(recorded.bytes.size(), 100000u);
}

}  // namespace
}  // namespace quillet
