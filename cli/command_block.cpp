#include <optional>
#include <ostream>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "commands/messages.h"
#include "common/file_io.h"
#include "pack/codec_glue.h"

namespace quillet::cli {
namespace {

int Decode(const std::string& in, const std::string& out, Console& console) {
  const ByteArray block = ReadFileBytes(PathFromArgument(in));
  const std::optional<ByteArray> data = DecodeBlock(block);
  if (KindOfBlock(block) == BlockKind::Unknown) {
    console.err << msg::BlockOfUnknownKind(in, out) << '\n';
  } else if (!data) {
    console.err << msg::BlockDamaged(in) << '\n';
    return kExitFailed;
  }
  WriteOutputFile(PathFromArgument(out), data.value_or(ByteArray{}));
  return kExitOk;
}

int Encode(const std::string& in, const std::string& out, bool stored) {
  const ByteArray data = ReadFileBytes(PathFromArgument(in));
  WriteOutputFile(PathFromArgument(out), CompressData(data, stored));
  return kExitOk;
}

}  // namespace

int RunBlock(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  if (args.empty()) throw UsageError("expected decode or encode");
  const std::string action = args[0];
  args.erase(args.begin());
  if (action == "decode") {
    ExpectCount(args, 2);
    return Decode(args[0], args[1], console);
  }
  if (action == "encode") {
    const bool stored = TakeFlag(args, "--stored");
    ExpectCount(args, 2);
    return Encode(args[0], args[1], stored);
  }
  throw UsageError(msg::UnknownBlockAction(action));
}

}  // namespace quillet::cli
