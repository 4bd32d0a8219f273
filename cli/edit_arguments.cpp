/*
 * Takes the naming, hash and output options of editing commands out of their arguments, throwing
 * UsageError where a required one is absent or a hash does not parse, and finishes an edit by
 * saving and reporting it.
 */
#include "cli/edit_arguments.h"

#include <ostream>

#include "cli/cli_messages.h"
#include "cli/console.h"
#include "common/hash_text.h"

namespace quillet::cli {

std::uint32_t ParseHashArgument(const std::string& text) {
  const auto value = ParseHashText(text);
  if (!value) throw UsageError(msg::HashArgumentNotValid(text));
  return *value;
}

TextureNaming TakeNaming(std::vector<std::string>& args) {
  TextureNaming naming;
  naming.hashHint = "(--hash 0x1A2B3C4D)";
  bool named = false;
  // Looked for before TakeOption removes it, so that an empty name that was given is told apart
  // from no --name at all.
  for (std::size_t i = 0; i < args.size(); ++i) named = named || args[i] == "--name";
  naming.name = TakeOption(args, "--name");
  if (!named) throw UsageError("--name NAME is required");
  if (const std::string hash = TakeOption(args, "--hash"); !hash.empty())
    naming.hash = ParseHashArgument(hash);
  return naming;
}

std::string TakeOutput(std::vector<std::string>& args) {
  std::string out = TakeOption(args, "-o");
  if (out.empty()) throw UsageError("-o OUT.bin is required");
  return out;
}

int SaveAndTell(PackSession& pack, Console& console, const CommandResult& changed, const std::string& out,
                const std::string& done) {
  // A failed change returns before Save, so OUT is not written.
  if (!changed.Done()) return ExitStatus(changed);
  const CommandResult saved = pack.Save(out);
  if (saved.Done() && !IsStandardOutput(PathFromArgument(out))) {
    if (!changed.note.empty()) console.out << changed.note << '\n';
    console.out << msg::SavedAs(done, out) << '\n';
  }
  return ExitStatus(saved);
}

}  // namespace quillet::cli
