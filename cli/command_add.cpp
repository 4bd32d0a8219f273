#include <algorithm>

#include "cli/cli_messages.h"
#include "cli/commands.h"
#include "cli/console.h"
#include "cli/edit_arguments.h"
#include "cli/pack_session.h"
#include "pack/format_names.h"
#include "pack/pack_codes.h"

namespace quillet::cli {
namespace {

// The formats a picture converts into, by the names the list shows.
std::int32_t ParseFormatName(const std::string& name) {
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
  for (const codes::PixelFormatInfo& format : codes::kPixelFormats) {
    if (!format.premultiplied && format.name == upper) return format.code;
  }
  throw UsageError(msg::FormatNotTaken(name));
}

}  // namespace

// add PACK PICTURE -o OUT.bin --name NAME [--hash 0x...] [--format F]
// [--like TEXTURE] [--fast]: the picture as a new texture at the end of the
// list, then the pack saved as OUT.
int RunAdd(Arguments arguments, Console& console) {
  std::vector<std::string> args(arguments.begin(), arguments.end());
  const std::string out = TakeOutput(args);
  const TextureNaming naming = TakeNaming(args);
  AddOptions options;
  if (const std::string format = TakeOption(args, "--format"); !format.empty()) {
    options.format = ParseFormatName(format);
  }
  const std::string like = TakeOption(args, "--like");
  options.import = TakeImportOptions(args);
  const std::optional<Compression> compression = TakeCompression(args);
  ExpectCount(args, 2);
  PackSession pack(console, compression);
  if (!pack.Open(args[0])) return kExitFailed;
  if (!like.empty()) {
    options.like = pack.TextureIndex(like);
    if (!options.like) return kExitFailed;
  }
  const CommandResult added = pack.session.AddTexture(PathFromArgument(args[1]), naming, options);
  std::string done;
  if (added.select && options.like && !options.format) {
    const CTpkFile& file = *pack.session.CurrentFile();
    const CTpkTexture& texture = file.GetTexture(*added.select);
    done = msg::AddedLike(pack.Describe(*added.select), args[1],
                          FormatDisplayName(texture.FmtFormat, texture.FmtAlphaChannel),
                          file.GetTexture(*options.like).TexName);
  } else if (added.select) {
    done = msg::AddedFrom(pack.Describe(*added.select), args[1]);
  }
  return SaveAndTell(pack, console, added, out, done);
}

}  // namespace quillet::cli
