#include "cli/pack_session.h"

#include "commands/texture_lookup.h"

namespace quillet::cli {

bool PackSession::Open(const std::string& packArgument) {
  reporter.SetFileNamed(packArgument);
  const CommandResult opened = session.OpenFile(PathFromArgument(packArgument));
  reporter.SetFileNamed({});
  failure = opened.Done() ? std::string() : opened.message;
  return opened.Done();
}

std::optional<std::int32_t> PackSession::TextureIndex(const std::string& argument) {
  if (argument.empty()) throw UsageError("an empty texture name (give an index, a name or 0x and a hash)");
  const TextureLookup lookup = FindTextureByArgument(*session.CurrentFile(), argument);
  if (!lookup.index) reporter.ShowMessage(lookup.refusal, Icon::Warning);
  return lookup.index;
}

std::optional<std::vector<std::int32_t>> PackSession::TextureIndexes(
    const std::vector<std::string>& arguments, std::size_t first) {
  std::vector<std::int32_t> indexes;
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const auto index = TextureIndex(arguments[i]);
    if (!index) return std::nullopt;
    indexes.push_back(*index);
  }
  return indexes;
}

std::string PackSession::Describe(std::int32_t index) {
  const CTpkTexture& texture = session.CurrentFile()->GetTexture(index);
  return texture.TexName + " (texture " + std::to_string(index) + ", #" + std::to_string(index + 1) + ", " +
         std::to_string(texture.TexWidth) + " \xC3\x97 " + std::to_string(texture.TexHeight) + ")";
}

int ExitStatus(Outcome outcome) { return outcome == Outcome::kDone ? kExitOk : kExitFailed; }

}  // namespace quillet::cli
