// The session on files that hold packs among other chunks, or are compressed
// whole: what a command and a save do to the pack, and to everything else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "bundle_builder.h"
#include "commands/texts/bundle_messages.h"
#include "commands/texts/messages.h"
#include "pack/bundle_file.h"
#include "pack/codec_glue.h"
#include "session_test_util.h"

namespace quillet {
namespace {

using test_support::BundleBuilder;
using test_support::FakeReporter;
using test_support::PackLayout;
using test_support::Storage;
using test_support::TempFolder;
using Fixture = test_support::BlockKind;

// The container id has its top bit set and the leaf id does not. The tests hand both to the
// builder as chunks that are not packs, so a save has to carry them through unchanged.
constexpr std::uint32_t kLeaf = 0x00034110;
constexpr std::uint32_t kContainer = 0x80034100;

// Starts from the shared sample pack, always with LZ as its block kind, and replaces just the
// identifier. Packs in one file can then be told apart by the name that captions and pack entries
// show.
PackLayout Layout(int platform, Storage storage, const char* identifier) {
  PackLayout layout = test_support::SamplePack(platform, storage, Fixture::kLz);
  layout.identifier = identifier;
  return layout;
}

// The form of std::equal that takes both ends compares the lengths too, so a shorter or longer
// range gives false and is not read past its end.
bool Same(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// A session that opens `path` choosing pack `pack`.
struct Opened {
  // Declared before the session, which is built from it: members are initialised in this order and
  // destroyed in reverse, so the reporter outlives the session.
  FakeReporter reporter;
  Session session{reporter};
  Opened(const std::filesystem::path& path, std::int32_t pack) {
    const auto choose = [pack](const std::vector<PackEntry>&) { return std::optional(pack); };
    // A constructor cannot use the ASSERT macros, since they return from the function. A failed
    // open is recorded here with the messages shown, and the test runs on.
    EXPECT_EQ(session.OpenFile(path, choose).outcome, Outcome::kDone)
        << ::testing::PrintToString(reporter.MessageTexts());
  }
};

// Reads the file from disk apart from any session, so a test sees what was really written. The
// pointer can be null, so a test that compares two bundles asserts both first.
std::shared_ptr<const BundleFile> BundleAt(const std::filesystem::path& path) {
  return OpenTextureFile(path).bundle;
}

// ---- Today's loss: the chunks after a pack that starts the file ----------

TEST(BundleSession, PackFollowedByChunksKeepsThemOnSave) {
  // The pack comes first and the other chunks start at packEnd. The rename must leave the pack's
  // length alone for that offset to hold in the saved file, so the sizes are asserted equal before
  // the tail is compared.
  TempFolder folder;
  const ByteArray after = BundleBuilder().Leaf(kLeaf, 300).Container(kContainer, 3, 40).Take();
  ByteArray bytes = test_support::RootChunkOf(Layout(4, Storage::kPlain, "FIRST"));
  const std::size_t packEnd = bytes.size();
  bytes.insert(bytes.end(), after.begin(), after.end());
  WriteOutputFile(folder / "first.bun", bytes);

  FakeReporter reporter;
  Session session(reporter);
  ASSERT_EQ(session.OpenFile(folder / "first.bun").outcome, Outcome::kDone);
  TextureNaming naming{"RENAMED", 0x0BADF00D};
  ASSERT_EQ(session.RenameTexture(0, naming).outcome, Outcome::kDone);
  ASSERT_EQ(session.SaveFile(folder / "out.bun").outcome, Outcome::kDone);

  const ByteArray saved = ReadFileBytes(folder / "out.bun");
  ASSERT_EQ(saved.size(), bytes.size());
  EXPECT_TRUE(Same(ByteSpan(saved).subspan(packEnd), after)) << "the chunks after the pack are kept";
}

// ---- Commands on every layout: the pack as it would be alone --------------

struct BundleCase {
  const char* name;
  // Takes the pack's bytes as an argument, so the same bytes can also be written to a file of
  // their own for comparison.
  std::function<ByteArray(const ByteArray& pack)> file;  // the file around the pack's root chunk
  PackLayout layout;
  std::int32_t pack;  // the pack's index in the file
};

// Builds the file in one pass: both callbacks append to the same builder, so what they add lands
// directly before and after the pack's bytes.
ByteArray Around(const ByteArray& pack, const std::function<void(BundleBuilder&)>& before,
                 const std::function<void(BundleBuilder&)>& after) {
  BundleBuilder out;
  before(out);
  out.PackBytes(pack);
  after(out);
  return out.Take();
}

// The neighbour in the two-pack case. Its platform, storage and identifier all differ from those
// of the pack under test, so writing one in the place of the other would show in the bytes.
const PackLayout kOther = Layout(5, Storage::kAffix, "OTHER");

// The lambdas capture by value because the returned functions are called after this function has
// ended; references to nothing, unknown and chunks would dangle by then.
std::vector<BundleCase> Cases() {
  const auto nothing = [](BundleBuilder&) {};
  const auto unknown = [](BundleBuilder& out) { out.Leaf(kLeaf, 77).Container(kContainer, 2, 13).Zeros(24); };
  // A file that starts with the pack and goes on with two leaves. It serves as it is for one case
  // and as the contents of the three files that are compressed or stored whole.
  const auto chunks = [](const ByteArray& pack) {
    return Around(
        pack, [](BundleBuilder&) {}, [](BundleBuilder& out) { out.Leaf(kLeaf, 500).Leaf(kLeaf + 1, 9); });
  };
  return {
      {"AmongUnknownChunks", [=](const ByteArray& pack) { return Around(pack, unknown, unknown); },
       Layout(4, Storage::kCompressed, "MIDDLE"), 0},
      {"SecondOfTwoPacks",
       [=](const ByteArray& pack) {
         // kOther is appended first, which makes it pack 0 and the pack under test pack 1, the
         // index given at the end of this case.
         return Around(
             pack, [](BundleBuilder& out) { out.Pack(kOther).Leaf(kLeaf, 5); }, unknown);
       },
       Layout(4, Storage::kPlain, "SECOND"), 1},
      {"FirstWithChunksAfter", chunks, Layout(5, Storage::kCompressed, "FIRST"), 0},
      {"Xbox", [=](const ByteArray& pack) { return Around(pack, unknown, nothing); },
       Layout(3, Storage::kCompressed, "XBOX"), 0},
      {"LzWhole",
       [=](const ByteArray& pack) { return test_support::WholeFileBlock(chunks(pack), Fixture::kLz); },
       Layout(4, Storage::kPlain, "LZ"), 0},
      {"StoredWhole",
       [=](const ByteArray& pack) { return test_support::WholeFileBlock(chunks(pack), Fixture::kStored); },
       Layout(5, Storage::kAffix, "STORED"), 0},
      {"HuffmanWhole",
       [=](const ByteArray& pack) { return test_support::WholeFileBlock(chunks(pack), Fixture::kHuffman); },
       Layout(4, Storage::kCompressed, "HUFFMAN"), 0},
  };
}

// One edit, run the same way on the session inside the bundle and on the session of the lone pack.
struct Command {
  const char* name;
  std::function<CommandResult(Session&)> run;
};

// Remove takes texture 0, Rename texture 1 and Duplicate texture 2, so the sample pack of each
// layout needs at least three textures.
const Command kCommands[] = {
    {"Rename",
     [](Session& s) {
       return s.RenameTexture(1, TextureNaming{"NEW_NAME", 0x0BADF00D});
     }},
    {"Remove", [](Session& s) { return s.RemoveTextures({0}); }},
    {"Duplicate",
     [](Session& s) {
       return s.DuplicateTexture(2, TextureNaming{"COPY", 0x0C0FFEE0});
     }},
    {"DecodeAll", [](Session& s) { return s.DecodeAll(); }},
};

// The expected bytes are not written down: the same command is run on the same pack in a file of
// its own, and that saved file is the standard. Seven layouts times four commands make 28 rounds,
// which reuse the same file names in one folder.
TEST(BundleSession, EachCommandWritesThePackAsAloneAndKeepsTheRest) {
  TempFolder folder;
  for (const BundleCase& c : Cases()) {
    for (const Command& command : kCommands) {
      // An ASSERT that fails leaves the whole test, so the trace is what tells which layout and
      // command it stopped at.
      SCOPED_TRACE(std::string(c.name) + " " + command.name);
      const ByteArray pack = test_support::RootChunkOf(c.layout);
      WriteOutputFile(folder / "in.bun", c.file(pack));
      WriteOutputFile(folder / "alone.bin", pack);

      // The chooser answers with the case's pack index, so the command below works on that pack
      // even where another one comes first.
      Opened inBundle(folder / "in.bun", c.pack);
      ASSERT_TRUE(inBundle.session.InBundle());
      ASSERT_EQ(command.run(inBundle.session).outcome, Outcome::kDone);
      ASSERT_EQ(inBundle.session.SaveFile(folder / "out.bun").outcome, Outcome::kDone)
          << ::testing::PrintToString(inBundle.reporter.MessageTexts());

      Opened alone(folder / "alone.bin", 0);
      ASSERT_EQ(command.run(alone.session).outcome, Outcome::kDone);
      ASSERT_EQ(alone.session.SaveFile(folder / "alone-out.bin").outcome, Outcome::kDone);

      // Both files are read anew: the untouched input gives the places and neighbours that the
      // output is held to.
      const auto before = BundleAt(folder / "in.bun");
      const auto after = BundleAt(folder / "out.bun");
      ASSERT_TRUE(before && after);
      EXPECT_TRUE(Same(after->PackBytes(c.pack), ReadFileBytes(folder / "alone-out.bin")));
      EXPECT_EQ(ChangedOtherChunks(before.get(), after.get()), 0);
      // Whatever the command does to the pack's length, its start must stay put, because the
      // chunks before it are unchanged.
      EXPECT_EQ(after->Place(c.pack).offset, before->Place(c.pack).offset);
      // Finds something to compare just in the two-pack case, where pack 0 must come through
      // untouched while pack 1 is edited.
      for (std::int32_t k = 0; k < before->PackCount(); ++k) {
        if (k != c.pack) {
          EXPECT_TRUE(Same(after->PackBytes(k), before->PackBytes(k))) << "pack " << k;
        }
      }
      // A Huffman file comes back as LZ. Other files keep their kind, and a file that was no block
      // at all stays one that is not.
      EXPECT_EQ(after->Block(), before->Block() == BlockKind::Huffman ? BlockKind::Lz : before->Block());
    }
  }
}

// ---- Several packs in one session -----------------------------------------

struct TwoPacks {
  // The folder is the first member and so the last to be destroyed, after the session that has a
  // file from it open.
  TempFolder folder;
  FakeReporter reporter;
  Session session{reporter};
  TwoPacks() {
    WriteOutputFile(folder / "two.bun", BundleBuilder()
                                            .Leaf(kLeaf, 40)
                                            .Pack(Layout(4, Storage::kPlain, "ZERO"))
                                            .Pack(Layout(4, Storage::kCompressed, "ONE"))
                                            .Leaf(kLeaf, 90)
                                            .Take());
    // Set before the file is opened and before any command runs, so the steps of both packs come
    // under it. The value is 67108864, worked out in 64 bits.
    session.KeepUndoSteps(std::int64_t{64} << 20);
    EXPECT_EQ(session.OpenFile(folder / "two.bun").outcome, Outcome::kDone);
  }
};

// Walks one history across two packs: a rename in pack 0, a removal in pack 1, then both undone
// and both redone. The order of the calls matters, since each check rests on the state left by the
// one before.
TEST(BundleSession, EachPackKeepsItsChangesUnderOneHistory) {
  TwoPacks file;
  Session& session = file.session;
  EXPECT_EQ(session.Caption(), "Quillet - [two.bun, pack 0: ZERO]");
  ASSERT_EQ(session.RenameTexture(0, TextureNaming{"IN_ZERO", 0x01010101}).outcome, Outcome::kDone);

  const CommandResult chosen = session.ChoosePack(1);
  EXPECT_TRUE(chosen.otherPack);
  EXPECT_EQ(session.Caption(), "Quillet - [two.bun, pack 1: ONE]");
  // IsChanged asks about texture 0 of the pack now chosen, which is pack 1 and untouched.
  // AnyChanged looks at the whole file and still sees the rename in pack 0.
  EXPECT_FALSE(session.IsChanged(0));
  EXPECT_TRUE(session.AnyChanged()) << "pack 0 keeps its change";
  ASSERT_EQ(session.RemoveTextures({1}).outcome, Outcome::kDone);
  EXPECT_EQ(session.ChangedPacks(), (std::vector<std::int32_t>{0, 1}));

  // Undo takes back pack 1's step, then goes to pack 0 for its step.
  EXPECT_EQ(session.Undo().outcome, Outcome::kDone);
  EXPECT_EQ(session.ChosenPack(), 1);
  // The newest step left belongs to pack 0, so this undo also switches packs, and otherPack tells
  // the caller to show the other one.
  const CommandResult undone = session.Undo();
  EXPECT_TRUE(undone.otherPack);
  EXPECT_EQ(session.ChosenPack(), 0);
  EXPECT_NE(session.CurrentFile()->GetTexture(0).TexName, "IN_ZERO");
  EXPECT_FALSE(session.AnyChanged());
  EXPECT_EQ(session.Redo().outcome, Outcome::kDone);
  EXPECT_EQ(session.CurrentFile()->GetTexture(0).TexName, "IN_ZERO");

  // Back on pack 1 with its change done again, the save writes both.
  ASSERT_EQ(session.ChoosePack(1).outcome, Outcome::kDone);
  // The removal can still be redone, although the session has changed packs twice since it was
  // undone.
  EXPECT_EQ(session.Redo().outcome, Outcome::kDone);
  // Taken after the removal is redone, so it is the smaller count that the saved file must show.
  const std::int32_t count = session.CurrentFile()->TextureCount();
  const CommandResult saved = session.Save();
  ASSERT_EQ(saved.outcome, Outcome::kDone);
  EXPECT_FALSE(session.AnyChanged());
  // Pack 1 lost a texture and pack 0 got a new name, yet the note has to say that nothing in the
  // file changed its place.
  EXPECT_EQ(saved.note, msg::kBundleNothingMoved);

  // A second session that shares nothing with the first, so what it shows comes from the disk.
  Opened again(file.folder / "two.bun", 0);
  EXPECT_EQ(again.session.CurrentFile()->GetTexture(0).TexName, "IN_ZERO");
  ASSERT_EQ(again.session.ChoosePack(1).outcome, Outcome::kDone);
  EXPECT_EQ(again.session.CurrentFile()->TextureCount(), count);
  // The packs' entries, as a chooser lists them.
  const std::vector<PackEntry> packs = again.session.Packs();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0].identifier, "ZERO");
  EXPECT_EQ(packs[1].textureCount, count);
  // The leaf before pack 0 takes an 8-byte header and 40 bytes of data, so the pack starts at 48.
  EXPECT_EQ(packs[0].offset, 48);
}

TEST(BundleSession, SaveSaysWhatMoved) {
  TwoPacks file;
  Session& session = file.session;
  ASSERT_EQ(session.DuplicateTexture(0, TextureNaming{"GROWN", 0x07070707}).outcome, Outcome::kDone);
  // Must be read before the save, which overwrites the same file.
  const std::int64_t before = BundleAt(file.folder / "two.bun")->Place(1).offset;
  const CommandResult saved = session.Save();
  ASSERT_EQ(saved.outcome, Outcome::kDone);
  const std::int64_t distance = BundleAt(file.folder / "two.bun")->Place(1).offset - before;
  // Packs move by whole steps of 2048 bytes. A distance of 0 would pass this check too, so the
  // next one demands a real move.
  EXPECT_EQ(distance % 2048, 0);
  EXPECT_GT(distance, 0);
  // The distance in the note is the one measured on disk. Two chunks follow pack 0 in this file,
  // pack 1 and the 90-byte leaf, and the last argument is 2.
  EXPECT_EQ(saved.note, English(msg::BundleMoved(0, distance, 2)));

  // The file the save left, in parts of the old bytes and the new pack, is
  // saved again: pack 1 is written at its new place, pack 0 kept.
  const std::int32_t grown = session.CurrentFile()->TextureCount();
  ASSERT_EQ(session.ChoosePack(1).outcome, Outcome::kDone);
  ASSERT_EQ(session.RenameTexture(0, TextureNaming{"AGAIN", 0x08080808}).outcome, Outcome::kDone);
  ASSERT_EQ(session.Save().outcome, Outcome::kDone);
  Opened again(file.folder / "two.bun", 0);
  EXPECT_EQ(again.session.CurrentFile()->TextureCount(), grown);
  ASSERT_EQ(again.session.ChoosePack(1).outcome, Outcome::kDone);
  EXPECT_EQ(again.session.CurrentFile()->GetTexture(0).TexName, "AGAIN");
}

TEST(BundleSession, HuffmanFileIsSavedAsLzAndSaysSo) {
  TempFolder folder;
  const ByteArray chunks = BundleBuilder().Pack(Layout(4, Storage::kPlain, "H")).Leaf(kLeaf, 30).Take();
  WriteOutputFile(folder / "h.lzc", test_support::WholeFileBlock(chunks, Fixture::kHuffman));
  Opened opened(folder / "h.lzc", 0);
  // Saves over the file it was opened from. The note must then hold two sentences joined by a
  // space: that nothing moved, and that the Huffman file became LZ.
  const CommandResult saved = opened.session.SaveFile(folder / "h.lzc");
  ASSERT_EQ(saved.outcome, Outcome::kDone);
  EXPECT_EQ(saved.note,
            English(msg::kBundleNothingMoved) + " " + English(msg::BundleHuffmanSavedAsLz("h.lzc")));
  EXPECT_EQ(KindOfBlock(ReadFileBytes(folder / "h.lzc")), BlockKind::Lz);
}

// A file compressed whole is made a block at the LZ encoder's default level
// unless the session was told otherwise: the reference is the encoder of a
// texture's block, not of a whole file.
TEST(BundleSession, WholeFileIsSavedAtTheDefaultLevelUnlessTold) {
  TempFolder folder;
  const ByteArray chunks = BundleBuilder().Pack(Layout(4, Storage::kPlain, "W")).Leaf(kLeaf, 3000).Take();
  WriteOutputFile(folder / "w.lzc", test_support::WholeFileBlock(chunks, Fixture::kLz));
  // If both levels gave the same bytes, the comparison at the end could not tell which one the
  // session used.
  ASSERT_NE(CompressData(chunks, Compression::kDefault), CompressData(chunks, Compression::kReference));
  const struct {
    std::optional<Compression> told;
    Compression made;
  } cases[] = {{std::nullopt, Compression::kDefault},
               {Compression::kReference, Compression::kReference},
               {Compression::kBest, Compression::kBest}};
  for (const auto& c : cases) {
    Opened opened(folder / "w.lzc", 0);
    // Without a told level the setter is not called at all, so the first case tests what a new
    // session does by itself.
    if (c.told) opened.session.SetCompression(*c.told);
    ASSERT_EQ(opened.session.SaveFile(folder / "saved.lzc").outcome, Outcome::kDone);
    const ByteArray saved = ReadFileBytes(folder / "saved.lzc");
    // The expected block is made from the contents of the saved file, not from the chunks above,
    // so the check concerns the level alone and not what the save wrote inside.
    const std::optional<ByteArray> contents = DecodeBlock(saved);
    ASSERT_TRUE(contents);
    EXPECT_EQ(saved, CompressData(*contents, c.made)) << CompressionName(c.made);
  }
}

// ---- Refusals ------------------------------------------------------------

TEST(BundleSession, RefusesDamagedFilesNamingThemAndWritesNothing) {
  TempFolder folder;
  const ByteArray pack = test_support::RootChunkOf(Layout(4, Storage::kPlain, "P"));
  const std::string noPack = DisplayPath(folder / "nopack.bun");
  const std::string cut = DisplayPath(folder / "cut.bun");
  // The second file ends in a bare chunk header that promises 50 bytes with none behind it. The
  // leaf before it takes 8 + 8 = 16 bytes, so the message must give the pack's size plus 16, where
  // the cut chunk starts.
  const struct {
    const char* file;
    ByteArray bytes;
    std::string message;
  } cases[] = {
      {"nopack.bun", BundleBuilder().Leaf(kLeaf, 8).Take(), English(msg::BundleHoldsNoPack(noPack))},
      {"cut.bun",
       BundleBuilder().PackBytes(pack).Leaf(kLeaf, 8).Raw(ByteArray{1, 0, 0, 0, 50, 0, 0, 0}).Take(),
       English(msg::BundleChunkCutShort(cut, static_cast<std::int64_t>(pack.size()) + 16))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteOutputFile(folder / c.file, c.bytes);
    FakeReporter reporter;
    Session session(reporter);
    EXPECT_EQ(session.OpenFile(folder / c.file).outcome, Outcome::kFailed);
    // Comparing the whole list also proves that one message is shown and not several.
    EXPECT_EQ(reporter.MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(session.CurrentFile(), nullptr);
    EXPECT_TRUE(Same(ReadFileBytes(folder / c.file), c.bytes));
  }
}

// A pack that the writer refuses is named; nothing is written.
TEST(BundleSession, SaveNamesThePackItCannotWrite) {
  TempFolder folder;
  PackLayout xbox = Layout(3, Storage::kPlain, "XBOX");
  test_support::TextureLayout partial =
      test_support::MakeTexture("PARTIAL_P8", 0x0DD00003, test_support::PixelFormat::kP8, 16, 16);
  // A 16 x 16 texture with one byte a pixel needs 256 bytes, so 200 leave it 56 short.
  partial.pixels.resize(200);
  xbox.textures.push_back(partial);
  const ByteArray bytes = BundleBuilder().Pack(Layout(3, Storage::kPlain, "FIRST")).Pack(xbox).Take();
  WriteOutputFile(folder / "x.bun", bytes);
  Opened opened(folder / "x.bun", 1);
  // Swizzled bytes, as a block holds them, that do not fill 16 x 16: the
  // plain pack's row order cannot hold them whole.
  const std::int32_t index = static_cast<std::int32_t>(xbox.textures.size()) - 1;
  opened.session.CurrentFile()->GetTexture(index).SetData(partial.pixels, true);
  // The data was set on the texture directly and not through a command, so the session is told
  // separately to write this pack again.
  opened.session.RewriteChosenPack();
  // Leaves just the messages of the save for the comparison below.
  opened.reporter.Clear();
  EXPECT_EQ(opened.session.SaveFile(folder / "x.bun").outcome, Outcome::kFailed);
  EXPECT_EQ(opened.reporter.MessageTexts(),
            std::vector<std::string>{English(msg::SaveFailed(
                DisplayPath(folder / "x.bun"),
                msg::BundlePackNotSaved(1, msg::SaveTextureSwizzleChangesData(index, "PARTIAL_P8"))))});
  // The save was aimed at the opened file itself, so a refusal after writing had begun would show
  // here.
  EXPECT_TRUE(Same(ReadFileBytes(folder / "x.bun"), bytes));
}

}  // namespace
}  // namespace quillet
