// make-mod, apply and unapply: mods made from two packs, checked against a
// pack and applied to it or taken back, all or nothing.
#include <algorithm>
#include <exception>
#include <memory>
#include <ostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/pack_session.h"
#include "commands/folder/json_document.h"
#include "commands/folder/pack_folder.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/messages.h"
#include "commands/texts/mod_game_messages.h"
#include "common/ascii_case.h"
#include "common/file_io.h"

namespace quillet::cli {
namespace {

// Prints the plan; false, with the reason, when it cannot run.
bool ShowPlan(const ModPlan& plan, bool force, Console& console) {
  // Warnings and steps are printed before the plan is judged, so a refused plan still shows which
  // steps stand in the way.
  for (const Text& warning : plan.warnings) console.err << warning << '\n';
  for (const ModStep& step : plan.steps) console.out << step.Line(force) << '\n';
  if (plan.CanRun(force)) return true;
  // Asking again with force set lets the message tell a plan that --force would get through from
  // one that cannot run either way.
  console.err << msg::ModRefused(plan.CanRun(true)) << '\n';
  return false;
}

// The steps that running the plan carries out.
std::int64_t ChangesMade(const ModPlan& plan, bool force) {
  // Counts with the same force value that the run gets, so the number in a dry run and the number
  // after a real run come from the same rule.
  return std::count_if(plan.steps.begin(), plan.steps.end(),
                       [force](const ModStep& step) { return step.Runs(force); });
}

// Runs the plan on the pack and saves it as `out`, ending with a line that
// says what was done (or, in a dry run, would be).
int RunPlan(PackSession& pack, const ModPlan& plan, const std::string& out, bool dryRun, bool force,
            Console& console) {
  if (!ShowPlan(plan, force, console)) return kExitFailed;
  // A dry run leaves before the pack is changed or saved. The callers rely on this: they let `out`
  // be empty in a dry run and in no other case.
  if (dryRun) {
    console.out << msg::ModDryRun(ChangesMade(plan, force)) << '\n';
    return kExitOk;
  }
  const CommandResult ran = pack.session.RunModPlan(plan, force);
  // A failed run returns here, before Save, so no half-applied pack is written to `out`.
  if (!ran.Done()) {
    if (!ran.message.empty()) console.err << ran.message << '\n';
    return ExitStatus(ran);
  }
  const CommandResult saved = pack.Save(out);
  // When the pack itself goes to standard output, this line would end up in the middle of its
  // bytes, so it is left out.
  if (saved.Done() && !IsStandardOutput(PathFromArgument(out))) {
    console.out << msg::ModRan(ChangesMade(plan, force), out) << '\n';
  }
  return ExitStatus(saved);
}

// Turns an exception from reading the folder into an empty result. The reason has been printed by
// then, so callers just return their exit status.
std::optional<Mod> ReadMod(const std::string& folder, Console& console) {
  try {
    return ReadModFolder(PathFromArgument(folder));
  } catch (const std::exception& error) {
    console.err << FailureText(error) << '\n';
    return std::nullopt;
  }
}

// The pack a file of several is opened at for the mod: the one its file of
// that name records.
std::string PackOfMod(const Mod& mod, const std::string& fileArgument) {
  const std::string name = DisplayPath(PathFromArgument(fileArgument).filename());
  for (const ModFile& file : mod.files) {
    // Keeps what follows the last slash: in "data/menu.bin" the slash is at 4, so the name starts
    // at 5. Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
    // path.
    const std::string fileName = file.path.substr(file.path.rfind('/') + 1);
    // With a single file in the mod its name is not compared, so a pack that was renamed on disk
    // is still opened at the right place. With several, the first file that records a pack and has
    // the same name, in any case, decides.
    if (file.pack && (mod.files.size() == 1 || SameNameIgnoringCase(fileName, name))) return *file.pack;
  }
  // An empty name means that the mod records no pack for this file; Open is then called with that
  // empty name.
  return {};
}

// The changes of the mod for the opened pack; null after saying why none fit.
const ModFile* FileOfMod(PackSession& pack, const Mod& mod, Console& console) {
  Text refusal;
  const ModFile* file = ModFileFor(pack.session, mod, refusal);
  if (file == nullptr) console.err << refusal << '\n';
  return file;
}

// make-mod --game: the mod of the packs that differ between two game folders.
int MakeGameFolderMod(const std::string& original, const std::string& changed, const std::string& out,
                      ModInfo info, Console& console) {
  info.originalFolder = original;
  info.changedFolder = changed;
  if (info.name.empty()) {
    // "game/" names the folder game.
    std::filesystem::path folder = PathFromArgument(changed).lexically_normal();
    // Normalising keeps a trailing slash, and filename() of such a path is empty. The parent path
    // drops the slash: "a/b/.." becomes "a/", then "a", and the mod is named a.
    if (!folder.has_filename()) folder = folder.parent_path();
    info.name = DisplayPath(folder.filename());
  }
  try {
    const MadeGameMod made = MakeGameMod(PathFromArgument(original), PathFromArgument(changed), info);
    for (const Text& line : made.lines) console.out << line << '\n';
    for (const Text& note : made.notes) console.err << note << '\n';
    // Checked before WriteModFolder, so two folders without a difference leave no empty mod
    // behind. The lines and notes above are printed even then, as they may explain the result.
    if (made.mod.files.empty()) {
      console.err << msg::GameNoDifference(original, changed) << '\n';
      return kExitFailed;
    }
    WriteModFolder(made.mod, PathFromArgument(out));
    console.out << msg::GameModWritten(made.mod.ChangeCount(), made.mod.FileCount(), out) << '\n';
    if (made.sameFiles > 0) console.out << msg::GameSameFiles(made.sameFiles) << '\n';
    return kExitOk;
  } catch (const std::exception& error) {
    console.err << FailureText(error) << '\n';
    return kExitFailed;
  }
}

}  // namespace

int RunMakeMod(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const bool game = TakeFlag(args, "--game");
  ModInfo info;
  info.name = TakeOption(args, "--name");
  info.author = TakeOption(args, "--author");
  info.description = TakeOption(args, "--description");
  ExpectCount(args, 2);
  if (out.empty()) throw UsageError("-o MOD_DIR is required");
  // With --game the two arguments are folders, so this has to branch off before either is opened
  // as a pack.
  if (game) return MakeGameFolderMod(args[0], args[1], out, info, console);
  PackSession original(console);
  if (!original.Open(args[0])) return kExitFailed;
  PackSession changed(console);
  if (!changed.Open(args[1])) return kExitFailed;
  // The target is the title of the original, the file the mod is meant for, while a missing name
  // is taken from the changed pack. The identifier is recorded only where the file holds packs
  // among others and one has to be told apart.
  info.target = original.session.FileTitle();
  if (original.session.InBundle()) info.pack = original.session.CurrentFile()->FileInfo.Identifier;
  if (info.name.empty()) info.name = changed.session.FileTitle();
  // Making the mod and writing it share one handler, so a failure in either is printed and ends
  // with the same exit status.
  try {
    const MadeMod made = MakeMod(original.session, changed.session, info);
    for (const Text& note : made.notes) console.err << note << '\n';
    WriteModFolder(made.mod, PathFromArgument(out));
    console.out << msg::ModWritten(made.mod.ChangeCount(), out) << '\n';
    return kExitOk;
  } catch (const std::exception& error) {
    console.err << FailureText(error) << '\n';
    return kExitFailed;
  }
}

int RunApply(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const bool dryRun = TakeFlag(args, "--dry-run");
  const bool force = TakeFlag(args, "--force");
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 2);
  // Only a dry run may go without -o, because RunPlan then returns before it saves.
  if (out.empty() && !dryRun) throw UsageError("-o OUT.bin is required");
  // The mod is read before the pack is opened, because PackOfMod needs it to say which pack of the
  // file to open.
  const std::optional<Mod> mod = ReadMod(args[1], console);
  if (!mod) return kExitFailed;
  PackSession pack(console, compression);
  if (!pack.Open(args[0], PackOfMod(*mod, args[0]))) return kExitFailed;
  const ModFile* file = FileOfMod(pack, *mod, console);
  if (file == nullptr) return kExitFailed;
  return RunPlan(pack, PlanApply(pack.session, *mod, *file), out, dryRun, force, console);
}

int RunUnapply(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOption(args, "-o");
  const std::string originalPath = TakeOption(args, "--original");
  const bool dryRun = TakeFlag(args, "--dry-run");
  const bool force = TakeFlag(args, "--force");
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 2);
  if (out.empty() && !dryRun) throw UsageError("-o OUT.bin is required");
  // Required in a dry run too: the original pack goes into making the plan, not just into running
  // it.
  if (originalPath.empty()) throw UsageError("--original ORIGINAL.bin is required");
  const std::optional<Mod> mod = ReadMod(args[1], console);
  if (!mod) return kExitFailed;
  PackSession pack(console, compression);
  if (!pack.Open(args[0], PackOfMod(*mod, args[0]))) return kExitFailed;
  const ModFile* file = FileOfMod(pack, *mod, console);
  if (file == nullptr) return kExitFailed;
  // Opened without the compression option, which matters only for the pack that is saved; this one
  // is only read.
  PackSession original(console);
  // Opened at the pack that the chosen mod file records, so that the plan compares matching packs
  // where a file holds several. If none is recorded, the name passed is empty.
  if (!original.Open(originalPath, file->pack.value_or(std::string()))) return kExitFailed;
  const std::shared_ptr<const CTpkFile> originalPack = original.session.SharedFile();
  return RunPlan(pack, PlanUnapply(pack.session, *mod, *file, originalPack), out, dryRun, force, console);
}

}  // namespace quillet::cli
