// Mods of a game folder: made from two copies of it, installed and
// uninstalled in either order, in conflict with each other, checked in a
// dry run, stopped in the middle and finished or rolled back by the next
// command, and refused where a path leads out of the folder.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "commands/folder/json_document.h"
#include "commands/folder/texture_files.h"
#include "commands/mods/content_digest.h"
#include "commands/mods/mod_install.h"
#include "commands/mods/mod_journal.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/mod_game_messages.h"
#include "common/file_io.h"
#include "english_text.h"
#include "game_folder.h"
#include "session_test_util.h"

#if !defined(_WIN32)
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

namespace quillet {
namespace {

namespace fs = std::filesystem;
using test_support::FakeReporter;
using test_support::PictureFor;
using test_support::TempFolder;

fs::path In(const fs::path& folder, std::string_view file) { return folder / Utf8Path(file); }

// Every texture of every pack of every file of the folder, by file, pack,
// hash and name, with its digest: what the game would find there.
std::map<std::string, std::string> Digests(const fs::path& folder) {
  std::map<std::string, std::string> digests;
  for (const std::string_view file :
       {test_support::kGameCars, test_support::kGameBundle, test_support::kGameFrontEnd}) {
    FakeReporter reporter;
    Session session(reporter);
    EXPECT_TRUE(session.OpenFile(In(folder, file)).Done()) << file;
    for (const PackEntry& pack : session.Packs()) {
      if (pack.index != session.ChosenPack()) {
        EXPECT_TRUE(session.ChoosePack(pack.index).Done());
      }
      const CTpkFile& packFile = *session.CurrentFile();
      for (std::int32_t i = 0; i < packFile.TextureCount(); ++i) {
        const CTpkTexture& texture = packFile.GetTexture(i);
        std::ostringstream key;
        key << file << '|' << pack.identifier << '|' << texture.Hash << '|' << texture.TexName;
        digests[key.str()] = ContentDigest(*session.Decode(i).texture);
      }
    }
  }
  return digests;
}

// The digests of `base` with what each changed copy changed of `original`.
std::map<std::string, std::string> Overlaid(const std::map<std::string, std::string>& original,
                                            const std::vector<std::map<std::string, std::string>>& changed) {
  std::map<std::string, std::string> result = original;
  for (const auto& copy : changed) {
    for (const auto& [key, digest] : original) {
      if (!copy.contains(key)) result.erase(key);
    }
    for (const auto& [key, digest] : copy) {
      const auto old = original.find(key);
      if (old == original.end() || old->second != digest) result[key] = digest;
    }
  }
  return result;
}

// Every file below the folder with its bytes, the journals left out.
std::map<std::string, ByteArray> Files(const fs::path& folder) {
  std::map<std::string, ByteArray> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string relative = entry.path().lexically_relative(folder).generic_string();
    if (entry.is_regular_file() && relative.rfind(".quillet/", 0) != 0)
      files[relative] = ReadFileBytes(entry.path());
  }
  return files;
}

// An edit of one pack of a file of the folder, saved in place.
struct Edit {
  std::string_view file;
  std::int32_t pack;
  std::function<void(Session&, const TempFolder&)> change;
};

GameModOptions Forced(bool force) {
  GameModOptions options;
  options.force = force;
  return options;
}

// The sample game folder, a copy to install into, and mods made of edited
// copies of it.
class GameMods : public ::testing::Test {
 protected:
  GameMods() {
    test_support::WriteGameFolder(original_);
    fs::copy(original_, game_, fs::copy_options::recursive);
  }

  // The mod of a copy of the game folder with the edits made; its changed
  // copy's digests in `changed` where given.
  fs::path MakeMod(const std::string& name, const std::vector<Edit>& edits,
                   std::map<std::string, std::string>* changed = nullptr) {
    const fs::path copy = temp_ / (name + "-changed");
    fs::copy(original_, copy, fs::copy_options::recursive);
    for (const Edit& edit : edits) {
      FakeReporter reporter;
      Session session(reporter);
      const auto choose = [&edit](const std::vector<PackEntry>&) { return std::optional(edit.pack); };
      EXPECT_TRUE(session.OpenFile(In(copy, edit.file), choose).Done());
      edit.change(session, temp_);
      EXPECT_TRUE(session.SaveFile(In(copy, edit.file)).Done());
    }
    ModInfo info{name, "tester", "", ""};
    info.originalFolder = "original";
    info.changedFolder = "changed";
    const MadeGameMod made = MakeGameMod(original_, copy, info);
    EXPECT_FALSE(made.mod.files.empty());
    WriteModFolder(made.mod, temp_ / name);
    if (changed != nullptr) *changed = Digests(copy);
    return temp_ / name;
  }

  static Edit Import(std::string_view file, std::int32_t pack, std::int32_t texture, int seed) {
    return {file, pack, [texture, seed](Session& s, const TempFolder& temp) {
              const auto picture = PictureFor(temp, s.CurrentFile()->GetTexture(texture), seed);
              ASSERT_TRUE(s.ImportFile(texture, picture, {}).Done());
            }};
  }

  // A: a texture of the PC pack replaced, one of the bundle's GLOBAL pack
  // renamed and one of its FRONTEND pack removed. B: textures of the front
  // end's pack and of GLOBAL that A leaves. C: A's texture of the PC pack.
  fs::path ModA() {
    return MakeMod("Red sky",
                   {Import(test_support::kGameCars, 0, 1, 1),
                    {test_support::kGameBundle, 1,
                     [](Session& s, const TempFolder&) {
                       ASSERT_TRUE(s.RenameTexture(2, {"RENAMED", 0x0BADF00Du}).Done());
                     }},
                    {test_support::kGameBundle, 0,
                     [](Session& s, const TempFolder&) { ASSERT_TRUE(s.RemoveTextures({3}).Done()); }}},
                   &changedA_);
  }
  fs::path ModB() {
    return MakeMod("Blue sky",
                   {Import(test_support::kGameFrontEnd, 0, 0, 2), Import(test_support::kGameBundle, 1, 4, 3)},
                   &changedB_);
  }
  fs::path ModC() { return MakeMod("Green sky", {Import(test_support::kGameCars, 0, 1, 4)}, &changedC_); }

  std::vector<std::string> InstalledNames() {
    const InstalledMods listed = ListInstalledMods(game_);
    EXPECT_EQ(listed.failure, "");
    std::vector<std::string> names;
    for (const InstalledMod& mod : listed.mods) names.push_back(mod.name);
    return names;
  }

  // No new or old file is left beside a file of the game.
  void ExpectNothingBeside() {
    for (const auto& entry : fs::recursive_directory_iterator(game_)) {
      EXPECT_EQ(entry.path().filename().string().find(".quillet-"), std::string::npos) << entry.path();
    }
  }

  TempFolder temp_;
  fs::path original_ = temp_ / "original";
  fs::path game_ = temp_ / "game";
  std::map<std::string, std::string> changedA_, changedB_, changedC_;
};

TEST_F(GameMods, MadeOfTheFilesThatDiffer) {
  const ModInfo info{"Red sky", "", "", ""};
  const fs::path copy = temp_ / "copy";
  fs::copy(original_, copy, fs::copy_options::recursive);
  std::ofstream(In(copy, test_support::kGameReadme), std::ios::app) << "changed\n";
  ModA();
  const MadeGameMod made = MakeGameMod(original_, temp_ / "Red sky-changed", info);
  ASSERT_EQ(made.mod.files.size(), 3u);
  EXPECT_EQ(made.mod.files[0].path, test_support::kGameCars);
  EXPECT_EQ(made.mod.files[1].pack, std::optional<std::string>("FRONTEND"));
  EXPECT_EQ(made.mod.files[2].pack, std::optional<std::string>("GLOBAL"));
  EXPECT_EQ(made.sameFiles, 2);  // the front end's pack and the text
  const MadeGameMod ignored = MakeGameMod(original_, copy, info);
  EXPECT_TRUE(ignored.mod.files.empty());
  EXPECT_EQ(English(ignored.lines),
            std::vector<std::string>{English(msg::GameIgnoredNoPack(test_support::kGameReadme))});
  // What others receive reads back.
  const Mod read = ReadModFolder(temp_ / "Red sky");
  EXPECT_EQ(read.format, kGameModJsonFormat);
  EXPECT_EQ(read.ChangeCount(), 3);
  EXPECT_EQ(read.FileCount(), 2);
}

class GameModsInOrder : public GameMods, public ::testing::WithParamInterface<bool> {};

TEST_P(GameModsInOrder, TwoModsInstalledAndUninstalledKeepEachOthersChanges) {
  const bool firstInstalledFirst = GetParam();
  const auto original = Digests(original_);
  const fs::path a = ModA();
  const fs::path b = ModB();
#if !defined(_WIN32)
  const fs::path cars = In(game_, test_support::kGameCars);
  fs::permissions(cars, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
  const GameModReport installedA = InstallMod(game_, a, {});
  ASSERT_EQ(installedA.outcome, Outcome::kDone) << installedA.message;
  EXPECT_EQ(installedA.message, msg::Installed("Red sky", 3, 2));
  ASSERT_TRUE(InstallMod(game_, b, {}).Done());
  EXPECT_EQ(Digests(game_), Overlaid(original, {changedA_, changedB_}));
  EXPECT_EQ(InstalledNames(), (std::vector<std::string>{"Red sky", "Blue sky"}));
  for (const InstalledMod& mod : ListInstalledMods(game_).mods) {
    EXPECT_TRUE(mod.laterConflicts.empty() && mod.earlierConflicts.empty()) << mod.name;
  }

  const std::string first = firstInstalledFirst ? "Red sky" : "Blue sky";
  const GameModReport uninstalled = UninstallMod(game_, first, {});
  ASSERT_TRUE(uninstalled.Done()) << uninstalled.message;
  EXPECT_EQ(Digests(game_), Overlaid(original, {firstInstalledFirst ? changedB_ : changedA_}));
  ASSERT_TRUE(UninstallMod(game_, firstInstalledFirst ? "blue SKY" : "red sky", {}).Done());
  EXPECT_EQ(Digests(game_), original);
  EXPECT_TRUE(InstalledNames().empty());
  EXPECT_EQ(Files(game_).size(), Files(original_).size());
  ExpectNothingBeside();
#if !defined(_WIN32)
  EXPECT_EQ(fs::status(cars).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
}

INSTANTIATE_TEST_SUITE_P(Order, GameModsInOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FirstFirst" : "LastFirst"; });

TEST_F(GameMods, AModOverAnotherIsForcedAndTakenBackFirst) {
  const auto original = Digests(original_);
  const fs::path a = ModA();
  const fs::path c = ModC();
  ASSERT_TRUE(InstallMod(game_, a, {}).Done());
  const auto withA = Files(game_);

  const GameModReport refused = InstallMod(game_, c, {});
  EXPECT_EQ(refused.outcome, Outcome::kRefused);
  EXPECT_TRUE(refused.needsForce);
  EXPECT_NE(
      std::find(refused.lines.begin(), refused.lines.end(), "    " + msg::ChangedByInstalledMod("Red sky")),
      refused.lines.end());
  EXPECT_EQ(Files(game_), withA);
  ASSERT_TRUE(InstallMod(game_, c, Forced(true)).Done());
  EXPECT_EQ(Digests(game_), Overlaid(original, {changedA_, changedC_}));
  const InstalledMods listed = ListInstalledMods(game_);
  ASSERT_EQ(listed.mods.size(), 2u);
  EXPECT_EQ(listed.mods[0].laterConflicts, std::vector<std::string>{"Green sky"});
  EXPECT_EQ(listed.mods[1].earlierConflicts, std::vector<std::string>{"Red sky"});

  // A's texture is C's now: A waits until C is uninstalled.
  const GameModReport waits = UninstallMod(game_, "Red sky", {});
  EXPECT_EQ(waits.outcome, Outcome::kRefused);
  EXPECT_EQ(waits.laterMods, std::vector<std::string>{"Green sky"});
  EXPECT_NE(std::find(waits.lines.begin(), waits.lines.end(), "    " + msg::ChangedByLaterMod("Green sky")),
            waits.lines.end());
  ASSERT_TRUE(UninstallMod(game_, "Green sky", {}).Done());
  EXPECT_EQ(Digests(game_), Overlaid(original, {changedA_}));
  ASSERT_TRUE(UninstallMod(game_, "Red sky", {}).Done());
  EXPECT_EQ(Digests(game_), original);

  EXPECT_EQ(UninstallMod(game_, "Red sky", {}).outcome, Outcome::kRefused);
  ASSERT_TRUE(InstallMod(game_, a, {}).Done());
  EXPECT_EQ(InstallMod(game_, a, {}).message, msg::ModInstalledAlready("Red sky"));
}

TEST_F(GameMods, ADryRunSaysWhatItWouldDoAndWritesNothing) {
  const fs::path a = ModA();
  GameModOptions dryRun;
  dryRun.dryRun = true;
  const auto before = Files(game_);
  const GameModReport report = InstallMod(game_, a, dryRun);
  ASSERT_TRUE(report.Done()) << report.message;
  EXPECT_EQ(report.message, msg::InstallDryRun("Red sky", 3, 2));
  ASSERT_GE(report.lines.size(), 2u);
  EXPECT_EQ(report.lines[0], test_support::kGameCars);
  EXPECT_NE(report.lines[1].English().find("will be replaced"), std::string::npos) << report.lines[1];
  EXPECT_EQ(Files(game_), before);
  EXPECT_FALSE(fs::exists(game_ / ".quillet"));

  ASSERT_TRUE(InstallMod(game_, a, {}).Done());
  const auto installed = Files(game_);
  EXPECT_TRUE(UninstallMod(game_, "Red sky", dryRun).Done());
  EXPECT_EQ(Files(game_), installed);
  EXPECT_EQ(InstalledNames(), std::vector<std::string>{"Red sky"});
}

// A stop (a power failure, say) between the steps of an install or
// uninstall: the next command finishes or rolls back, and says which.
struct StopCase {
  const char* name;
  bool uninstall;
  std::int32_t stopAt;  // 0: before the commit; else after that many files replaced
  bool tamperPending;   // another program changes the file still to be replaced
  bool tamperReplaced;  // and the one replaced already
  std::string (*said)(std::string_view mod, std::string_view file);
  bool installedAfter;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class GameModStops : public GameMods, public ::testing::WithParamInterface<StopCase> {};

TEST_P(GameModStops, AreFinishedOrRolledBackByTheNextCommand) {
  const StopCase& c = GetParam();
  const auto original = Digests(original_);
  const fs::path a = ModA();
  if (c.uninstall) {
    ASSERT_TRUE(InstallMod(game_, a, {}).Done());
  }
  const auto before = Files(game_);
  GameModOptions stopping;
  stopping.goOn = [&c](std::int32_t replaced) { return replaced < c.stopAt; };
  const GameModReport stopped =
      c.uninstall ? UninstallMod(game_, "Red sky", stopping) : InstallMod(game_, a, stopping);
  EXPECT_EQ(stopped.message, msg::GameStepStopped());
  // The files are replaced in the mod's order: the PC pack's first.
  const fs::path pending = In(game_, test_support::kGameBundle);
  const fs::path replaced = In(game_, test_support::kGameCars);
  const ByteArray other = {'o', 't', 'h', 'e', 'r'};
  if (c.tamperPending) WriteOutputFile(pending, other);
  if (c.tamperReplaced) WriteOutputFile(replaced, other);

  const InstalledMods next = ListInstalledMods(game_);
  if (c.said == nullptr) {
    EXPECT_EQ(next.failure, msg::StepStuck("Red sky", test_support::kGameBundle, true));
    EXPECT_EQ(ReadFileBytes(pending), other);
    EXPECT_EQ(ReadFileBytes(replaced), other);
    return;
  }
  EXPECT_EQ(next.failure, "");
  EXPECT_EQ(English(next.recovered), std::vector<std::string>{c.said("Red sky", test_support::kGameBundle)});
  EXPECT_EQ(next.mods.size(), c.installedAfter ? 1u : 0u);
  ExpectNothingBeside();
  if (c.tamperPending) {
    // Rolled back: the file replaced already is as it was, byte for byte,
    // and the other program's change stays.
    EXPECT_EQ(ReadFileBytes(pending), other);
    EXPECT_EQ(ReadFileBytes(replaced), before.at(std::string(test_support::kGameCars)));
    return;
  }
  EXPECT_EQ(Digests(game_), c.installedAfter ? Overlaid(original, {changedA_}) : original);
  if (c.stopAt == 0) {
    EXPECT_EQ(Files(game_), before);
  }
}

std::string Finished(std::string_view mod, std::string_view) { return English(msg::InstallFinished(mod)); }
std::string RolledBack(std::string_view mod, std::string_view) {
  return English(msg::InstallRolledBack(mod));
}
std::string UninstallFinished(std::string_view mod, std::string_view) {
  return English(msg::UninstallFinished(mod));
}
std::string UninstallRolledBack(std::string_view mod, std::string_view) {
  return English(msg::UninstallRolledBack(mod));
}
std::string RolledBackChanged(std::string_view mod, std::string_view file) {
  return English(msg::InstallRolledBackChanged(mod, file));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GameModStops,
    ::testing::Values(
        StopCase{"InstallBeforeTheCommit", false, 0, false, false, RolledBack, false},
        StopCase{"InstallBetweenTheReplacements", false, 1, false, false, Finished, true},
        StopCase{"InstallAfterTheReplacements", false, 2, false, false, Finished, true},
        StopCase{"InstallWithAPendingFileChangedSince", false, 1, true, false, RolledBackChanged, false},
        StopCase{"InstallWithBothFilesChangedSince", false, 1, true, true, nullptr, false},
        StopCase{"UninstallBeforeTheCommit", true, 0, false, false, UninstallRolledBack, true},
        StopCase{"UninstallBetweenTheReplacements", true, 1, false, false, UninstallFinished, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first step of an install (its folder made, no journal yet) and the
// last of an uninstall (its folder moved aside) leave folders that say so.
TEST_F(GameMods, TheFoldersOfTheFirstAndLastStepsAreRemoved) {
  fs::create_directories(game_ / ".quillet" / "mods" / "Red sky");
  WriteOutputFile(game_ / ".quillet" / "mods" / "Red sky" / "journal.json.quillet-1-2.tmp", ByteArray{'{'});
  fs::create_directories(game_ / ".quillet" / "removing" / "Blue sky" / "undo");
  const InstalledMods next = ListInstalledMods(game_);
  EXPECT_EQ(English(next.recovered), (std::vector<std::string>{English(msg::UninstallEndFinished("Blue sky")),
                                                               English(msg::InstallNeverBegan("Red sky"))}));
  EXPECT_TRUE(fs::is_empty(game_ / ".quillet" / "mods"));
  EXPECT_TRUE(fs::is_empty(game_ / ".quillet" / "removing"));
  EXPECT_EQ(Files(game_), Files(original_));
}

#if !defined(_WIN32)
// The install run by a program of its own, killed between the file
// replacements: the next command, another install, finishes it first.
TEST_F(GameMods, AnInstallKilledBetweenTheReplacementsIsFinishedByTheNextCommand) {
  const fs::path a = ModA();
  const fs::path b = ModB();
  const fs::path marker = temp_ / "replaced-one";
  const std::string program = QUILLET_INSTALL_CHILD;
  const std::vector<std::string> args = {program, game_.string(), a.string(), marker.string()};
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ), 0);
  // Until the child has replaced a file, or ended without getting there; the
  // count is a guard against a child that hangs elsewhere, not a measurement.
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 6000 && !fs::exists(marker) && !ended; ++i) {
    ended = waitpid(child, &status, WNOHANG) == child;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(ended) << "the child ended with status " << status;
  ASSERT_TRUE(fs::exists(marker));
  ASSERT_EQ(kill(child, SIGKILL), 0);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));

  const GameModReport next = InstallMod(game_, b, {});
  ASSERT_TRUE(next.Done()) << next.message;
  EXPECT_EQ(English(next.recovered), std::vector<std::string>{English(msg::InstallFinished("Red sky"))});
  EXPECT_EQ(Digests(game_), Overlaid(Digests(original_), {changedA_, changedB_}));
  EXPECT_EQ(InstalledNames(), (std::vector<std::string>{"Red sky", "Blue sky"}));
}
#endif

// The mod with its first file's path replaced by `path`.
void WithPath(const fs::path& mod, const std::string& path) {
  const ByteArray bytes = ReadFileBytes(mod / "mod.json");
  Json json = Json::parse(bytes.begin(), bytes.end());
  json["files"][0]["path"] = path;
  const std::string text = json.dump(2);
  WriteOutputFile(mod / "mod.json", ByteArray(text.begin(), text.end()));
}

TEST_F(GameMods, PathsOutOfTheFolderAreRefusedNamingThem) {
  const fs::path a = ModA();
  const struct {
    const char* path;
    bool journals;
  } cases[] = {{"../TEXTURES.BIN", false},
               {"/CARS/TEXTURES.BIN", false},
               {"C:/CARS/TEXTURES.BIN", false},
               {"C:TEXTURES.BIN", false},
               {"CARS\\TEXTURES.BIN", false},
               {"CARS/../../TEXTURES.BIN", false},
               {"CARS/./TEXTURES.BIN", false},
               {"CARS//TEXTURES.BIN", false},
               {"CARS/TEXTURES.BIN.", false},
               {"CARS/TEXTURES.BIN ", false},
               {"CON", false},
               {"CARS/nul.bin", false},
               {"com1.txt", false},
               {"", false},
               {"CARS/\x01.BIN", false},
               {".quillet/mods/x/journal.json", true},
               {".QUILLET/x", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    WithPath(a, c.path);
    try {
      ReadModFolder(a);
      ADD_FAILURE() << "read";
    } catch (const JsonFileError& error) {
      const std::string expected =
          English(c.journals ? msg::GamePathInJournals(c.path) : msg::GamePathNotInside(c.path));
      EXPECT_NE(std::string(error.what()).find("(files[0].path): " + expected), std::string::npos)
          << error.what();
    }
    EXPECT_EQ(InstallMod(game_, a, {}).outcome, Outcome::kRefused);
  }
  EXPECT_EQ(Files(game_), Files(original_));
}

#if !defined(_WIN32)
TEST_F(GameMods, ALinkLeadingOutOfTheFolderIsRefused) {
  const fs::path a = ModA();
  const fs::path outside = temp_ / "outside";
  fs::create_directories(outside);
  fs::copy_file(In(original_, test_support::kGameCars), outside / "TEXTURES.BIN");
  fs::create_directory_symlink(outside, game_ / "LINKED");
  fs::create_symlink(outside / "TEXTURES.BIN", game_ / "CARS" / "LINKED.BIN");
  for (const std::string path : {"LINKED/TEXTURES.BIN", "CARS/LINKED.BIN"}) {
    SCOPED_TRACE(path);
    WithPath(a, path);
    const GameModReport report = InstallMod(game_, a, {});
    EXPECT_EQ(report.outcome, Outcome::kRefused);
    EXPECT_NE(std::find(report.lines.begin(), report.lines.end(), "  " + msg::GamePathLeadsOut(path)),
              report.lines.end());
  }
  EXPECT_EQ(ReadFileBytes(outside / "TEXTURES.BIN"), ReadFileBytes(In(original_, test_support::kGameCars)));
  EXPECT_EQ(Files(outside).size(), 1u);
  EXPECT_FALSE(fs::exists(game_ / ".quillet" / "mods" / "Red sky"));

  // A link that stays inside the folder leads to its file.
  fs::create_symlink(fs::path("TEXTURES.BIN"), game_ / "CARS" / "INSIDE.BIN");
  WithPath(a, "CARS/INSIDE.BIN");
  ASSERT_TRUE(InstallMod(game_, a, {}).Done());
  EXPECT_TRUE(fs::is_symlink(game_ / "CARS" / "INSIDE.BIN"));
  EXPECT_EQ(Digests(game_), Overlaid(Digests(original_), {changedA_}));
}
#endif

}  // namespace
}  // namespace quillet
