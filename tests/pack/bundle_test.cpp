// Files that hold packs among other chunks, or compressed whole: what is read
// of them, what a save moves, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "bundle_builder.h"
#include "common/le_reader.h"
#include "common/le_writer.h"
#include "pack/bundle_error.h"
#include "pack/bundle_file.h"
#include "pack/bundle_save.h"
#include "pack/pack_codes.h"
#include "pack/whole_file_block.h"
#include "pack_test_util.h"
#include "sample_packs.h"

namespace quillet {
namespace {

using test_support::BundleBuilder;
using test_support::PackLayout;
using test_support::Storage;
using Fixture = test_support::BlockKind;

// Builds files in memory from chunks and sample packs, opens them through OpenTextureBytes and
// checks what is found or which BundleFailure comes back. The save tests go on from there: Changed
// alters a loaded pack, a PackRewrite names the pack by index and points at its new model, and
// WriteBundleContents returns the new file with the list of moves. The results are compared byte
// for byte with the old file and with what WritePackBytes gives for the pack alone. A chunk here
// is an 8-byte header, a little-endian id and then a size that leaves the header out, followed by
// its contents.
constexpr std::uint32_t kLeaf = 0x00034110;
constexpr std::uint32_t kContainer = 0x80034100;

// Puts the platform into the identifier, "PACK_4" for platform 4, so a test can tell which pack of
// a file a summary came from.
PackLayout Sample(int platform = 4, Storage storage = Storage::kCompressed, Fixture block = Fixture::kLz) {
  PackLayout layout = test_support::SamplePack(platform, storage, block);
  layout.identifier = "PACK_" + std::to_string(platform);
  return layout;
}

// The failed expectation does not stop the test and the result is then null, so callers assert on
// it before using it.
std::shared_ptr<const BundleFile> Open(ByteSpan bytes) {
  OpenedTextureFile opened = OpenTextureBytes(bytes);
  EXPECT_TRUE(opened.bundle) << "not opened as a bundle";
  return opened.bundle;
}

// A view into `bytes`, not a copy: the array behind it must outlive the result, and the range must
// lie inside it.
ByteSpan Range(ByteSpan bytes, std::int64_t from, std::int64_t size) {
  return bytes.subspan(static_cast<std::size_t>(from), static_cast<std::size_t>(size));
}

// With both ends given, std::equal also compares the lengths, so a span that is merely the start
// of the other is not the same.
bool Same(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// Opens the file and also loads its first pack, so a refusal at either step is caught. The fault
// under test must therefore show in the file's structure or in pack 0.
BundleFailure FailureOf(ByteSpan bytes) {
  try {
    const OpenedTextureFile opened = OpenTextureBytes(bytes);
    if (opened.bundle) opened.bundle->LoadPack(0);
  } catch (const BundleError& error) {
    return error.Failure();
  }
  ADD_FAILURE() << "opened";
  // No test expects this value, so the comparison in the caller fails as well.
  return BundleFailure::kTooLarge;
}

// ---- What a file is ----------------------------------------------------------

TEST(BundleShape, IsToldByContent) {
  const ByteArray pack = test_support::RootChunkOf(Sample());
  const auto withTail = [&](ByteSpan tail) {
    ByteArray bytes = pack;
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  EXPECT_EQ(ShapeOfFile(pack), FileShape::kPack);
  EXPECT_EQ(ShapeOfFile(withTail(ByteArray(4104, 0))), FileShape::kPack) << "the closing chunk";
  // Five bytes cannot hold the 8-byte header of a chunk, so they do not turn the pack into a file
  // of chunks.
  EXPECT_EQ(ShapeOfFile(withTail(ByteArray{1, 2, 3, 4, 5})), FileShape::kPack) << "bytes that are no chunk";
  EXPECT_EQ(ShapeOfFile(withTail(BundleBuilder().Leaf(kLeaf, 4).Take())), FileShape::kChunks);
  // Zeros between the pack and the next real chunk do not hide that chunk.
  EXPECT_EQ(ShapeOfFile(withTail(BundleBuilder().Zeros(4096).Leaf(kLeaf, 4).Take())), FileShape::kChunks);
  EXPECT_EQ(ShapeOfFile(BundleBuilder().Leaf(kLeaf, 4).PackBytes(pack).Take()), FileShape::kChunks);
  EXPECT_EQ(ShapeOfFile(test_support::WholeFileBlock(pack, Fixture::kLz)), FileShape::kBlock);
}

TEST(BundleLayout, ListsTopLevelChunksAndPacksWithTheirRooms) {
  const ByteArray a = test_support::RootChunkOf(Sample(4));
  const ByteArray b = test_support::RootChunkOf(Sample(3, Storage::kPlain));
  const ByteArray bytes = BundleBuilder()
                              .Leaf(kLeaf, 10)
                              .PackBytes(a)
                              .Zeros(16)
                              .Zeros(0)
                              .Container(kContainer, 3, 5)
                              .PackBytes(b)
                              .Leaf(0, 3)  // id 0 but not zeros: no room
                              .Raw(ByteArray(4, 0))
                              .Take();
  const BundleLayout layout = ReadBundleLayout(bytes);
  // Seven chunks: the leaf, two packs, two zero chunks, the container and the leaf with id 0. The
  // four raw bytes at the end are too short for a header and are not counted.
  EXPECT_EQ(layout.chunks.size(), 7u);
  ASSERT_EQ(layout.packs.size(), 2u);
  // The leaf in front takes 8 bytes of header and 10 of contents.
  EXPECT_EQ(layout.packs[0].offset, 18);
  EXPECT_EQ(layout.packs[0].size, static_cast<std::int64_t>(a.size()));
  // The room runs over both zero chunks, headers included: 8 + 16 bytes for the first and 8 for
  // the empty one.
  EXPECT_EQ(layout.packs[0].roomEnd, layout.packs[0].End() + 24 + 8);
  // The chunk behind this pack has id 0 but other contents than zeros, so it must not be taken as
  // room that a save may overwrite.
  EXPECT_EQ(layout.packs[1].roomEnd, layout.packs[1].End());

  const auto file = Open(bytes);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Summary(0).identifier, "PACK_4");
  EXPECT_EQ(file->Summary(0).platform, 4);
  EXPECT_EQ(file->Summary(1).platform, 3);
  EXPECT_EQ(file->Summary(1).textureCount, static_cast<std::int32_t>(Sample(3).textures.size()));
  EXPECT_TRUE(Same(file->PackBytes(1), b));
  test_support::ExpectSameModel(*file->LoadPack(1), *test_support::Load(b));
}

TEST(BundleLayout, RefusesDamage) {
  const ByteArray pack = test_support::RootChunkOf(Sample());
  ByteArray cutPack = pack;
  // The size field now counts the 8 header bytes too, so the pack claims to end 8 bytes past the
  // file.
  StoreLe32(cutPack.data() + 4, static_cast<std::uint32_t>(pack.size()));
  // The leaf in front makes this a file of chunks, so the nested pack after it is reached through
  // the bundle.
  ByteArray deep = BundleBuilder().Leaf(kLeaf, 4).Take();
  {
    test_support::ChunkBuilder nested;
    nested.Begin(codes::kRootChunk);
    // Each Begin needs its End: 80 for the nested chunks and one more for the root chunk around
    // them.
    for (int i = 0; i < 80; ++i) nested.Begin(0x80000001u);
    for (int i = 0; i < 80; ++i) nested.End();
    nested.End();
    const ByteArray root = nested.Take();
    deep.insert(deep.end(), root.begin(), root.end());
  }
  // Each case has one fault and the failure it must give. In the first, the pack is whole, but the
  // last header promises 9 bytes that do not follow. A block inside a block counts as holding no
  // pack, so a file is unpacked one level deep and no further.
  const struct {
    const char* name;
    ByteArray bytes;
    BundleFailure failure;
  } cases[] = {
      {"a chunk past the end",
       BundleBuilder().PackBytes(pack).Leaf(kLeaf, 8).Raw(ByteArray{1, 0, 0, 0, 9, 0, 0, 0}).Take(),
       BundleFailure::kChunkCutShort},
      {"a pack past the end", BundleBuilder().Leaf(kLeaf, 8).PackBytes(cutPack).Take(),
       BundleFailure::kPackCutShort},
      {"no pack", BundleBuilder().Leaf(kLeaf, 8).Container(kContainer, 2, 4).Take(), BundleFailure::kNoPack},
      {"no chunks", ByteArray{'D', 'D', 'S', ' ', 124, 0, 0, 0, 7}, BundleFailure::kNotTextureFile},
      {"a block of no pack",
       test_support::WholeFileBlock(BundleBuilder().Leaf(kLeaf, 8).Take(), Fixture::kLz),
       BundleFailure::kBlockHoldsNoPack},
      {"a block of a block",
       test_support::WholeFileBlock(test_support::WholeFileBlock(pack, Fixture::kLz), Fixture::kStored),
       BundleFailure::kBlockHoldsNoPack},
      {"a damaged block", ByteArray{'H', 'U', 'F', 'F', 0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0xFF},
       BundleFailure::kBlockDamaged},
      {"a pack nested too deep", deep, BundleFailure::kPackDamaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FailureOf(c.bytes), c.failure);
  }
}

// A compressed pack whose entries count from the start of the file, not of
// the pack, would lose its blocks at the next save: it is refused.
TEST(BundleFile, RefusesBlocksOutsideThePack) {
  const PackLayout layout = Sample(5, Storage::kCompressed);
  const test_support::BuiltPack built = test_support::BuildPack(layout);
  ByteArray pack = test_support::RootChunkOf(layout);
  // The lead takes 208 bytes, a header of 8 and contents of 200; that is how far offsets from the
  // file's start differ from offsets within the pack.
  const ByteArray lead = BundleBuilder().Leaf(kLeaf, 200).Take();
  const std::uint8_t id[] = {0x03, 0x00, 0x31, 0x33};  // the compressed-info chunk
  const auto table = std::search(pack.begin(), pack.end(), std::begin(id), std::end(id));
  ASSERT_NE(table, pack.end());
  // Skips the chunk's own header to reach its first entry.
  const std::size_t entries = static_cast<std::size_t>(table - pack.begin()) + 8;
  for (std::size_t i = 0; i < built.textures.size(); ++i) {
    // Entries are 24 bytes long with the block's offset at byte 4, so the one of texture 2 lies 2
    // * 24 + 4 = 52 bytes after the first entry's start.
    std::uint8_t* offset = pack.data() + entries + i * 24 + 4;
    StoreLe32(offset, LoadLe32(offset) + static_cast<std::uint32_t>(lead.size()));
  }
  EXPECT_EQ(FailureOf(BundleBuilder().Raw(lead).PackBytes(pack).Take()), BundleFailure::kBlocksOutsidePack);
}

// ---- What a save moves -------------------------------------------------------

// The pack `layout` loaded and changed by `change`.
std::shared_ptr<CTpkFile> Changed(const PackLayout& layout, const std::function<void(CTpkFile&)>& change) {
  auto model = test_support::Load(test_support::RootChunkOf(layout));
  // An empty function means no change, and a pack that failed to load is passed on as null.
  if (model && change) change(*model);
  return model;
}

void RemoveLast(CTpkFile& pack) { pack.TakeTexture(pack.TextureCount() - 1); }
// Appends the copy, so the textures already there keep their indexes. The XOR gives it another
// hash than the first texture has, whatever that hash is.
void CopyFirst(CTpkFile& pack) {
  auto copy = std::make_unique<CTpkTexture>(pack.GetTexture(0));
  copy->Hash ^= 0x5A5A;
  pack.InsertTexture(pack.TextureCount(), std::move(copy));
}

// Includes the header of the root chunk, so it can be set against offsets and rooms in the file
// directly.
std::int64_t SizeOf(const CTpkFile& pack) { return static_cast<std::int64_t>(WritePackBytes(pack).size()); }

// Kept chunks in front of the pack, the pack with `room` zero bytes in zero
// chunks after it (none for -1), and chunks after those.
struct Bundle {
  ByteArray bytes;
  std::int64_t packOffset;
};
Bundle MakeBundle(const PackLayout& layout, std::int64_t zeros) {
  BundleBuilder out;
  out.Leaf(kLeaf, 37).Container(kContainer, 2, 9);
  // Read before the pack is added, when the size so far is the pack's offset.
  const auto at = static_cast<std::int64_t>(out.Size());
  out.Pack(layout);
  // Zero still adds an empty chunk of 8 bytes; a negative value is needed for none.
  if (zeros >= 0) out.Zeros(static_cast<std::size_t>(zeros));
  // Three top-level chunks, the number the save has to report when it moves them.
  out.Leaf(kLeaf + 1, 1000).Container(kContainer, 4, 33).Leaf(kLeaf + 2, 3);
  return {out.Take(), at};
}

TEST(BundleSave, MovesWhatFollowsOnlyWhenThePackOutgrowsItsRoom) {
  const PackLayout layout = Sample(4, Storage::kPlain);
  const std::int64_t size = SizeOf(*Changed(layout, {}));
  const std::int64_t grown = SizeOf(*Changed(layout, CopyFirst));
  const std::int64_t shrunk = SizeOf(*Changed(layout, RemoveLast));
  // A zero chunk of grown - size - 8 bytes plus its header gives just the growth, so nothing
  // moves. With 4 bytes more, the rest is too short for a chunk header, and what follows moves by
  // 2048. Without room, the growth plus 8 is rounded up to a multiple of 2048: a growth of 3000
  // gives (3000 + 8 + 2047) / 2048 * 2048 = 4096.
  const struct {
    const char* name;
    std::int64_t zeros;  // after the pack, in a zero chunk; -1: none
    std::function<void(CTpkFile&)> change;
    std::int64_t distance;
  } cases[] = {
      {"unchanged", -1, {}, 0},
      {"shrinks", -1, RemoveLast, 0},
      {"grows into its zero chunk", 4096, CopyFirst, 0},
      {"grows to fill its room exactly", grown - size - 8, CopyFirst, 0},
      {"grows to leave 4 bytes of its room", grown - size - 4, CopyFirst, 2048},
      {"grows past its room", -1, CopyFirst, (grown - size + 8 + 2047) / 2048 * 2048},
  };
  // The shrunken pack must leave more than 8 bytes, enough for the header of a zero chunk;
  // otherwise the case could not expect a distance of 0.
  ASSERT_GT(size - shrunk, 8);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bundle bundle = MakeBundle(layout, c.zeros);
    const auto file = Open(bundle.bytes);
    ASSERT_TRUE(file);
    const auto model = Changed(layout, c.change);
    // Holds a plain pointer to the model, which therefore has to stay alive through the save.
    const PackRewrite rewrite{0, model.get()};
    const BundleSaved saved = WriteBundleContents(*file, std::span(&rewrite, 1));
    // Kept in a variable of its own because the span below only refers to these bytes.
    const ByteArray outBytes = saved.file->CopyContents();
    const ByteSpan out = outBytes;

    // The pack cut out is what the pack writer writes for it alone, at its place.
    const ByteArray alone = WritePackBytes(*model);
    EXPECT_TRUE(Same(Range(out, bundle.packOffset, static_cast<std::int64_t>(alone.size())), alone));
    // Everything before it is kept, everything after its room too, moved.
    const PackPlace& old = file->Place(0);
    EXPECT_TRUE(Same(Range(out, 0, old.offset), Range(bundle.bytes, 0, old.offset)));
    // Counted from the end of the old room, not of the pack, since the zero chunks may be used up
    // or rewritten.
    const std::int64_t tail = static_cast<std::int64_t>(bundle.bytes.size()) - old.roomEnd;
    EXPECT_TRUE(Same(Range(out, old.roomEnd + c.distance, tail), Range(bundle.bytes, old.roomEnd, tail)));
    ASSERT_EQ(static_cast<std::int64_t>(out.size()),
              static_cast<std::int64_t>(bundle.bytes.size()) + c.distance);
    if (c.distance == 0) {
      EXPECT_TRUE(saved.moves.empty());
    } else {
      // Chunks that shift by the same distance are reported as one move.
      ASSERT_EQ(saved.moves.size(), 1u);
      EXPECT_EQ(saved.moves[0].distance, c.distance);
      EXPECT_EQ(saved.moves[0].chunks, 3);
    }
    // The rest of the room is one zero chunk, or nothing.
    const std::int64_t gap =
        old.roomEnd + c.distance - (old.offset + static_cast<std::int64_t>(alone.size()));
    // No filler is due when the pack ends where its room does. In the case with 4 bytes left, the
    // gap is 4 + 2048 = 2052, so the zero chunk's size field must say 2044.
    if (gap > 0) {
      const std::int64_t filler = old.offset + static_cast<std::int64_t>(alone.size());
      EXPECT_EQ(LoadLe32(out.data() + filler), 0u);
      EXPECT_EQ(LoadLe32(out.data() + filler + 4), static_cast<std::uint32_t>(gap - 8));
    }
    EXPECT_EQ(saved.file->PackCount(), 1);
  }
}

TEST(BundleSave, KeepsPacksThatDidNotChangeAndMovesLaterOnesTogether) {
  const PackLayout first = Sample(4, Storage::kCompressed);
  const PackLayout second = Sample(3, Storage::kPlain);
  const ByteArray bytes = BundleBuilder().Pack(first).Leaf(kLeaf, 50).Pack(second).Leaf(kLeaf, 60).Take();
  const auto file = Open(bytes);
  ASSERT_TRUE(file);
  const auto grown = Changed(first, CopyFirst);
  // Names pack 0 alone; pack 1 has no rewrite and must come through byte for byte, though at a new
  // offset.
  const PackRewrite rewrite{0, grown.get()};
  const BundleSaved saved = WriteBundleContents(*file, std::span(&rewrite, 1));
  ASSERT_EQ(saved.moves.size(), 1u);
  // The leaf after the first pack, the second pack and the last leaf move together.
  EXPECT_EQ(saved.moves[0].chunks, 3);
  EXPECT_EQ(saved.file->Place(1).offset, file->Place(1).offset + saved.moves[0].distance);
  EXPECT_TRUE(Same(saved.file->PackBytes(1), file->PackBytes(1)));
  test_support::ExpectSameModel(*saved.file->LoadPack(0), *test_support::Load(WritePackBytes(*grown)));
}

// A file compressed whole is written as a block again: a Huffman file as an
// LZ block, which the codec can make.
TEST(BundleSave, WholeFileIsABlockOfItsKindAgain) {
  const PackLayout layout = Sample(5, Storage::kAffix);
  const ByteArray chunks = BundleBuilder().Pack(layout).Leaf(kLeaf, 77).Take();
  // The same pack without the extra leaf, but with trailing bytes, which must still count as a
  // pack alone.
  const ByteArray alone = test_support::PackBytes([&] {
    PackLayout withClosing = layout;
    withClosing.trailingBytes = 1;
    return withClosing;
  }());
  // Fixture is the kind the test builder makes and BlockKind the one the save reports, so the two
  // columns have different types.
  const struct {
    Fixture kind;
    BlockKind savedAs;
  } kinds[] = {{Fixture::kLz, BlockKind::Lz},
               {Fixture::kStored, BlockKind::Stored},
               {Fixture::kHuffman, BlockKind::Lz}};
  for (const auto& k : kinds) {
    // Goes over pointers so that the address tells below which of the two contents is being
    // tested.
    for (const ByteArray* contents : {&chunks, &alone}) {
      SCOPED_TRACE(static_cast<int>(k.kind));
      const auto file = Open(test_support::WholeFileBlock(*contents, k.kind));
      ASSERT_TRUE(file);
      EXPECT_EQ(file->PackAlone(), contents == &alone);
      // CopyContents gives the unpacked chunks, whatever kind of block the file was.
      EXPECT_TRUE(Same(file->CopyContents(), *contents));
      const auto model = Changed(layout, RemoveLast);
      const PackRewrite rewrite{0, model.get()};
      const BundleSaved saved = WriteBundleContents(*file, std::span(&rewrite, 1));
      EXPECT_EQ(saved.file->Block(), k.savedAs);
      const ByteArray written = FileBytes(*saved.file);
      // Told from the written bytes themselves, not just from what the saved object says of
      // itself.
      EXPECT_EQ(KindOfBlock(written), k.savedAs);
      // Opening the written bytes again shows that the block unpacks to the contents the save
      // meant to write.
      const auto again = Open(written);
      ASSERT_TRUE(again);
      EXPECT_TRUE(Same(again->CopyContents(), saved.file->CopyContents()));
      test_support::ExpectSameModel(*again->LoadPack(0), *test_support::Load(WritePackBytes(*model)));
    }
  }
}

}  // namespace
}  // namespace quillet
