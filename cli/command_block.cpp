/*
 * Decodes a block file into its data or encodes a file as a block, reading one whole file and
 * writing another. RunBlock takes the action off the front, then the options, and checks the count
 * last, when just the two paths should remain. Wrong usage is thrown before a file is read or
 * written.
 */
#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "pack/codec_glue.h"

namespace quillet::cli {
namespace {

int Decode(const std::string& in, const std::string& out, Console& console) {
  const ByteArray block = ReadFileBytes(PathFromArgument(in));
  const std::optional<ByteArray> data = DecodeBlock(block);
  // The unknown kind is tested before the missing data, because it only warns and goes on to the
  // write, while a damaged block stops here.
  if (KindOfBlock(block) == BlockKind::Unknown) {
    console.err << msg::BlockOfUnknownKind(in, out) << '\n';
  } else if (!data) {
    console.err << msg::BlockDamaged(in) << '\n';
    return kExitFailed;
  }
  WriteOutputFile(PathFromArgument(out), data.value_or(ByteArray{}));
  return kExitOk;
}

// A stored block, or an LZ block made as `compression` says.
int Encode(const std::string& in, const std::string& out, bool stored, Compression compression) {
  const ByteArray data = ReadFileBytes(PathFromArgument(in));
  WriteOutputFile(PathFromArgument(out), stored ? CompressData(data, true) : CompressData(data, compression));
  return kExitOk;
}

// --level fast|default|best: the LZ encoder's level; without it the
// reference encoder.
Compression TakeLevel(std::vector<std::string>& args) {
  // Looked up before TakeOption removes it, since an absent option and an empty value both come
  // back as an empty string.
  const bool given = std::find(args.begin(), args.end(), "--level") != args.end();
  const std::string name = TakeOption(args, "--level");
  if (!given) return Compression::kReference;
  const std::optional<Compression> level = CompressionFromName(name);
  // kReference stands for "no --level given", and RunBlock relies on that to detect --stored
  // together with a level, so it cannot be chosen by name.
  if (!level || *level == Compression::kReference) {
    throw UsageError("--level takes fast, default or best, not '" + name + "'");
  }
  return *level;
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
    const Compression level = TakeLevel(args);
    if (stored && level != Compression::kReference)
      throw UsageError("--stored and --level do not go together");
    ExpectCount(args, 2);
    return Encode(args[0], args[1], stored, level);
  }
  throw UsageError(msg::UnknownBlockAction(action));
}

}  // namespace quillet::cli
