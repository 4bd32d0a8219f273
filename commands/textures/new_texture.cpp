/*
 * Turns a picture or DDS file into a new texture shaped after a template, and judges the name and
 * hash such a texture may get. MakeTextureFromPicture reads the file once, then settles the
 * format, the size and the template in that order, since the size rule depends on the format and
 * the template is chosen by both. Only then does it shape the texture and import the pixels into
 * it. Both packs are const here: the result goes back in a MadeTexture, and putting it into a pack
 * is left to the caller.
 */
#include "commands/textures/new_texture.h"

#include <algorithm>

#include "commands/session/file_work_failure.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "commands/textures/new_size.h"
#include "pack/block_contents.h"
#include "pack/pack_codes.h"
#include "pack/size_bytes.h"
#include "pack/texture_names.h"
#include "pack/texture_template.h"
#include "texture/image_file.h"

namespace quillet {
namespace {

// Without a format given: the template's, a DDS file's own, or DXT1 for an
// opaque picture and the platform's DXT format with alpha for others.
std::int32_t FormatForPicture(const CTpkFile& templates, const NewTextureRequest& request,
                              const PictureFacts& facts) {
  if (request.format) return *request.format;
  if (request.like) return templates.GetTexture(*request.like).FmtFormat;
  const std::int32_t platform = templates.FileInfo.Platform;
  // A DDS format the platform does not take is passed over, and the file is then treated like any
  // other picture, by its opacity.
  if (facts.ddsFormat != 0 && PlatformTakesFormat(platform, facts.ddsFormat)) return facts.ddsFormat;
  if (facts.opaque) return codes::kFormatDxt1;
  return PlatformTakesFormat(platform, codes::kFormatDxt5) ? codes::kFormatDxt5 : codes::kFormatDxt3;
}

// The sizes next to a DXT picture's whose width or height is no multiple of
// 4: the top level of a DXT texture is made of whole 4 x 4 blocks, and the
// games' Direct3D refuses any other. The nearest rounds each side to the
// nearer multiple (up from halfway).
struct DxtSideChoice {
  msg::Size lower;
  msg::Size upper;
  msg::Size nearest;
};

std::optional<DxtSideChoice> DxtSides(std::int32_t format, std::int32_t width, std::int32_t height) {
  const codes::PixelFormatInfo* info = codes::FindPixelFormat(format);
  if (info == nullptr || !codes::IsDxt(info->layout) || (width % 4 == 0 && height % 4 == 0))
    return std::nullopt;
  // The floor of 4 keeps a side of 1 to 3 from becoming 0. For 129 x 67, `lower` is 128 x 64,
  // `upper` 132 x 68 and `nearest` 128 x 68.
  const auto down = [](std::int32_t side) { return std::max(4, side / 4 * 4); };
  const auto up = [](std::int32_t side) { return (side + 3) / 4 * 4; };
  const auto nearest = [](std::int32_t side) { return std::max(4, (side + 2) / 4 * 4); };
  return DxtSideChoice{
      {down(width), down(height)}, {up(width), up(height)}, {nearest(width), nearest(height)}};
}

// `texture` stays null here, so callers must look at the outcome before using it.
MadeTexture Ended(Outcome outcome, Text message) {
  MadeTexture made;
  made.outcome = outcome;
  made.message = std::move(message);
  return made;
}

// Meant for at least one true flag: with both false it would still answer kSize.
msg::TemplateDifference DifferenceOf(bool otherFormat, bool otherSize) {
  return otherFormat && otherSize ? msg::TemplateDifference::kFormatAndSize
         : otherFormat            ? msg::TemplateDifference::kFormat
                                  : msg::TemplateDifference::kSize;
}

}  // namespace

std::optional<Text> TextureNameRefusal(std::string_view name) {
  const auto refusal = CheckTextureName(name);
  if (!refusal) return std::nullopt;
  switch (*refusal) {
    case NameRefusal::kEmpty:
      return msg::kNameEmpty;
    case NameRefusal::kTooLong:
      return msg::NameTooLong(name);
    case NameRefusal::kNotWindows1252:
      return msg::NameNotWindows1252(name);
    case NameRefusal::kControlCharacter:
      break;
  }
  return msg::kNameControlCharacter;
}

std::optional<std::uint32_t> HashOfNewName(const CTpkFile& templates, std::string_view name) {
  if (!PackConfirmsNameHash(templates)) return std::nullopt;
  return NameHash(name);
}

MadeTexture MakeTextureFromPicture(const CTpkFile& templates, const CTpkFile& pack,
                                   const std::filesystem::path& path, const NewTextureRequest& request,
                                   const ImportProgress& progress, bool numberAsRows) {
  // Without a texture to copy from nothing can be made, and the ChooseTemplate result below is
  // dereferenced without a check.
  if (templates.TextureCount() == 0) return Ended(Outcome::kCancelled, {});
  ByteArray file;
  PictureFacts facts;
  try {
    file = ReadImageFileBytes(path);
    facts = PictureFactsOf(file);
  } catch (...) {
    // The exception is not passed along, so this call has to stay inside the handler, where it is
    // still the current one.
    const FileWorkFailure failure = FailureOfFileWork(FileWork::kImport, path);
    return Ended(failure.outcome, failure.message);
  }
  const std::int32_t format = FormatForPicture(templates, request, facts);
  // Checked here for every source of the format, as a requested one or that of `like` comes back
  // from FormatForPicture untested.
  if (!PlatformTakesFormat(templates.FileInfo.Platform, format)) {
    return Ended(Outcome::kRefused, msg::kFormatNotOnPlatform);
  }
  ImportOptions import = request.import;
  import.resize = ResizeChoice::kRefuse;  // the texture has the picture's size
  if (const auto sides = DxtSides(format, facts.width, facts.height)) {
    // Only kScale goes on; kRefuse, kAsk and kNewSize all end in this refusal, which names the
    // sizes that would do.
    if (request.import.resize != ResizeChoice::kScale) {
      Text refusal = msg::DxtSidesNotMultiplesOf4(codes::FindPixelFormat(format)->name, facts.width,
                                                  facts.height, sides->lower, sides->upper, sides->nearest);
      if (!request.import.resizeHint.empty())
        refusal = msg::TwoSentences(refusal, Text::Verbatim(std::string(request.import.resizeHint)));
      return Ended(Outcome::kRefused, std::move(refusal));
    }
    // From here on `facts` holds the texture's size, no longer the picture's: template choice,
    // shape and the size comparison below all use it, and the import scales the picture to it.
    facts.width = sides->nearest.width;
    facts.height = sides->nearest.height;
    import.resize = ResizeChoice::kScale;
  }

  MadeTexture made;
  made.templateIndex =
      request.like ? *request.like : *ChooseTemplate(templates, format, facts.width, facts.height);
  const CTpkTexture& templ = templates.GetTexture(made.templateIndex);
  const NewTextureShape shape{request.name, request.hash, format, facts.width, facts.height, !facts.opaque};
  std::optional<CTpkTexture> shaped = TextureLike(pack, templ, shape);
  if (!shaped) return Ended(Outcome::kRefused, msg::kDataAreaFull);
  auto texture = std::make_unique<CTpkTexture>(std::move(*shaped));
  // The bytes that follow the size in the template's pack, from the new
  // texture's size.
  const SizeBytesFollowed sizeBytes = FollowSize(FindSizeBytes(templates), templ, *texture);

  bool unchanged = false;
  // With null for `shown` there is no texture to compare with, so `unchanged` is not looked at
  // afterwards. On failure the half-made texture is dropped with its unique_ptr.
  const ImportResult imported =
      ImportFileBytes(path, std::move(file), *texture, nullptr, import, unchanged, progress);
  if (imported.outcome != Outcome::kDone) return Ended(imported.outcome, imported.message);
  // A message on a successful import is a warning, not a reason for failure.
  if (!imported.message.empty()) made.warnings.push_back(imported.message);
  const bool otherFormat = templ.FmtFormat != format;
  const bool otherSize = templ.TexWidth != facts.width || templ.TexHeight != facts.height;
  if (otherFormat || otherSize) {
    made.warnings.push_back(msg::TemplateDiffers(templ.TexName,
                                                 TextureNumber(made.templateIndex, numberAsRows),
                                                 DifferenceOf(otherFormat, otherSize)));
  }
  // With the template's own size there is no change of size to report, even if bytes were set.
  if (otherSize && !sizeBytes.set.empty()) made.sizeBytesSet = SizeBytesText(sizeBytes.set);
  RenewHeaderCopy(pack, *texture, templ.AffixDataView());
  SetDecodedLength(pack, *texture);
  made.texture = std::move(texture);
  return made;
}

}  // namespace quillet
