#include "cli/pack_session.h"

#include <charconv>

namespace quillet::cli {

bool PackSession::Open(const std::string& packArgument) {
  return session.OpenFile(PathFromArgument(packArgument)) == Outcome::kDone;
}

std::optional<std::int32_t> PackSession::TextureIndex(const std::string& argument) {
  std::int64_t index = -1;
  const char* end = argument.data() + argument.size();
  const auto [stop, error] = std::from_chars(argument.data(), end, index);
  if (argument.empty() || error != std::errc() || stop != end || index < 0) {
    throw UsageError("'" + argument + "' is not a texture index (a number from 0)");
  }
  const std::int32_t count = session.CurrentFile()->TextureCount();
  if (index >= count) {
    reporter.ShowMessage(msg::NoSuchTexture(argument, count), Icon::Warning);
    return std::nullopt;
  }
  return static_cast<std::int32_t>(index);
}

int ExitStatus(Outcome outcome) { return outcome == Outcome::kDone ? kExitOk : kExitFailed; }

}  // namespace quillet::cli
