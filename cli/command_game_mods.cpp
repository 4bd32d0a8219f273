// install, uninstall and mods: mods installed into a game folder, taken back
// and listed.
#include <ostream>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/pack_session.h"
#include "commands/mods/mod_install.h"
#include "commands/texts/mod_game_messages.h"
#include "common/file_io.h"

namespace quillet::cli {
namespace {

GameModOptions TakeGameModOptions(std::vector<std::string>& args) {
  GameModOptions options;
  options.dryRun = TakeFlag(args, "--dry-run");
  options.force = TakeFlag(args, "--force");
  return options;
}

// What the command finished or rolled back first, its lines, and its last
// line: on standard output where it was done, else on standard error.
int Print(const GameModReport& report, Console& console) {
  for (const Text& line : report.recovered) console.out << line << '\n';
  for (const Text& warning : report.warnings) console.err << warning << '\n';
  for (const Text& line : report.lines) console.out << line << '\n';
  (report.outcome == Outcome::kDone ? console.out : console.err) << report.message << '\n';
  return ExitStatus(report.outcome);
}

}  // namespace

int RunInstall(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const GameModOptions options = TakeGameModOptions(args);
  ExpectCount(args, 2);
  return Print(InstallMod(PathFromArgument(args[0]), PathFromArgument(args[1]), options), console);
}

int RunUninstall(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const GameModOptions options = TakeGameModOptions(args);
  ExpectCount(args, 2);
  GameModReport report = UninstallMod(PathFromArgument(args[0]), args[1], options);
  // Refused for mods installed later: those are named, and how to go on.
  if (report.outcome == Outcome::kRefused && !report.laterMods.empty()) {
    std::string names;
    for (const std::string& name : report.laterMods) names += (names.empty() ? "" : ", ") + name;
    report.message = Text::Verbatim(msg::UninstallLaterModsFirst(names));
  }
  return Print(report, console);
}

int RunMods(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  ExpectCount(args, 1);
  const InstalledMods listed = ListInstalledMods(PathFromArgument(args[0]));
  for (const Text& line : listed.recovered) console.out << line << '\n';
  if (!listed.failure.empty()) {
    console.err << listed.failure << '\n';
    return kExitFailed;
  }
  if (listed.mods.empty()) console.out << msg::NoModsInstalled(args[0]) << '\n';
  for (const InstalledMod& mod : listed.mods) {
    for (const Text& line : InstalledModLines(mod)) console.out << line << '\n';
  }
  return kExitOk;
}

}  // namespace quillet::cli
