#include <gtest/gtest.h>

#include "fixture_params.h"
#include "pack_test_util.h"

namespace quillet {
namespace {

using testing_util::SampleCase;

class RoundTripSample : public ::testing::TestWithParam<SampleCase> {};

// Saving a loaded pack gives exactly the bytes the writer defines: those of
// the canonical file, whatever the source held in skipped places.
TEST_P(RoundTripSample, SaveGivesTheCanonicalBytes) {
  fixtures::BuiltPack source;
  fixtures::BuiltPack canonical;
  fixtures::PackLayout layout;
  if (!testing_util::MakeSample(GetParam(), false, source, layout)) GTEST_SKIP() << "no Huffman encoder";
  ASSERT_TRUE(testing_util::MakeSample(GetParam(), true, canonical, layout));
  ASSERT_NE(source.bytes, canonical.bytes);

  const auto fromSource = testing_util::Load(source.bytes);
  const auto fromCanonical = testing_util::Load(canonical.bytes);
  ASSERT_TRUE(fromSource && fromCanonical);
  EXPECT_EQ(testing_util::Save(*fromSource), canonical.bytes);
  EXPECT_EQ(testing_util::Save(*fromCanonical), canonical.bytes);
}

TEST_P(RoundTripSample, LoadSaveLoadGivesTheSameModel) {
  fixtures::BuiltPack canonical;
  fixtures::PackLayout layout;
  if (!testing_util::MakeSample(GetParam(), true, canonical, layout)) GTEST_SKIP() << "no Huffman encoder";
  const auto first = testing_util::Load(canonical.bytes);
  ASSERT_NE(first, nullptr);
  const auto second = testing_util::Load(testing_util::Save(*first));
  ASSERT_NE(second, nullptr);
  testing_util::ExpectSameModel(*first, *second);
}

// Without decorations: no padding, no closing chunk.
TEST_P(RoundTripSample, PlainLayoutRoundTripsExactly) {
  fixtures::PackLayout layout = fixtures::SamplePack(GetParam().platform, GetParam().storage, GetParam().block);
  fixtures::BuiltPack built;
  try {
    built = fixtures::BuildPack(layout);
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "no Huffman encoder";
  }
  const auto file = testing_util::Load(built.bytes);
  ASSERT_NE(file, nullptr);
  EXPECT_FALSE(file->NullEndChunk);
  EXPECT_EQ(testing_util::Save(*file), built.bytes);
}

INSTANTIATE_TEST_SUITE_P(AllPlatforms, RoundTripSample, ::testing::ValuesIn(testing_util::AllSampleCases()),
                         testing_util::SampleCaseName);

}  // namespace
}  // namespace quillet
