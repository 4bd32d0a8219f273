#include "commands/textures/image_import.h"

#include <algorithm>
#include <utility>

#include "commands/session/file_work_failure.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "commands/texts/size_messages.h"
#include "common/file_io.h"
#include "pack/format_names.h"
#include "pack/pack_codes.h"
#include "pack/texture_resize.h"
#include "pack/tpk_texture.h"
#include "texture/dds_format.h"
#include "texture/dds_image.h"
#include "texture/dds_import.h"
#include "texture/image_file.h"
#include "texture/texture_conversion.h"
#include "texture/texture_image.h"

namespace quillet {
namespace {

ImportResult Refused(Text message) { return {Outcome::kRefused, std::move(message), {}}; }

// A DDS file that the plain import takes as it is: its header names exactly
// the texture's size, levels and format.
bool IsExactDds(ByteSpan file, const CTpkTexture& texture) {
  return dds::HasMagic(file) && !CheckDdsHeader(file, texture).has_value();
}

// The most that the conversion reads of a DDS file: its header, a palette and
// a top level of 4 bytes a pixel, with the sides the picture limits allow.
std::uint64_t DdsBytesForTopLevel(ByteSpan head) {
  const dds::Header header = dds::DecodeHeader(head);
  const auto side = [](std::int32_t value) {
    return static_cast<std::uint64_t>(std::clamp<std::int64_t>(value, 0, kMaxImageSide));
  };
  return static_cast<std::uint64_t>(dds::kFileHeaderLength + dds::kPaletteLength) +
         side(header.width) * side(header.height) * 4;
}

// The picture in the file, whatever its kind.
RgbaImage ReadPicture(ByteSpan file) {
  if (dds::HasMagic(file)) return ReadDdsImage(file);
  return ReadImage(file);
}

// The refusal of a picture whose size the texture may not take.
ImportResult NewSizeRefusal(const CTpkTexture& texture, TextureSize size) {
  const std::vector<TextureSize> nearest = NearestAllowedSizes(texture.FmtFormat, size);
  const auto text = [](TextureSize s) { return msg::SizeText(s.width, s.height); };
  return Refused(msg::NewSizeRefused(
      size.width, size.height, FormatDisplayName(texture.FmtFormat, texture.FmtAlphaChannel),
      SmallestNewSide(texture.FmtFormat), kLargestNewSide, text(nearest.front()),
      nearest.size() > 1 ? text(nearest.back()) : Text()));
}

// The picture at the texture's size, or the result that ends the import;
// `takeSize` is set where the texture is to take the picture's size instead.
std::optional<ImportResult> FitToTexture(RgbaImage& image, const ConversionTarget& target,
                                         const CTpkTexture& texture, const ImportOptions& options,
                                         bool& takeSize) {
  if (image.width == target.width && image.height == target.height) return std::nullopt;
  const TextureSize pictureSize{image.width, image.height};
  if (options.resize == ResizeChoice::kAsk) {
    ImportResult question{
        Outcome::kCancelled,
        {},
        msg::ScaleImageQuestion(image.width, image.height, texture.TexName, target.width, target.height)};
    if (MayTakeSize(texture.FmtFormat, pictureSize)) question.newSize = pictureSize;
    return question;
  }
  if (options.resize == ResizeChoice::kNewSize) {
    if (!MayTakeSize(texture.FmtFormat, pictureSize)) return NewSizeRefusal(texture, pictureSize);
    takeSize = true;
    return std::nullopt;
  }
  if (options.resize == ResizeChoice::kRefuse) {
    Text refusal = msg::ImageSizeMismatch(image.width, image.height, target.width, target.height);
    if (!options.resizeHint.empty())
      refusal = msg::TwoSentences(refusal, Text::Verbatim(std::string(options.resizeHint)));
    return Refused(std::move(refusal));
  }
  image = ScaleImage(image, target.width, target.height);
  return std::nullopt;
}

// The file's picture is `read` where it was read already, else it is read
// from `file`.
ImportResult Convert(ByteArray file, std::optional<RgbaImage> read, CTpkTexture& texture,
                     const ImportOptions& options, const ImportProgress& progress) {
  ConversionTarget target = TargetOf(texture);
  if (!CanConvertTo(target.format)) return Refused(msg::kTextureFormatNotConvertible);
  // Its indexes would point into a palette that the pack has no room for.
  if (target.format == codes::kFormatP8 && texture.TexPaletteLength <= 0) {
    return Refused(msg::kTextureNoPalette);
  }
  RgbaImage image = read ? std::move(*read) : ReadPicture(file);
  // The file's bytes are not needed once it is read: the conversion has the
  // memory of the picture, its levels and the texture's data to itself.
  ByteArray().swap(file);
  bool takeSize = false;
  if (auto ended = FitToTexture(image, target, texture, options, takeSize)) return *ended;
  // The texture's values at the picture's size, taken only once it converted.
  std::optional<CTpkTexture> resized;
  if (takeSize) {
    resized = texture.WithPixels({}, {});
    TakeNewSize(*resized, {image.width, image.height});
    target = TargetOf(*resized);
  }
  // The palette's fourth byte is not used: P8 textures show every pixel opaque.
  const bool madeOpaque = target.format == codes::kFormatP8 && !image.IsOpaque();

  if (progress.converting) progress.converting();
  const auto step = [&progress](std::int64_t done, std::int64_t total) {
    return !progress.step || progress.step(done, total);
  };
  std::optional<ConvertedSurface> converted =
      ConvertImage(std::move(image), target, {options.fast, options.threads}, step);
  if (progress.step) progress.step(0, 0);
  if (!converted) return {Outcome::kCancelled, msg::kConversionCancelled, {}};

  // As in the DDS import: the pixel data first, whose store is the only step
  // that could still fail, then the palette. A texture at a new size takes
  // its values first (an Xbox P8 texture swizzles its pixels by its size):
  // with its sides of 1 to 4096 pixels, nothing fails then.
  if (resized) texture.Header() = resized->Header();
  texture.SetData(std::move(converted->data), false);
  if (!converted->palette.empty()) texture.SetPalette(std::move(converted->palette));
  if (madeOpaque) return {Outcome::kDone, msg::kP8MadeOpaque, {}};
  return {};
}

// What the texture's top level shows, or nothing where it cannot be shown.
std::optional<RgbaImage> ShownPicture(const CTpkTexture& texture) {
  try {
    return TextureToImage(texture);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The file's picture, or nothing where it holds none (the import then says
// why).
std::optional<RgbaImage> ReadPictureOrNothing(ByteSpan file) {
  try {
    return ReadPicture(file);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The bytes of the file at `path` that an import of it into the texture
// reads: a DDS file of exactly the texture's format as far as the plain
// import takes it in, another DDS file up to its top level, any other file
// whole.
ByteArray ReadFileToImport(const std::filesystem::path& path, const CTpkTexture& texture) {
  const ByteArray head = ReadFileBytes(path, static_cast<std::uint64_t>(dds::kFileHeaderLength));
  if (!dds::HasMagic(head)) return ReadImageFileBytes(path);
  if (IsExactDds(head, texture)) return ReadFileBytes(path, DdsBytesImported(texture));
  return ReadFileBytes(path, DdsBytesForTopLevel(head));
}

// The file's bytes taken into the texture: a DDS file of exactly its format
// as they are, anything else converted (from `read`, its picture, where it
// was read already).
ImportResult TakeBytes(ByteArray file, CTpkTexture& texture, const ImportOptions& options,
                       const ImportProgress& progress, std::optional<RgbaImage> read) {
  if (IsExactDds(file, texture)) {
    // The file's palette goes where the pack has room for one; a P8 texture
    // without palette keeps the one it shows.
    const ByteArray palette = texture.GetPalette();
    if (const auto refusal = ImportDDS(ByteSpan(file), texture)) {
      return Refused(DdsRefusalText(*refusal));
    }
    if (texture.TexPaletteLength <= 0) texture.SetPalette(palette);
    return {};
  }
  return Convert(std::move(file), std::move(read), texture, options, progress);
}

// A DDS file of the texture's format at another size that it may take, with
// the levels it has there: taken byte for byte, the texture at its size
// (DXT blocks are not made again). Nothing for any other file.
std::optional<ImportResult> ImportDdsAtItsSize(const std::filesystem::path& path, ByteSpan head,
                                               CTpkTexture& texture) {
  if (!dds::HasMagic(head) || head.size() < static_cast<std::size_t>(dds::kFileHeaderLength)) {
    return std::nullopt;
  }
  const dds::Header header = dds::DecodeHeader(head);
  const TextureSize size{header.width, header.height};
  if (size == TextureSize{texture.TexWidth, texture.TexHeight} || !MayTakeSize(texture.FmtFormat, size)) {
    return std::nullopt;
  }
  CTpkTexture resized = texture.WithPixels({}, {});
  TakeNewSize(resized, size);
  if (!IsExactDds(head, resized)) return std::nullopt;
  if (const auto refusal = ImportDDS(path, resized)) return Refused(DdsRefusalText(*refusal));
  texture.Header() = resized.Header();
  texture.CopyDataFrom(resized);
  if (!resized.PaletteView().empty() && texture.TexPaletteLength > 0)
    texture.SetPalette(resized.PaletteView());
  return ImportResult{};
}

// Whether an import compares the file's picture with the one a texture
// shows before it takes the file in.
enum class Compare {
  kEveryFile,
  kConverted,  // not a DDS file of exactly the texture's format, which goes in as it is
};

// The import of the file at `path`, whose bytes `file` gives where they were
// read already (else they are read here): nothing when its picture is
// exactly the one `shown` shows (with `unchanged` set), else the file taken
// in. Every failure is a result that names the file.
ImportResult Import(const std::filesystem::path& path, std::optional<ByteArray> file, CTpkTexture& texture,
                    const CTpkTexture* shown, Compare compare, const ImportOptions& options,
                    const ImportProgress& progress, bool& unchanged) {
  unchanged = false;
  // A palette of another length would be written past its room, over other
  // data, or read back short: the pack would not open with what was taken in.
  if (texture.FmtFormat == codes::kFormatP8 && texture.TexPaletteLength > 0 &&
      texture.TexPaletteLength != dds::kPaletteLength) {
    return Refused(msg::PaletteLengthNotTaken(texture.TexPaletteLength));
  }
  try {
    if (!file) file = ReadFileToImport(path, texture);
    if (options.resize == ResizeChoice::kNewSize) {
      if (std::optional<ImportResult> taken = ImportDdsAtItsSize(path, *file, texture)) return *taken;
    }
    if (compare == Compare::kConverted && IsExactDds(*file, texture)) shown = nullptr;
    std::optional<RgbaImage> picture;
    if (const std::optional<RgbaImage> shownPicture = shown ? ShownPicture(*shown) : std::nullopt) {
      picture = ReadPictureOrNothing(*file);
      unchanged = picture && picture->width == shownPicture->width &&
                  picture->height == shownPicture->height && picture->rgba == shownPicture->rgba;
      if (unchanged) return {};
    }
    const ByteArray tail = BytesPastLevels(texture);
    const TextureSize size{texture.TexWidth, texture.TexHeight};
    ImportResult result = TakeBytes(std::move(*file), texture, options, progress, std::move(picture));
    // A texture that took another size has new levels and a data area laid
    // out for them: nothing of the old one stays.
    if (result.outcome == Outcome::kDone && size == TextureSize{texture.TexWidth, texture.TexHeight}) {
      KeepBytesPastLevels(texture, tail);
    }
    return result;
  } catch (...) {
    FileWorkFailure failure = FailureOfFileWork(FileWork::kImport, path);
    return {failure.outcome, std::move(failure.message)};
  }
}

}  // namespace

ByteArray BytesPastLevels(const CTpkTexture& texture) {
  const ByteSpan held = texture.DataView();
  const auto levels = static_cast<std::size_t>(std::max(texture.TexLength, 0));
  if (held.size() <= levels) return {};
  return ByteArray(held.begin() + static_cast<std::ptrdiff_t>(levels), held.end());
}

void KeepBytesPastLevels(CTpkTexture& texture, ByteSpan tail) {
  if (tail.empty() || texture.DataView().size() != static_cast<std::size_t>(texture.TexLength)) return;
  texture.ExtendData(tail);
}

ImportResult ImportFileIntoTexture(const std::filesystem::path& path, CTpkTexture& texture,
                                   const ImportOptions& options, const ImportProgress& progress) {
  bool unchanged = false;
  return Import(path, std::nullopt, texture, nullptr, Compare::kEveryFile, options, progress, unchanged);
}

ImportResult ImportUnlessShown(const std::filesystem::path& path, CTpkTexture& texture,
                               const CTpkTexture* shown, const ImportOptions& options,
                               const ImportProgress& progress, bool& unchanged) {
  return Import(path, std::nullopt, texture, shown, Compare::kEveryFile, options, progress, unchanged);
}

ImportResult ImportFileBytes(const std::filesystem::path& path, ByteArray file, CTpkTexture& texture,
                             const CTpkTexture* shown, const ImportOptions& options, bool& unchanged,
                             const ImportProgress& progress) {
  return Import(path, std::move(file), texture, shown, Compare::kConverted, options, progress, unchanged);
}

namespace {

// The texture format whose DDS form the header names (alpha flag aside).
std::int32_t FormatOfDds(const dds::Header& header) {
  for (const codes::PixelFormatInfo& format : codes::kPixelFormats) {
    for (const std::int32_t alpha : {0, codes::kAlphaChannelUsed}) {
      if (dds::ExportPixelFormat(format.code, alpha) == header.pixelFormat) return format.code;
    }
  }
  return 0;
}

}  // namespace

PictureFacts PictureFactsOf(ByteSpan file) {
  const RgbaImage picture = ReadPicture(file);
  PictureFacts facts{picture.width, picture.height, picture.IsOpaque(), 0};
  if (dds::HasMagic(file) && file.size() >= static_cast<std::size_t>(dds::kFileHeaderLength)) {
    facts.ddsFormat = FormatOfDds(dds::DecodeHeader(file));
  }
  return facts;
}

std::optional<TextureSize> PeekPictureSize(const std::filesystem::path& path) {
  // Enough for the headers of every kind but a JPEG file with a long preamble.
  constexpr std::uint64_t kHeadBytes = 64 * 1024;
  try {
    const ByteArray head = ReadFileBytes(path, kHeadBytes);
    if (dds::HasMagic(head)) {
      if (head.size() < static_cast<std::size_t>(dds::kFileHeaderLength)) return std::nullopt;
      const dds::Header header = dds::DecodeHeader(head);
      return TextureSize{header.width, header.height};
    }
    std::optional<ImageSize> size = PeekImageSize(head);
    if (!size && head.size() == kHeadBytes) size = PeekImageSize(ReadImageFileBytes(path));
    if (!size || size->width > kMaxImageSide || size->height > kMaxImageSide) return std::nullopt;
    return TextureSize{static_cast<std::int32_t>(size->width), static_cast<std::int32_t>(size->height)};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace quillet
