#include "cli/pack_session.h"

#include "commands/texture_lookup.h"

namespace quillet::cli {

bool PackSession::Open(const std::string& packArgument) {
  return session.OpenFile(PathFromArgument(packArgument)).Done();
}

std::optional<std::int32_t> PackSession::TextureIndex(const std::string& argument) {
  if (argument.empty()) throw UsageError("an empty texture name (give an index, a name or 0x and a hash)");
  const TextureLookup lookup = FindTextureByArgument(*session.CurrentFile(), argument);
  if (!lookup.index) reporter.ShowMessage(lookup.refusal, Icon::Warning);
  return lookup.index;
}

int ExitStatus(Outcome outcome) { return outcome == Outcome::kDone ? kExitOk : kExitFailed; }

}  // namespace quillet::cli
