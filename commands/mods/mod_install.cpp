// Mods installed into a game folder and taken back: every change of every
// file checked first, then each changed file written beside its target and
// put in its place, under the journal (mod_journal.h) that lets the next
// command finish or roll back a stop in the middle.
#include "commands/mods/mod_install.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "commands/folder/texture_files.h"
#include "commands/mods/content_digest.h"
#include "commands/mods/mod_game_path.h"
#include "commands/mods/mod_installed.h"
#include "commands/mods/mod_journal.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/mod_game_messages.h"
#include "commands/textures/safe_file_name.h"
#include "common/ascii_case.h"
#include "common/file_io.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

// The changes of one pack of a file and the plan for them.
struct PackPlan {
  const ModFile* changes = nullptr;
  std::int32_t pack = 0;
  ModPlan plan;
  std::string file;  // as FilePlan names it
};

// One file of the game folder that a mod changes, open, with a plan for each
// of its packs the mod names.
struct FilePlan {
  std::string file;  // in the game folder, links followed, as the journal names it
  fs::path target;
  SilentReporter reporter;
  Session session{reporter};
  std::vector<PackPlan> packs;
};

struct Planned {
  std::vector<std::unique_ptr<FilePlan>> files;
  bool blocked = false;    // a file, pack or change that cannot be had at all
  bool conflicts = false;  // textures changed since
};

// The pack of the open file that `changes` name: by identifier (or the one
// pack of a file that holds one). Nothing, with the reason, where none fits.
std::optional<std::int32_t> PackFor(const std::vector<PackEntry>& packs, const ModFile& changes,
                                    Text& refusal) {
  if (changes.pack) {
    for (const PackEntry& pack : packs) {
      if (SameNameIgnoringCase(pack.identifier, *changes.pack)) return pack.index;
    }
    if (packs.size() == 1) return 0;
    refusal = msg::GamePackMissing(changes.path, *changes.pack);
    return std::nullopt;
  }
  if (packs.size() == 1) return 0;
  refusal = msg::GamePackNotNamed(changes.path, static_cast<std::int64_t>(packs.size()));
  return std::nullopt;
}

// Where the report's lines say a file's changes begin.
Text Heading(const ModFile& changes) {
  return changes.pack ? msg::GameFilePackHeading(changes.path, *changes.pack) : Text::Verbatim(changes.path);
}

// Opens the file `changes` names (or takes it where it is open already),
// chooses its pack and plans its changes. Null, with the refusal in
// `refusal`, where the file or pack cannot be had.
const PackPlan* PlanChanges(const fs::path& game, const Mod& mod, const ModFile& changes, Planned& planned,
                            Text& refusal) {
  fs::path target;
  try {
    target = GameFileTarget(game, changes.path);
  } catch (const GameModError& error) {
    refusal = error.GetText();
    return nullptr;
  }
  auto found = std::find_if(planned.files.begin(), planned.files.end(),
                            [&](const std::unique_ptr<FilePlan>& plan) { return plan->target == target; });
  if (found == planned.files.end()) {
    auto plan = std::make_unique<FilePlan>();
    plan->target = target;
    plan->file = GamePathText(target.lexically_relative(fs::canonical(game)));
    const PackChooser choose = [&](const std::vector<PackEntry>& packs) {
      return PackFor(packs, changes, refusal);
    };
    const CommandResult opened = plan->session.OpenFile(target, choose);
    if (!opened.Done()) {
      if (refusal.empty()) refusal = opened.message;
      return nullptr;
    }
    planned.files.push_back(std::move(plan));
    found = planned.files.end() - 1;
  }
  FilePlan& file = **found;
  const std::optional<std::int32_t> pack = PackFor(file.session.Packs(), changes, refusal);
  if (!pack) return nullptr;
  for (const PackPlan& earlier : file.packs) {
    if (earlier.pack == *pack) {
      refusal = msg::GameFileTwice(changes.path, changes.pack.value_or(""));
      return nullptr;
    }
  }
  if (*pack != file.session.ChosenPack()) {
    const CommandResult chosen = file.session.ChoosePack(*pack);
    if (!chosen.Done()) {
      refusal = chosen.message;
      return nullptr;
    }
  }
  file.packs.push_back({&changes, *pack, PlanApply(file.session, mod, changes), file.file});
  return &file.packs.back();
}

// The installed mods that changed a texture of a file, by name, and the line
// that names each of them.
struct ChangedBy {
  std::function<std::vector<std::string>(std::string_view file, const std::optional<std::string>& pack,
                                         std::uint32_t hash)>
      mods;
  std::function<Text(std::string_view mod)> line;
};

// Plans every change of every file, with a line for each: the lines say what
// the command will do, or why it cannot, naming the installed mods that
// changed a texture since.
Planned PlanMod(const fs::path& game, const Mod& mod, bool force, const ChangedBy& changedBy,
                GameModReport& report) {
  Planned planned;
  for (const ModFile& changes : mod.files) {
    report.lines.push_back(Heading(changes));
    Text refusal;
    const PackPlan* pack = PlanChanges(game, mod, changes, planned, refusal);
    if (pack == nullptr) {
      report.lines.push_back(msg::Indented("  ", refusal));
      planned.blocked = true;
      continue;
    }
    const ModPlan& plan = pack->plan;
    report.warnings.insert(report.warnings.end(), plan.warnings.begin(), plan.warnings.end());
    for (const ModStep& step : plan.steps) {
      report.lines.push_back(msg::Indented("  ", step.Line(force)));
      report.changes += step.Runs(force) ? 1 : 0;
      if (step.state != ModStep::State::kConflict && step.state != ModStep::State::kBlocked) continue;
      for (const std::string& other : changedBy.mods(pack->file, changes.pack, step.hash)) {
        report.lines.push_back(msg::Indented("    ", changedBy.line(other)));
      }
    }
    planned.blocked = planned.blocked || !plan.CanRun(true);
    planned.conflicts = planned.conflicts || !plan.CanRun(false);
  }
  return planned;
}

// Refuses a plan that cannot run (or, unless forced, that changes textures
// changed since); true where it may go on.
bool MayRun(const Planned& planned, bool force, GameModReport& report) {
  if (!planned.blocked && (force || !planned.conflicts)) return true;
  report.outcome = Outcome::kRefused;
  report.needsForce = !planned.blocked;
  report.message = msg::ModRefused(report.needsForce);
  return false;
}

// The files the plans change.
std::vector<FilePlan*> ChangedFiles(const Planned& planned, bool force) {
  std::vector<FilePlan*> changed;
  for (const auto& file : planned.files) {
    if (std::any_of(file->packs.begin(), file->packs.end(),
                    [force](const PackPlan& pack) { return pack.plan.ChangesAnything(force); })) {
      changed.push_back(file.get());
    }
  }
  return changed;
}

// Each of `files` written beside its target with every change made, the
// digest of its new contents put in its entry of `journal`, and the changes
// that take them back. Throws what the sessions and saves refuse.
std::vector<ModFile> WriteNewFiles(const std::vector<FilePlan*>& files, bool force, Journal& journal) {
  std::vector<ModFile> takeBack;
  for (std::size_t i = 0; i < files.size(); ++i) {
    FilePlan& file = *files[i];
    for (PackPlan& pack : file.packs) {
      if (!pack.plan.ChangesAnything(force)) continue;
      if (pack.pack != file.session.ChosenPack()) {
        const CommandResult chosen = file.session.ChoosePack(pack.pack);
        if (!chosen.Done()) throw GameModError(chosen.message);
      }
      const TakeBack kept(file.session, pack.plan, force);
      const CommandResult ran = file.session.RunModPlan(pack.plan, force);
      if (!ran.Done()) throw GameModError(ran.message.empty() ? Text(msg::kModNotApplied) : ran.message);
      ModFile& back = takeBack.emplace_back();
      back.path = file.file;
      if (file.session.InBundle()) back.pack = file.session.CurrentFile()->FileInfo.Identifier;
      back.platform = file.session.CurrentFile()->FileInfo.Platform;
      back.changes = kept.Changes(file.session);
    }
    const fs::path written = NewBeside(file.target);
    const CommandResult saved = file.session.SaveFile(written);
    if (!saved.Done()) throw GameModError(saved.message);
    journal.files[i].after = FileDigest(written);
  }
  return takeBack;
}

// A file of the game folder's that lies where a step puts its new or old
// contents; the message names it. Nothing where all is free.
std::optional<Text> InTheWay(const Planned& planned, const fs::path& game) {
  for (const auto& file : planned.files) {
    for (const fs::path& beside : {NewBeside(file->target), OldBeside(file->target)}) {
      std::error_code error;
      if (fs::symlink_status(beside, error).type() != fs::file_type::not_found) {
        return msg::GameFileInTheWay(GamePathText(beside.lexically_relative(fs::canonical(game))));
      }
    }
  }
  return std::nullopt;
}

// Writes the new files under the journal in `folder` and replaces the old
// ones, as mod_journal.h says; `keep` writes what the step keeps in the
// journal besides (the mod, what it takes back) before it is committed. A
// failure before the commit is rolled back; after it, rolled back where the
// files let it, else left to the next command. False, with the report's
// outcome and message saying why, where the step did not end.
bool RunStep(const fs::path& game, const fs::path& folder, Journal journal, const Planned& planned,
             bool force, const GameModOptions& options, const std::function<void(std::vector<ModFile>)>& keep,
             GameModReport& report) {
  const auto fail = [&report](Text message) {
    report.outcome = Outcome::kFailed;
    report.message = std::move(message);
    return false;
  };
  const std::vector<FilePlan*> files = ChangedFiles(planned, force);
  journal.phase = Journal::Phase::kWriting;
  try {
    for (const FilePlan* file : files) journal.files.push_back({file->file, FileDigest(file->target), {}});
    WriteJournal(folder, journal);
  } catch (const std::exception& error) {
    std::error_code ignored;
    if (journal.operation == Journal::Operation::kInstall) fs::remove_all(folder, ignored);
    return fail(msg::GameStepFailed(FailureText(error)));
  }
  try {
    keep(WriteNewFiles(files, force, journal));
    if (options.goOn && !options.goOn(0)) return fail(msg::GameStepStopped());
    journal.phase = Journal::Phase::kReplacing;
    WriteJournal(folder, journal);
  } catch (const std::exception& error) {
    journal.phase = Journal::Phase::kWriting;
    try {
      RollBackStep(game, folder, journal);
    } catch (const std::exception&) {
      // The next command on the folder rolls it back.
    }
    return fail(msg::GameStepFailed(FailureText(error)));
  }
  try {
    if (!FinishStep(game, folder, journal, options.goOn)) return fail(msg::GameStepStopped());
  } catch (const std::exception& error) {
    try {
      RollBackStep(game, folder, journal);
    } catch (const std::exception&) {
      return fail(msg::GameStepLeftForNext(FailureText(error)));
    }
    return fail(msg::GameStepFailed(FailureText(error)));
  }
  return true;
}

// The folder a mod's journal gets: its name, made safe.
std::string JournalFolderName(const std::string& name) {
  const std::string safe = SafeFileNamePart(name);
  return safe.empty() ? "mod" : safe;
}

// Refuses a game folder that is not there, and finishes or rolls back what
// a stop left in it; false, with the report saying why, where the command
// cannot go on.
bool Recover(const fs::path& game, GameModReport& report) {
  std::error_code error;
  if (!fs::is_directory(game, error)) {
    report.outcome = Outcome::kRefused;
    report.message = msg::GameFolderMissing(DisplayPath(game));
    return false;
  }
  try {
    report.recovered = RecoverGameFolder(game);
    return true;
  } catch (const std::exception& error) {
    report.outcome = Outcome::kFailed;
    report.message = FailureText(error);
    return false;
  }
}

}  // namespace

GameModReport InstallMod(const fs::path& game, const fs::path& modFolder, const GameModOptions& options) {
  GameModReport report;
  if (!Recover(game, report)) return report;
  Mod mod;
  try {
    mod = ReadModFolder(modFolder);
  } catch (const std::exception& error) {
    report.outcome = Outcome::kRefused;
    report.message = FailureText(error);
    return report;
  }
  if (mod.format != kGameModJsonFormat) {
    report.outcome = Outcome::kRefused;
    report.message = msg::InstallNeedsGameMod(mod.name);
    return report;
  }
  std::vector<InstalledJournal> installed;
  try {
    installed = InstalledJournals(game, false);
  } catch (const std::exception& error) {
    report.outcome = Outcome::kFailed;
    report.message = FailureText(error);
    return report;
  }
  const std::string folderName = JournalFolderName(mod.name);
  for (const InstalledJournal& other : installed) {
    if (SameNameIgnoringCase(other.folder, folderName)) {
      report.outcome = Outcome::kRefused;
      report.message = msg::ModInstalledAlready(other.journal.name);
      return report;
    }
  }
  // The installed mods are read only where a texture changed since.
  std::optional<std::vector<InstalledMod>> described;
  const ChangedBy changedBy{
      [&](std::string_view file, const std::optional<std::string>& pack, std::uint32_t hash) {
        if (!described) described = DescribeInstalled(InstalledJournals(game, true));
        return ModsChanging(*described, file, pack, hash);
      },
      [](std::string_view other) { return msg::ChangedByInstalledMod(other); }};
  Planned planned;
  try {
    planned = PlanMod(game, mod, options.force, changedBy, report);
  } catch (const std::exception& error) {
    report.outcome = Outcome::kFailed;
    report.message = FailureText(error);
    return report;
  }
  if (!MayRun(planned, options.force, report)) return report;
  const auto files = static_cast<std::int64_t>(ChangedFiles(planned, options.force).size());
  if (options.dryRun) {
    report.message = msg::InstallDryRun(mod.name, report.changes, files);
    return report;
  }
  if (report.changes == 0) {
    report.message = msg::InstallNothing(mod.name);
    return report;
  }
  if (const auto inTheWay = InTheWay(planned, game)) {
    report.outcome = Outcome::kRefused;
    report.message = *inTheWay;
    return report;
  }

  const fs::path folder = ModsFolder(game) / Utf8Path(folderName);
  try {
    MakeOutputFolder(game / Utf8Path(kGameModsFolder));
    MakeOutputFolder(ModsFolder(game));
    if (!fs::create_directory(folder)) throw GameModError(msg::ModInstalledAlready(mod.name));
  } catch (const std::exception& error) {
    report.outcome = Outcome::kFailed;
    report.message = msg::GameStepFailed(FailureText(error));
    return report;
  }
  Journal journal;
  journal.name = mod.name;
  journal.order = installed.empty() ? 1 : installed.back().journal.order + 1;
  journal.operation = Journal::Operation::kInstall;
  const auto keep = [&](std::vector<ModFile> takeBack) {
    WriteModFolder(mod, folder / "mod", Durability::kSynced);
    Mod undo;
    undo.format = kGameModJsonFormat;
    undo.name = mod.name;
    undo.author = mod.author;
    undo.description = mod.description;
    undo.files = std::move(takeBack);
    WriteModFolder(undo, folder / "undo", Durability::kSynced);
  };
  if (!RunStep(game, folder, journal, planned, options.force, options, keep, report)) return report;
  report.message = msg::Installed(mod.name, report.changes, files);
  return report;
}

GameModReport UninstallMod(const fs::path& game, const std::string& name, const GameModOptions& options) {
  GameModReport report;
  if (!Recover(game, report)) return report;
  std::vector<InstalledJournal> installed;
  std::vector<InstalledMod> mods;
  try {
    installed = InstalledJournals(game, true);
    mods = DescribeInstalled(installed);
  } catch (const std::exception& error) {
    report.outcome = Outcome::kFailed;
    report.message = FailureText(error);
    return report;
  }
  const auto found = std::find_if(installed.begin(), installed.end(), [&](const InstalledJournal& mod) {
    return SameNameIgnoringCase(mod.journal.name, name) || SameNameIgnoringCase(mod.folder, name);
  });
  if (found == installed.end()) {
    report.outcome = Outcome::kRefused;
    report.message = msg::ModNotInstalled(name, DisplayPath(game));
    return report;
  }
  const InstalledJournal& mod = *found;
  // Textures that mods installed later changed: they are named.
  const auto index = static_cast<std::size_t>(found - installed.begin());
  const std::vector<InstalledMod> later(mods.begin() + static_cast<std::ptrdiff_t>(index) + 1, mods.end());
  const ChangedBy changedBy{[&](std::string_view file, const std::optional<std::string>& pack,
                                std::uint32_t hash) { return ModsChanging(later, file, pack, hash); },
                            [](std::string_view other) { return msg::ChangedByLaterMod(other); }};
  const Planned planned = PlanMod(game, mod.undo, options.force, changedBy, report);
  report.laterMods = mods[index].laterConflicts;
  if (!MayRun(planned, options.force, report)) return report;
  const auto files = static_cast<std::int64_t>(ChangedFiles(planned, options.force).size());
  if (options.dryRun) {
    report.message = msg::UninstallDryRun(mod.journal.name, report.changes, files);
    return report;
  }
  if (const auto inTheWay = InTheWay(planned, game)) {
    report.outcome = Outcome::kRefused;
    report.message = *inTheWay;
    return report;
  }
  Journal journal = mod.journal;
  journal.operation = Journal::Operation::kUninstall;
  if (!RunStep(
          game, mod.path, journal, planned, options.force, options, [](std::vector<ModFile>) {}, report)) {
    return report;
  }
  report.message = msg::Uninstalled(mod.journal.name, report.changes, files);
  return report;
}

}  // namespace quillet
