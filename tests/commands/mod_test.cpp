// Mods: made from two states of a pack, applied to the original and to a
// pack another mod changed, applied twice, refused where a texture changed
// since, taken back, and read from hand-broken files.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "commands/compare/pack_compare.h"
#include "commands/folder/json_document.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/folder_messages.h"
#include "common/file_io.h"
#include "session_test_util.h"
#include "test_image_files.h"

namespace quillet {
namespace {

using test_support::BlockKind;
using test_support::kPlatformPc4;
using test_support::kPlatformPc5;
using test_support::kPlatformXbox;
using test_support::OpenedPack;
using test_support::PackKind;
using test_support::PackKindName;
using test_support::PictureFor;
using test_support::Storage;
using test_support::TempFolder;

using State = ModStep::State;

// The pack of `from` with the edits, saved as `name`.
std::filesystem::path Edited(const std::filesystem::path& from, const TempFolder& folder,
                             const std::string& name, const std::function<void(Session&)>& edit) {
  // Each helper opens the pack in a session of its own and saves under a new name, so the file at
  // `from` stays as it was and can serve as the original again.
  OpenedPack pack(from);
  // An ASSERT inside the edit returns only from that lambda. A failed edit is reported, but this
  // function still goes on to save the pack and return its path.
  edit(pack.session);
  const auto path = folder / name;
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be used
  // in a function that returns a path.
  EXPECT_EQ(pack.session.SaveFile(path).outcome, Outcome::kDone);
  return path;
}

// Makes a mod of what differs between the two packs, writes it to a folder and returns what is
// read back from there. The tests that use the result therefore also cover mod.json and the files
// beside it, and some call this only for the folder it leaves at `folder / name`.
Mod Made(const std::filesystem::path& original, const std::filesystem::path& changed,
         const TempFolder& folder, const std::string& name) {
  OpenedPack a(original);
  OpenedPack b(changed);
  // The order matters: the original comes first and the changed pack second, as the mod leads from
  // the first to the second.
  const MadeMod made = MakeMod(a.session, b.session, {name, "tester", "", "pack.bin"});
  WriteModFolder(made.mod, folder / name);
  return ReadModFolder(folder / name);  // as others receive it
}

// The pack at `path` with the plan run (unless refused) and saved as `name`.
std::filesystem::path Applied(const std::filesystem::path& path, const Mod& mod, const TempFolder& folder,
                              const std::string& name, ModPlan* seen = nullptr) {
  OpenedPack pack(path);
  const ModPlan plan = PlanApply(pack.session, mod);
  // Only the path is returned, so a caller who wants the state of each step gets the plan through
  // `seen`, as it stood before it was run.
  if (seen != nullptr) *seen = plan;
  // The plan is run without force, so a conflict fails the test here. The save below still takes
  // place, and the caller still gets a path.
  EXPECT_TRUE(pack.session.RunModPlan(plan, false).Done());
  const auto out = folder / name;
  EXPECT_EQ(pack.session.SaveFile(out).outcome, Outcome::kDone);
  return out;
}

// The textures of the two packs differ at most in their order.
void ExpectSameTextures(const std::filesystem::path& x, const std::filesystem::path& y) {
  OpenedPack a(x);
  OpenedPack b(y);
  const PackComparison comparison = ComparePacks(a.File(), b.File());
  // A moved texture is let through below, but a difference in the pack's own fields is not.
  EXPECT_TRUE(comparison.packFields.empty());
  for (const TextureDifference& d : comparison.textures) {
    EXPECT_EQ(d.kind, TextureDifference::Kind::kMoved) << d.name;
  }
}

// Holds no state of its own. It carries the pack kind (platform, storage and block) that each run
// of the test reads with GetParam().
class Mods : public ::testing::TestWithParam<PackKind> {};

TEST_P(Mods, MadeAppliedTwiceAndTakenBack) {
  TempFolder folder;
  const PackKind param = GetParam();
  OpenedPack opened(test_support::SamplePack(param.platform, param.storage, param.block), folder);
  const auto original = opened.path;
  const auto picture = PictureFor(folder, opened.Texture(1), 1);
  // One edit of each sort a mod can be seen to carry here. Textures 1 and 2 are edited before
  // texture 3 is removed, and the new texture is added after that, so the indexes still mean the
  // original's textures.
  const auto changed = Edited(original, folder, "changed.bin", [&](Session& s) {
    ASSERT_TRUE(s.ImportFile(1, picture, {}).Done());
    ASSERT_TRUE(s.RenameTexture(2, {"RENAMED", 0x0BADF00Du}).Done());
    ASSERT_TRUE(s.RemoveTextures({3}).Done());
    // The new texture is made like texture 0, and its picture is built for that same texture.
    AddOptions add;
    add.like = 0;
    ASSERT_TRUE(
        s.AddTexture(PictureFor(folder, s.CurrentFile()->GetTexture(0), 2), {"ADDED", 0x00ADD00Du}, add)
            .Done());
    ASSERT_TRUE(s.SetPackInfo({std::string("Modded"), std::nullopt, std::nullopt}).Done());
  });
  const Mod mod = Made(original, changed, folder, "mod");
  // One change for each edit: the replaced picture, the new name, the removal, the addition and
  // the pack's fields make 5.
  ASSERT_EQ(mod.files[0].changes.size(), 5u);

  // Onto the original: the changed pack's textures and fields.
  const auto applied = Applied(original, mod, folder, "applied.bin");
  ExpectSameTextures(changed, applied);

  // Twice: every change is there already, and nothing changes.
  ModPlan again;
  const auto twice = Applied(applied, mod, folder, "twice.bin", &again);
  for (const ModStep& step : again.steps) EXPECT_EQ(step.state, State::kDone) << step.line;
  // Asked with force, too: a step that is already done has nothing left to force.
  EXPECT_FALSE(again.ChangesAnything(true));
  // Stricter than comparing textures: a second apply that wrote the same picture again in another
  // encoding would show up in the bytes.
  EXPECT_EQ(ReadFileBytes(twice), ReadFileBytes(applied));

  // Taken back with the original: the original's textures and fields.
  OpenedPack back(applied);
  OpenedPack originalPack(original);
  // The plan gets the original pack besides the mod, since the replaced and removed textures are
  // put back from there.
  const ModPlan plan = PlanUnapply(back.session, mod, originalPack.session.SharedFile());
  ASSERT_TRUE(back.session.RunModPlan(plan, false).Done());
  ASSERT_EQ(back.session.SaveFile(folder / "back.bin").outcome, Outcome::kDone);
  // Opened again from disk, so that the comparison covers what was saved and not only what the
  // session held.
  OpenedPack restored(folder / "back.bin");
  // Equal() is used here and not ExpectSameTextures, which would let moved textures pass.
  EXPECT_TRUE(ComparePacks(originalPack.File(), restored.File()).Equal());
}

// Runs the test once for each kind in the list, and PackKindName gives each run its name.
INSTANTIATE_TEST_SUITE_P(Packs, Mods, ::testing::ValuesIn(test_support::PackKindsWithHeaders()),
                         PackKindName);

// Two mods of different textures both apply, and either is taken back alone;
// a mod whose texture another changed is refused, naming that texture.
TEST(ModsTogether, OtherModsChangesStayAndConflictsAreRefused) {
  TempFolder folder;
  OpenedPack opened(
      test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz), folder);
  const auto original = opened.path;
  const auto pictureA = PictureFor(folder, opened.Texture(1), 1);
  const auto pictureB = PictureFor(folder, opened.Texture(2), 2);
  // Made for texture 1 like pictureA, but with another last argument (3, not 1), so mods A and C
  // want different pictures in the same place.
  const auto pictureC = PictureFor(folder, opened.Texture(1), 3);
  // The three mods are made from the same original, each from a pack with a single edit, so none
  // of them knows of the others.
  const Mod modA = Made(original,
                        Edited(original, folder, "a.bin",
                               [&](Session& s) { ASSERT_TRUE(s.ImportFile(1, pictureA, {}).Done()); }),
                        folder, "modA");
  const Mod modB = Made(original,
                        Edited(original, folder, "b.bin",
                               [&](Session& s) { ASSERT_TRUE(s.ImportFile(2, pictureB, {}).Done()); }),
                        folder, "modB");
  const Mod modC = Made(original,
                        Edited(original, folder, "c.bin",
                               [&](Session& s) { ASSERT_TRUE(s.ImportFile(1, pictureC, {}).Done()); }),
                        folder, "modC");

  // B is planned against a pack that is no longer its original. It must still run without force,
  // since texture 1, which A changed, is none of B's concern.
  const auto both = Applied(Applied(original, modA, folder, "withA.bin"), modB, folder, "withAB.bin");
  OpenedPack withBoth(both);
  OpenedPack a(folder / "a.bin");
  OpenedPack b(folder / "b.bin");
  EXPECT_EQ(withBoth.session.Decode(1).texture->GetData(false), a.session.Decode(1).texture->GetData(false));
  EXPECT_EQ(withBoth.session.Decode(2).texture->GetData(false), b.session.Decode(2).texture->GetData(false));

  // C replaces the texture A replaced: refused, and only with force applied.
  const ModPlan conflict = PlanApply(withBoth.session, modC);
  // ASSERT, because the lines below read steps[0]. Mod C holds one change, so its plan has one
  // step.
  ASSERT_EQ(conflict.steps.size(), 1u);
  EXPECT_EQ(conflict.steps[0].state, State::kConflict);
  EXPECT_NE(conflict.steps[0].line.English().find(modC.files[0].changes[0].name), std::string::npos);
  EXPECT_FALSE(conflict.CanRun(false));
  EXPECT_EQ(withBoth.session.RunModPlan(conflict, false).outcome, Outcome::kRefused);
  // The refusal must come before any edit. The same session goes on to take A back below, so a
  // half-made change would spoil those checks as well.
  EXPECT_FALSE(withBoth.session.AnyChanged());

  // A taken back: B's texture stays.
  OpenedPack originalPack(original);
  // Planned while B's texture is in the pack too: the plan may touch only what mod A changed.
  const ModPlan takeBack = PlanUnapply(withBoth.session, modA, originalPack.session.SharedFile());
  ASSERT_TRUE(withBoth.session.RunModPlan(takeBack, false).Done());
  EXPECT_EQ(withBoth.session.Decode(1).texture->GetData(false),
            originalPack.session.Decode(1).texture->GetData(false));
  EXPECT_EQ(withBoth.session.Decode(2).texture->GetData(false), b.session.Decode(2).texture->GetData(false));
}

// Breaks a working mod.json in one place per case and expects the reader to refuse it with the
// line and the field. The mod is made only for the folder it leaves behind.
TEST(ModsTogether, BrokenModJsonNamesWhere) {
  TempFolder folder;
  OpenedPack opened(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  const auto picture = PictureFor(folder, opened.Texture(1), 1);
  Made(opened.path,
       Edited(opened.path, folder, "a.bin",
              [&](Session& s) { ASSERT_TRUE(s.ImportFile(1, picture, {}).Done()); }),
       folder, "mod");
  std::stringstream good;
  good << std::ifstream(folder / "mod" / "mod.json", std::ios::binary).rdbuf();
  // Each `from` ends where the broken text has to go in. With "original", for example, XY lands in
  // front of the 32 digits and makes 34 characters, two of them not hex; with "file", the slash
  // turns a plain name into an absolute path.
  const struct {
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {"\"change\": \"replace\"", "\"change\": \"repalce\"", "(changes[0].change): expected one of"},
      {"\"original\": \"", "\"original\": \"XY", "(changes[0].original): expected 32 hex digits"},
      {"\"platform\": 4", "\"platform\": 9", "(platform): expected 3 (Xbox), 4 or 5 (PC)"},
      {"\"file\": \"", "\"file\": \"/", "(changes[0].file): expected the name of a file inside the folder"},
      {"\"changes\": [", "\"changes\": [,", "this is not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // Starts from the good text in each round, so the faults do not add up.
    std::string text = good.str();
    // Replaces the first match only, which is why the expected fields name changes[0]. If `from`
    // is not found, replace() throws std::out_of_range, so a change in how mod.json is written
    // fails the test instead of leaving the file unbroken.
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // folder is read.
    std::ofstream(folder / "mod" / "mod.json", std::ios::binary) << text;
    try {
      ReadModFolder(folder / "mod");
      ADD_FAILURE() << "accepted";
    } catch (const JsonFileError& error) {
      // rfind from position 0 finds the text only at the very start, so the message has to begin
      // with the file name and a line.
      EXPECT_EQ(std::string(error.what()).rfind("mod.json, line ", 0), 0u) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
    }
  }
}

// A replaced P8 texture of odd length (P8_RINGS, 683 bytes) goes into the
// pack exactly as the mod carries it: applied, it has the digest the mod
// recorded, and a second apply finds every change made.
TEST(ModsOfOddTextures, AReplacedP8TextureAppliesExactlyAndOnce) {
  for (const Storage storage : {Storage::kCompressed, Storage::kAffix}) {
    SCOPED_TRACE(storage == Storage::kCompressed ? "compressed" : "header copies");
    TempFolder folder;
    OpenedPack opened(test_support::SamplePack(test_support::kPlatformPc5, storage, BlockKind::kLz), folder);
    const auto picture = PictureFor(folder, opened.Texture(8), 1);
    const auto changed = Edited(opened.path, folder, "changed.bin",
                                [&](Session& s) { ASSERT_TRUE(s.ImportFile(8, picture, {}).Done()); });
    const Mod mod = Made(opened.path, changed, folder, "mod");
    const auto applied = Applied(opened.path, mod, folder, "applied.bin");
    OpenedPack b(changed);
    OpenedPack c(applied);
    EXPECT_EQ(c.session.Decode(8).texture->GetData(true), b.session.Decode(8).texture->GetData(true));
    // Planned on the saved pack, opened again. If even one byte were added to the 683 on the way,
    // the texture would no longer match the mod, and the step would not be done.
    const ModPlan again = PlanApply(c.session, mod);
    ASSERT_EQ(again.steps.size(), 1u);
    EXPECT_EQ(again.steps[0].state, State::kDone) << again.steps[0].line;
  }
}

// unapply puts back textures of the original it is given: one that is not
// the pack the mod was made of (other pixels, another platform) is refused
// before anything changes.
TEST(ModsTogether, UnapplyRefusesAnOriginalThatIsNotTheModsOwn) {
  TempFolder folder;
  OpenedPack opened(
      test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz), folder);
  const auto picture = PictureFor(folder, opened.Texture(1), 1);
  const auto changed = Edited(opened.path, folder, "changed.bin", [&](Session& s) {
    ASSERT_TRUE(s.ImportFile(1, picture, {}).Done());
    // Gives the mod a second sort of change: taking it back has to restore a removed texture as
    // well as a replaced one.
    ASSERT_TRUE(s.RemoveTextures({2}).Done());
  });
  const Mod mod = Made(opened.path, changed, folder, "mod");
  // Both textures that the mod touches differ from the real original here, so neither the replaced
  // nor the removed one can be put back from this pack.
  const auto otherPixels = Edited(opened.path, folder, "other.bin", [&](Session& s) {
    ASSERT_TRUE(s.ImportFile(1, PictureFor(folder, opened.Texture(1), 2), {}).Done());
    ASSERT_TRUE(s.ImportFile(2, PictureFor(folder, opened.Texture(2), 3), {}).Done());
  });
  WriteOutputFile(folder / "xbox.bin", test_support::PackBytes(test_support::SamplePack(
                                           test_support::kPlatformXbox, Storage::kCompressed)));
  for (const auto& original : {otherPixels, folder / "xbox.bin"}) {
    SCOPED_TRACE(original.filename().string());
    OpenedPack pack(changed);
    OpenedPack wrong(original);
    const ModPlan plan = PlanUnapply(pack.session, mod, wrong.session.SharedFile());
    // Force does not help here, unlike with a conflict: the right textures to put back are not at
    // hand.
    EXPECT_FALSE(plan.CanRun(true));
    EXPECT_EQ(pack.session.RunModPlan(plan, true).outcome, Outcome::kRefused);
    EXPECT_FALSE(pack.session.AnyChanged());
  }
  // The steps are looked at one by one only for the pack with other pixels, where each of them
  // must give the differing original as its reason.
  OpenedPack pack(changed);
  OpenedPack wrong(otherPixels);
  const ModPlan plan = PlanUnapply(pack.session, mod, wrong.session.SharedFile());
  for (const ModStep& step : plan.steps) {
    EXPECT_EQ(step.state, State::kBlocked) << step.line;
    EXPECT_NE(step.line.English().find(English(msg::kModOriginalDiffers)), std::string::npos) << step.line;
  }
}

// A file of the mod folder replaced since the mod was made is refused when
// the mod is read, naming the file: nothing of it reaches a pack.
TEST(ModsTogether, AFileChangedInTheModFolderIsRefused) {
  TempFolder folder;
  OpenedPack opened(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder);
  const auto changed = Edited(opened.path, folder, "changed.bin", [&](Session& s) {
    ASSERT_TRUE(s.ImportFile(1, PictureFor(folder, opened.Texture(1), 1), {}).Done());
  });
  // Made ends by reading the folder, so it is known to be readable before the file in it is
  // changed.
  Made(opened.path, changed, folder, "mod");
  const auto file = folder / "mod" / "DXT1_ALPHA (22220002).dds";
  // Guards the name spelled out above: if files were named otherwise, the test stops here and not
  // at a confusing later point.
  ASSERT_TRUE(std::filesystem::exists(file));
  ByteArray dds = ReadFileBytes(file);
  // A DDS file starts with a 4-byte magic and a 124-byte header, so the pixels begin at 4 + 124 =
  // 128. The XOR flips all eight bits, so the byte changes whatever it was, while the file's
  // length stays the same.
  dds[128] ^= 0xFF;  // the first byte of its pixel data
  WriteOutputFile(file, dds);
  try {
    ReadModFolder(folder / "mod");
    ADD_FAILURE() << "read";
  } catch (const JsonFileError& error) {
    EXPECT_NE(std::string(error.what()).find("(changes[0].file): " + English(msg::kModFileNotRecorded)),
              std::string::npos)
        << error.what();
  }
}

// A mod of two packs of other platforms would apply to neither.
TEST(ModsTogether, NoModIsMadeAcrossPlatforms) {
  // Both packs go into one folder, so each gets its own file name; the message checked below
  // quotes both names.
  TempFolder folder;
  OpenedPack pc(test_support::SamplePack(test_support::kPlatformPc4, Storage::kPlain), folder, "pc.bin");
  OpenedPack xbox(test_support::SamplePack(test_support::kPlatformXbox, Storage::kPlain), folder, "xbox.bin");
  try {
    MakeMod(pc.session, xbox.session, {"mod", "", "", "pc.bin"});
    ADD_FAILURE() << "made";
  } catch (const std::runtime_error& error) {
    // The whole message is compared, with each pack beside its platform: 4 for the PC pack and 3
    // for the Xbox one.
    EXPECT_EQ(std::string(error.what()), English(msg::ModAcrossPlatforms("pc.bin", 4, "xbox.bin", 3)));
  }
}

// An added texture goes where the changed pack has it, and a forced step's
// line says what forcing does.
TEST(ModsTogether, AddedTexturesGoToTheirPlaceAndForcedLinesSaySo) {
  TempFolder folder;
  OpenedPack opened(
      test_support::SamplePack(test_support::kPlatformPc4, Storage::kCompressed, BlockKind::kLz), folder);
  const auto changed = Edited(opened.path, folder, "changed.bin", [&](Session& s) {
    AddOptions add;
    add.like = 0;
    ASSERT_TRUE(s.AddTexture(PictureFor(folder, opened.Texture(0), 1), {"ADDED", 0x00ADD00Du}, add).Done());
    // The added texture is the last one, at TextureCount() - 1, and is moved to index 2. Texture 1
    // lies before that place, so the import below still reaches the right texture.
    ASSERT_TRUE(s.MoveTexture(s.CurrentFile()->TextureCount() - 1, 2).Done());
    ASSERT_TRUE(s.ImportFile(1, PictureFor(folder, opened.Texture(1), 2), {}).Done());
  });
  const Mod mod = Made(opened.path, changed, folder, "mod");
  const auto applied = Applied(opened.path, mod, folder, "applied.bin");
  OpenedPack a(changed);
  OpenedPack b(applied);
  // Here the order counts too: an added texture left at the end of the pack would make the
  // comparison unequal.
  EXPECT_TRUE(ComparePacks(a.File(), b.File()).Equal());

  // Texture 1 now holds neither the original's picture nor the mod's (made with 3, where the mod's
  // was made with 2), which is what makes a conflict.
  const auto elsewise = Edited(opened.path, folder, "elsewise.bin", [&](Session& s) {
    ASSERT_TRUE(s.ImportFile(1, PictureFor(folder, opened.Texture(1), 3), {}).Done());
  });
  OpenedPack conflict(elsewise);
  const ModPlan plan = PlanApply(conflict.session, mod);
  // The plan also has a step for the added texture, so the conflicting one is searched for by its
  // state and not by its position.
  const auto replace = std::find_if(plan.steps.begin(), plan.steps.end(),
                                    [](const ModStep& step) { return step.state == State::kConflict; });
  // ASSERT, because the iterator is dereferenced below.
  ASSERT_NE(replace, plan.steps.end());
  EXPECT_NE(replace->Line(false).English().find(English(msg::kModChangedSince)), std::string::npos);
  EXPECT_NE(replace->Line(true).English().find(English(msg::kModReplaced.forced)), std::string::npos);
  // With force the texture is replaced, so the line must not say that it stays.
  EXPECT_EQ(replace->Line(true).English().find("left as it is"), std::string::npos);
}

}  // namespace
}  // namespace quillet
