#include "texture/image_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "common/file_io.h"
#include "texture/stb_image_glue.h"

namespace quillet {
namespace {

bool StartsWith(ByteSpan file, std::initializer_list<std::uint8_t> signature) {
  return file.size() >= signature.size() && std::equal(signature.begin(), signature.end(), file.begin());
}

struct StbFree {
  void operator()(std::uint8_t* pixels) const { stb::FreeImage(pixels); }
};

void CheckSize(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) throw ImageError(ImageFailure::kEmpty);
  if (width > kMaxImageSide || height > kMaxImageSide || width * height * 4 > kMaxImageBytes) {
    throw ImageError(ImageFailure::kTooLarge, width, height);
  }
}

std::uint32_t Be16(ByteSpan file, std::size_t at) {
  return at + 1 < file.size() ? (std::uint32_t{file[at]} << 8) | file[at + 1] : 0;
}

// Whether every Huffman table of a JPEG file, whose segments begin at `at`,
// holds at most 256 codes. The decoder's table has room for 256; the decoder
// as built here refuses more as well (stb_image_fixes.cmake), but only this
// check says what is wrong. Segments are walked by their lengths; after the
// start of a scan, entropy-coded bytes are skipped up to the next marker (a
// 0xFF that is neither stuffing nor a restart marker).
bool JpegHuffmanTablesFit(ByteSpan file, std::size_t at) {
  while (at + 3 < file.size()) {
    if (file[at] != 0xFF) {
      ++at;  // entropy-coded data
      continue;
    }
    const std::uint8_t marker = file[at + 1];
    if (marker == 0xFF || marker == 0x00 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
      at += marker == 0xFF ? 1 : 2;
      continue;
    }
    if (marker == 0xD9) return true;  // end of image
    const std::size_t length = Be16(file, at + 2);
    const std::size_t end = std::min(file.size(), at + 2 + length);
    if (marker == 0xC4) {
      // As the decoder reads them: tables while the segment's length lasts,
      // each with its 16 counts even where they run past the segment.
      std::int64_t left = static_cast<std::int64_t>(length) - 2;
      for (std::size_t table = at + 4; left > 0;) {
        std::size_t codes = 0;
        for (std::size_t i = 1; i <= 16; ++i) codes += table + i < file.size() ? file[table + i] : 0;
        if (codes > 256) return false;
        table += 17 + codes;
        left -= static_cast<std::int64_t>(17 + codes);
      }
    }
    at = std::max(end, at + 2);
  }
  return true;
}

// Where the segments of a JPEG file begin, after its start-of-image marker,
// or 0 when the file does not start with one. As for every marker, the
// decoder takes any number of 0xFF fill bytes before it.
std::size_t JpegSegmentsStart(ByteSpan file) {
  std::size_t at = 0;
  while (at < file.size() && file[at] == 0xFF) ++at;
  return at >= 1 && at < file.size() && file[at] == 0xD8 ? at + 1 : 0;
}

// Whether every chunk of a PNG file lies inside the file. The decoder sets
// aside room for a chunk's announced length before it reads the chunk, so a
// small damaged file could make it ask for gigabytes.
bool PngChunksInside(ByteSpan file) {
  std::uint64_t at = 8;  // after the signature
  while (at + 12 <= file.size()) {
    const std::uint64_t length = (std::uint64_t{Be16(file, at)} << 16) | Be16(file, at + 2);
    if (length > file.size() - at - 12) return false;
    if (std::equal(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                   file.begin() + static_cast<std::ptrdiff_t>(at + 8), "IEND")) {
      return true;
    }
    at += 12 + length;
  }
  return true;
}

// The checks made before the decoder sees a file: damage that it would not
// survive, or would survive only by asking for far more memory than the file
// could fill: nothing when there is none, else how the file is damaged.
std::optional<ImageDamage> DamageBeforeDecoding(ByteSpan file) {
  if (const std::size_t segments = JpegSegmentsStart(file);
      segments != 0 && !JpegHuffmanTablesFit(file, segments))
    return ImageDamage::kHuffmanTableTooLarge;
  if (StartsWith(file, {0x89, 'P', 'N', 'G'}) && !PngChunksInside(file)) return ImageDamage::kChunkPastEnd;
  return std::nullopt;
}

std::uint32_t Be32(ByteSpan file, std::size_t at) { return Be16(file, at) << 16 | Be16(file, at + 2); }

// The size a PNG file's header chunk announces, read here: the decoder's own
// header pass refuses a picture of more than 1 GiB of pixels as if it were
// no picture at all.
std::optional<ImageSize> PngHeaderSize(ByteSpan file) {
  if (!StartsWith(file, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}) || file.size() < 24 ||
      !std::equal(file.begin() + 12, file.begin() + 16, "IHDR")) {
    return std::nullopt;
  }
  return ImageSize{Be32(file, 16), Be32(file, 20)};
}

}  // namespace

std::optional<ImageSize> PeekImageSize(ByteSpan file) {
  if (DamageBeforeDecoding(file)) return std::nullopt;
  const stb::ImageInfo info = stb::ReadInfo(file);
  if (!info.recognised) return std::nullopt;
  return ImageSize{info.width, info.height};
}

RgbaImage ReadImage(ByteSpan file) {
  // Before the decoder reads even the header, which parses JPEG tables too.
  if (const auto damage = DamageBeforeDecoding(file)) throw ImageError(*damage, {});
  // The size comes from the header alone, so a huge picture is refused
  // before anything is allocated for it.
  const stb::ImageInfo info = stb::ReadInfo(file);
  if (!info.recognised) {
    if (const auto size = PngHeaderSize(file)) CheckSize(size->width, size->height);
    throw ImageError(ImageFailure::kUnknownKind);
  }
  CheckSize(info.width, info.height);

  int width = 0;
  int height = 0;
  const std::unique_ptr<std::uint8_t, StbFree> pixels(stb::LoadRgba(file, width, height));
  if (!pixels) {
    throw ImageError(ImageDamage::kDecoder, std::string(stb::FailureReason()));
  }
  // A decoder may disagree with its own header pass; the pixels decide.
  CheckSize(width, height);
  RgbaImage image(width, height);
  std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
  return image;
}

ByteArray ReadImageFileBytes(const std::filesystem::path& path) {
  // A huge file is refused before anything of it is read.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > static_cast<std::uintmax_t>(kMaxImageBytes)) {
    throw ImageError(ImageFailure::kFileTooLarge);
  }
  ByteArray bytes = ReadFileBytes(path, static_cast<std::uint64_t>(kMaxImageBytes) + 1);
  if (bytes.size() > static_cast<std::uint64_t>(kMaxImageBytes)) {
    throw ImageError(ImageFailure::kFileTooLarge);
  }
  return bytes;
}

}  // namespace quillet
