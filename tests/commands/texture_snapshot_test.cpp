// The snapshot of one texture that the window's picture worker decodes: it
// shows the texture as Session::Decode showed it when taken, whatever
// happens to the pack afterwards.
#include "commands/compare/texture_snapshot.h"

#include <gtest/gtest.h>

#include "commands/texts/messages.h"
#include "session_test_util.h"

namespace quillet::test_support {
namespace {

// What a decoding shows, held by value. The texture of a DecodedTexture may be the pack's own, so
// reading it later would not tell what it showed at the time. The failure text takes part in == as
// well.
struct Shown {
  ByteArray pixels;
  ByteArray palette;
  Text failure;
  bool operator==(const Shown&) const = default;
};

Shown ShownOf(const DecodedTexture& decoded) {
  // Without a texture there is nothing to read, so pixels and palette stay empty and the failure
  // tells the rest.
  if (!decoded.texture) return {{}, {}, decoded.failure};
  return {decoded.texture->GetData(true), decoded.texture->GetPalette(), decoded.failure};
}

class EveryPackKind : public ::testing::TestWithParam<PackKind> {};

TEST_P(EveryPackKind, DecodesAsTheSessionDoes) {
  const PackKind param = GetParam();
  TempFolder folder;
  OpenedPack pack(SamplePack(param.platform, param.storage, param.block), folder);
  for (std::int32_t i = 0; i < pack.File().TextureCount(); ++i) {
    SCOPED_TRACE(pack.Texture(i).TexName);
    // No texture is skipped: one of unknown format must give the same failure text in all three
    // ways.
    const Shown expected = ShownOf(pack.session.Decode(i));
    EXPECT_EQ(ShownOf(TextureSnapshot::Copy(pack.File(), i).Decode()), expected);
    EXPECT_EQ(ShownOf(TextureSnapshot::Shared(pack.session.SharedFile(), i).Decode()), expected);
  }
  EXPECT_TRUE(pack.reporter.messages.empty());
  EXPECT_TRUE(pack.reporter.statuses.empty());
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryPackKind, ::testing::ValuesIn(test_support::AllPackKinds()),
                         PackKindName);

TEST(TextureSnapshot, ShowsTheTextureAsItWasTaken) {
  TempFolder folder;
  OpenedPack pack(SamplePack(kPlatformPc5, Storage::kCompressed, BlockKind::kLz), folder);
  ASSERT_TRUE(pack.session.EnsureDecompressed(pack.Texture(2)));  // holds its pixels
  const Shown heldByBlock = ShownOf(pack.session.Decode(8));
  const Shown holdingPixels = ShownOf(pack.session.Decode(2));
  const TextureSnapshot fromBlock = TextureSnapshot::Copy(pack.File(), 8);
  // Texture 8 is copied from its block and texture 2 from pixels already decoded, the two forms a
  // snapshot has to carry.
  const TextureSnapshot fromPixels = TextureSnapshot::Copy(pack.File(), 2);
  EXPECT_GT(fromBlock.OwnBytes(), 0u);
  EXPECT_GT(fromPixels.OwnBytes(), 0u);

  pack.Texture(8).SetCmpData(ByteArray{'J', 'U', 'N', 'K'});
  pack.Texture(2).SetData(ByteArray(pack.Texture(2).DataView().size(), 0x5A), true);
  // The pack itself must show the damage now, or the check of fromBlock below would pass without
  // proving anything.
  ASSERT_EQ(pack.session.Decode(8).failure, msg::kDecompressFailed);
  EXPECT_EQ(ShownOf(fromBlock.Decode()), heldByBlock);
  EXPECT_EQ(ShownOf(fromPixels.Decode()), holdingPixels);

  // The pack goes: another is opened.
  OpenedPack other(SamplePack(kPlatformPc4, Storage::kPlain), folder, "other.bin");
  // The session lets go of the first pack here, so the snapshots have to live on their own bytes.
  ASSERT_EQ(pack.session.OpenFile(other.path).outcome, Outcome::kDone);
  EXPECT_EQ(ShownOf(fromBlock.Decode()), heldByBlock);
  EXPECT_EQ(ShownOf(fromPixels.Decode()), holdingPixels);
}

TEST(TextureSnapshot, AnIndexOutsideThePackDecodesToNothing) {
  TempFolder folder;
  OpenedPack pack(SamplePack(kPlatformPc4, Storage::kPlain), folder);
  for (const std::int32_t index : {-1, pack.File().TextureCount()}) {
    // The result is empty throughout, with no failure text either.
    EXPECT_EQ(ShownOf(TextureSnapshot::Copy(pack.File(), index).Decode()), Shown{});
    EXPECT_EQ(ShownOf(TextureSnapshot::Shared(pack.session.SharedFile(), index).Decode()), Shown{});
  }
  // A shared snapshot relies on the session's file instead of copying from it, so it counts no
  // bytes of its own.
  EXPECT_EQ(TextureSnapshot::Shared(pack.session.SharedFile(), 0).OwnBytes(), 0u);
}

}  // namespace
}  // namespace quillet::test_support
