#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/cli_reporter.h"
#include "commands/session/session.h"

namespace quillet::cli {

// How many packs of a file a command works on.
enum class PackScope {
  kOne,    // the one --pack names; a file of several without it is wrong usage
  kEvery,  // without --pack, every pack of the file in turn, from the first
};

// A session of the commands on one file named on the command line, working on
// the pack that --pack names (Console::pack) wherever the file holds several.
class PackSession {
 public:
  // `compression`: how its saves make blocks anew, where the command was
  // given one.
  explicit PackSession(Console& console, std::optional<Compression> compression = std::nullopt)
      : reporter(console), session(reporter), console_(console) {
    if (compression) session.SetCompression(*compression);
  }

  // Opens the file and its pack; false when it cannot be used (the message
  // is shown, and kept in `failure`). Throws UsageError for a file of several packs without --pack
  // in PackScope::kOne, listing them.
  bool Open(const std::string& fileArgument, PackScope scope = PackScope::kOne);
  // The same, choosing in a file of several packs the one `wanted` names
  // (an index or an identifier: a mod's pack) where no --pack was given.
  bool Open(const std::string& fileArgument, const std::string& wanted);
  // A file beside the one a command works on (the pack that copy takes
  // textures from): in a file of several packs the one --pack names, and
  // the one pack of a file of one, whatever --pack says.
  bool OpenBeside(const std::string& fileArgument);

  // The packs a command of PackScope::kEvery goes through: the one --pack
  // named, or every pack of the file.
  std::vector<std::int32_t> PacksToVisit() const;
  // Whether the command was given --pack.
  bool PackNamed() const { return !console_.pack.empty(); }

  // Saves the file as `out` (the pack's own file may be named); what the save
  // moved, in a file that holds packs among other chunks, is printed.
  CommandResult Save(const std::string& out);

  // The texture named by an argument: a 0-based index (digits only), a name
  // (ignoring case) or a hash written 0x and 8 hexadecimal digits. Throws
  // UsageError for an empty argument; shows a message and returns nullopt
  // when no texture, or more than one, fits.
  std::optional<std::int32_t> TextureIndex(const std::string& argument);
  // The textures named by `arguments` from `first` on, each as TextureIndex
  // takes it; nothing once one does not fit.
  std::optional<std::vector<std::int32_t>> TextureIndexes(const std::vector<std::string>& arguments,
                                                          std::size_t first);

  // Which texture a command took, as it tells the user: "P8_CHECKER (texture
  // 18, #19, 32 × 32)".
  std::string Describe(std::int32_t index);

  CliReporter reporter;
  Session session;
  std::string failure;

 private:
  bool OpenChoosing(const std::string& fileArgument, const std::string& wanted, PackScope scope, bool strict);

  Console& console_;
};

// --compress reference|fast|default|best, taken out of `args`: how the save
// of a command that writes a pack makes blocks anew; nothing when not given
// (the session's own choice: the reference for texture blocks). Throws
// UsageError for another value.
std::optional<Compression> TakeCompression(std::vector<std::string>& args);

// The exit status for how a command ended.
int ExitStatus(Outcome outcome);
inline int ExitStatus(const CommandResult& result) { return ExitStatus(result.outcome); }

}  // namespace quillet::cli
