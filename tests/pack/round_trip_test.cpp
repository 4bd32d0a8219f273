/*
 * Checks that loading and saving are inverse to each other, for each kind from AllPackKinds. One
 * test compares saved bytes with the canonical file, one compares the models before and after a
 * save, and one repeats the byte comparison on a pack without decorations. Kinds that need a
 * Huffman encoder are skipped where there is none.
 */
#include <gtest/gtest.h>

#include "fixture_params.h"
#include "pack_test_util.h"

namespace quillet {
namespace {

using test_support::PackKind;

class RoundTripSample : public ::testing::TestWithParam<PackKind> {};

// Saving a loaded pack gives exactly the bytes the writer defines: those of
// the canonical file, whatever the source held in skipped places.
TEST_P(RoundTripSample, SaveGivesTheCanonicalBytes) {
  test_support::BuiltPack source;
  test_support::BuiltPack canonical;
  test_support::PackLayout layout;
  if (!test_support::MakeSample(GetParam(), false, source, layout)) GTEST_SKIP() << "no Huffman encoder";
  ASSERT_TRUE(test_support::MakeSample(GetParam(), true, canonical, layout));
  // Guards the test itself: were the two files equal, saving the source would prove nothing about
  // normalising it.
  ASSERT_NE(source.bytes, canonical.bytes);

  const auto fromSource = test_support::Load(source.bytes);
  const auto fromCanonical = test_support::Load(canonical.bytes);
  ASSERT_TRUE(fromSource && fromCanonical);
  EXPECT_EQ(test_support::Save(*fromSource), canonical.bytes);
  // Canonical bytes must also be a fixed point, so that saving again changes nothing.
  EXPECT_EQ(test_support::Save(*fromCanonical), canonical.bytes);
}

TEST_P(RoundTripSample, LoadSaveLoadGivesTheSameModel) {
  test_support::BuiltPack canonical;
  test_support::PackLayout layout;
  if (!test_support::MakeSample(GetParam(), true, canonical, layout)) GTEST_SKIP() << "no Huffman encoder";
  // Starts from canonical bytes because the comparison includes chunk offsets, which a save that
  // normalises the file could shift.
  const auto first = test_support::Load(canonical.bytes);
  ASSERT_NE(first, nullptr);
  const auto second = test_support::Load(test_support::Save(*first));
  ASSERT_NE(second, nullptr);
  test_support::ExpectSameModel(*first, *second);
}

// Without decorations: no padding, no closing chunk.
TEST_P(RoundTripSample, PlainLayoutRoundTripsExactly) {
  test_support::PackLayout layout =
      test_support::SamplePack(GetParam().platform, GetParam().storage, GetParam().block);
  test_support::BuiltPack built;
  // BuildPack is called directly here and reports a missing encoder by throwing, where MakeSample
  // returns false.
  try {
    built = test_support::BuildPack(layout);
  } catch (const std::runtime_error&) {
    GTEST_SKIP() << "no Huffman encoder";
  }
  const auto file = test_support::Load(built.bytes);
  ASSERT_NE(file, nullptr);
  // The loader must notice that the closing chunk is absent, or the save below would add one and
  // the bytes would differ.
  EXPECT_FALSE(file->NullEndChunk);
  EXPECT_EQ(test_support::Save(*file), built.bytes);
}

INSTANTIATE_TEST_SUITE_P(AllPlatforms, RoundTripSample, ::testing::ValuesIn(test_support::AllPackKinds()),
                         test_support::PackKindName);

}  // namespace
}  // namespace quillet
