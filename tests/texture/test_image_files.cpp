/*
 * Writes small PNG, TGA, BMP and JPEG files into memory from an RGBA picture, and makes the
 * pictures to put in them. The PNG path builds its rows, wraps them in uncompressed zlib blocks
 * and frames them as checksummed chunks; TGA and BMP go straight through a little-endian writer,
 * and JPEG is left to stb. The encoders share no state, so calls may come in any order. The
 * picture makers compute each pixel from its position, so equal arguments give equal pictures.
 */
#include "test_image_files.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "common/le_reader.h"
#include "common/le_writer.h"

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace quillet::test_support {
namespace {

// ---- PNG -----------------------------------------------------------------------

std::uint32_t Crc32(ByteSpan bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : bytes) {
    crc ^= byte;
    // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial is
    // applied only when a 1 is shifted out.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// PNG and zlib store numbers with the high byte first, unlike the TGA and BMP writers below.
void PutBe32(ByteArray& out, std::uint32_t value) {
  out.insert(out.end(), {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                         static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

// The length counts the payload alone, but the checksum covers type and payload together, hence
// the joined copy.
void PutChunk(ByteArray& out, std::string_view type, const ByteArray& payload) {
  PutBe32(out, static_cast<std::uint32_t>(payload.size()));
  ByteArray typed(type.begin(), type.end());
  typed.insert(typed.end(), payload.begin(), payload.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBe32(out, Crc32(typed));
}

// A zlib stream of stored deflate blocks.
ByteArray StoredZlib(const ByteArray& data) {
  ByteArray out = {0x78, 0x01};
  std::size_t at = 0;
  // The body runs at least once, so empty data still yields the final block a deflate stream must
  // have. A stored block's length field has 16 bits: 70000 bytes become blocks of 65535 and 4465,
  // and only the second is marked last.
  do {
    const std::size_t length = std::min<std::size_t>(65535, data.size() - at);
    const bool last = at + length == data.size();
    out.push_back(last ? 1 : 0);
    // The length and then its complement, low byte first: 5 gives 05 00 FA FF.
    out.insert(out.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                           static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)});
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < data.size());
  // Adler-32 of the uncompressed data, which ends a zlib stream. For the single byte 5 both sums
  // are 6, giving 00060006.
  std::uint32_t a = 1, b = 0;
  for (const std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(out, (b << 16) | a);
  return out;
}

void PutSample(ByteArray& row, std::uint8_t value, int bitDepth) {
  row.push_back(value);
  if (bitDepth == 16) row.push_back(value);  // v * 257, big-endian
}

}  // namespace

// The depth must be 8 or 16, since samples are written as one or two whole bytes.
ByteArray Png(const RgbaImage& image, PngColour colour, int bitDepth) {
  static constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ByteArray out(kSignature.begin(), kSignature.end());
  const std::map<PngColour, std::uint8_t> kColourType = {{PngColour::kGrey, 0},     {PngColour::kGreyAlpha, 4},
                                                          {PngColour::kRgb, 2},      {PngColour::kRgba, 6},
                                                          {PngColour::kPalette, 3}};
  ByteArray header;
  PutBe32(header, static_cast<std::uint32_t>(image.width));
  PutBe32(header, static_cast<std::uint32_t>(image.height));
  // A palette file has one index byte per pixel, so its depth stays 8 whatever was asked.
  header.insert(header.end(), {static_cast<std::uint8_t>(colour == PngColour::kPalette ? 8 : bitDepth),
                               kColourType.at(colour), 0, 0, 0});
  PutChunk(out, "IHDR", header);

  std::map<std::uint32_t, std::uint8_t> paletteIndex;
  if (colour == PngColour::kPalette) {
    ByteArray plte, trns;
    for (std::size_t i = 0; i < image.PixelCount(); ++i) {
      const std::uint8_t* p = image.rgba.data() + 4 * i;
      const std::uint32_t key = LoadLe32(p);
      // The size is taken before the insertion, so a new colour's index is its place in PLTE and
      // tRNS. The key includes alpha: one colour with two alphas takes two entries. Indices are
      // single bytes, hence the limit of 256.
      if (paletteIndex.emplace(key, static_cast<std::uint8_t>(paletteIndex.size())).second) {
        plte.insert(plte.end(), {p[0], p[1], p[2]});
        trns.push_back(p[3]);
      }
    }
    PutChunk(out, "PLTE", plte);
    PutChunk(out, "tRNS", trns);
  }

  ByteArray raw;
  for (std::int32_t y = 0; y < image.height; ++y) {
    // Each row starts with its own filter byte, so a 3 by 2 RGB picture at depth 8 gives 2 * (1 +
    // 9) = 20 bytes.
    raw.push_back(0);  // filter: none
    for (std::int32_t x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.Pixel(x, y);
      switch (colour) {
        case PngColour::kGrey:
          PutSample(raw, p[0], bitDepth);
          break;
        case PngColour::kGreyAlpha:
          PutSample(raw, p[0], bitDepth);
          PutSample(raw, p[3], bitDepth);
          break;
        case PngColour::kRgb:
        case PngColour::kRgba:
          for (int c = 0; c < (colour == PngColour::kRgb ? 3 : 4); ++c) PutSample(raw, p[c], bitDepth);
          break;
        case PngColour::kPalette:
          raw.push_back(paletteIndex.at(LoadLe32(p)));
          break;
      }
    }
  }
  PutChunk(out, "IDAT", StoredZlib(raw));
  PutChunk(out, "IEND", {});
  return out;
}

// ---- TGA ---------------------------------------------------------------------

ByteArray Tga(const RgbaImage& image, bool alpha, bool runLength, bool topOrigin) {
  ByteArray out;
  LeWriter writer(out);
  writer.PutU8(0);                         // no image id
  writer.PutU8(0);                         // no colour map
  writer.PutU8(runLength ? 10 : 2);        // true colour
  writer.PutZeros(5);                      // colour map: first entry, length, entry size
  writer.PutU16(0);                        // x origin
  writer.PutU16(0);                        // y origin
  writer.PutU16(static_cast<std::uint16_t>(image.width));
  writer.PutU16(static_cast<std::uint16_t>(image.height));
  writer.PutU8(alpha ? 32 : 24);
  // The low four bits give the number of alpha bits, and 0x20 says that the first row stored is
  // the top one.
  writer.PutU8(static_cast<std::uint8_t>((alpha ? 8 : 0) | (topOrigin ? 0x20 : 0)));
  const int bytes = alpha ? 4 : 3;
  for (std::int32_t row = 0; row < image.height; ++row) {
    const std::int32_t y = topOrigin ? row : image.height - 1 - row;
    std::int32_t x = 0;
    while (x < image.width) {
      // Runs of equal pixels (at most 128, inside one row) when encoding.
      std::int32_t run = 1;
      // The width is tested before the next pixel is read. Only the stored channels are compared,
      // so without alpha, pixels that differ in alpha alone still join a run.
      while (runLength && x + run < image.width && run < 128 &&
             std::equal(image.Pixel(x, y), image.Pixel(x, y) + bytes, image.Pixel(x + run, y))) {
        ++run;
      }
      // A run of 5 becomes 0x84 and one pixel; a lone pixel becomes a raw packet of one, with
      // header 0.
      if (runLength) writer.PutU8(static_cast<std::uint8_t>(run > 1 ? 0x80 | (run - 1) : 0));
      const std::uint8_t* p = image.Pixel(x, y);
      writer.PutBytes(ByteArray{p[2], p[1], p[0]});
      if (alpha) writer.PutU8(p[3]);
      x += runLength ? run : 1;
    }
  }
  return out;
}

// ---- BMP ---------------------------------------------------------------------

ByteArray Bmp(const RgbaImage& image, bool alpha) {
  const std::uint32_t bytes = alpha ? 4 : 3;
  // BMP rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and are
  // stored in 16.
  const std::uint32_t stride = (image.width * bytes + 3) / 4 * 4;
  // With alpha a version 4 header (108 bytes), whose masks name the channels.
  const std::uint32_t headerSize = alpha ? 108 : 40;
  const std::uint32_t offset = 14 + headerSize;
  ByteArray out;
  LeWriter writer(out);
  writer.PutU8('B');
  writer.PutU8('M');
  writer.PutU32(offset + stride * static_cast<std::uint32_t>(image.height));
  writer.PutU32(0);
  writer.PutU32(offset);
  writer.PutU32(headerSize);
  writer.PutI32(image.width);
  writer.PutI32(image.height);  // rows from the bottom
  writer.PutU16(1);
  writer.PutU16(static_cast<std::uint16_t>(bytes * 8));
  writer.PutU32(alpha ? 3 : 0);  // BI_BITFIELDS for the masks below
  writer.PutU32(stride * static_cast<std::uint32_t>(image.height));
  writer.PutZeros(16);
  if (alpha) {
    // The masks apply to a little-endian 32-bit pixel, so they match the blue, green, red, alpha
    // byte order written below.
    writer.PutU32(0x00FF0000);
    writer.PutU32(0x0000FF00);
    writer.PutU32(0x000000FF);
    writer.PutU32(0xFF000000);
    writer.PutU32(0x73524742);  // colour space "sRGB"
    // 60 header bytes are already written: 40 common ones, 16 of masks and 4 of colour space.
    writer.PutZeros(108 - 60);   // end points and gamma, unused for sRGB
  }
  for (std::int32_t row = image.height - 1; row >= 0; --row) {
    for (std::int32_t x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.Pixel(x, row);
      writer.PutBytes(ByteArray{p[2], p[1], p[0]});
      if (alpha) writer.PutU8(p[3]);
    }
    writer.PutZeros(stride - static_cast<std::uint32_t>(image.width) * bytes);
  }
  return out;
}

// ---- JPEG --------------------------------------------------------------------

namespace {
// stb hands over the file in pieces, so each call must add to the end of the array.
void Append(void* context, void* data, int size) {
  auto* out = static_cast<ByteArray*>(context);
  out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}
}  // namespace

ByteArray Jpeg(const RgbaImage& image, int quality) {
  ByteArray out;
  stbi_write_jpg_to_func(Append, &out, image.width, image.height, 4, image.rgba.data(), quality);
  return out;
}

// ---- Pictures ----------------------------------------------------------------

RgbaImage TestPicture(std::int32_t width, std::int32_t height, AlphaCase alpha, bool grey) {
  RgbaImage image(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      // The ramp reaches both 0 and 255: a width of 5 gives 0, 63, 127, 191, 255. A width of 1
      // would divide by zero, so it gets 0.
      const int u = width > 1 ? x * 255 / (width - 1) : 0;
      const int v = height > 1 ? y * 255 / (height - 1) : 0;
      p[0] = static_cast<std::uint8_t>(u);
      p[1] = static_cast<std::uint8_t>(grey ? u : v);
      p[2] = static_cast<std::uint8_t>(grey ? u : (255 - u + v) / 2);
      switch (alpha) {
        case AlphaCase::kOpaque:
          p[3] = 255;
          break;
        case AlphaCase::kCutOut:
          // A checkerboard of 4 by 4 squares, opaque at the top left.
          p[3] = (x / 4 + y / 4) % 2 == 0 ? 255 : 0;
          break;
        case AlphaCase::kSoft:
          // Falls from 255 in the top row to 64 in the bottom one.
          p[3] = static_cast<std::uint8_t>(255 - v * 3 / 4);
          break;
      }
    }
  }
  return image;
}

RgbaImage FewColours(std::int32_t width, std::int32_t height, int colours) {
  RgbaImage image(width, height);
  for (std::size_t i = 0; i < image.PixelCount(); ++i) {
    // The count must be above zero, and the picture needs at least that many pixels to show them
    // all.
    const int c = static_cast<int>(i % static_cast<std::size_t>(colours));
    std::uint8_t* p = image.rgba.data() + 4 * i;
    p[0] = static_cast<std::uint8_t>((c * 37) & 0xFF);
    // Red alone tells 256 colours apart, because 37 is odd, and then repeats. The step of 64 in
    // green separates the next blocks of 256: colour 1 is (37, 11, 105) and colour 257 is (37, 75,
    // 105). After four blocks green wraps too, hence the limit of 1024.
    p[1] = static_cast<std::uint8_t>((c * 11 + (c >> 8) * 64) & 0xFF);
    p[2] = static_cast<std::uint8_t>((c * 5 + 100) & 0xFF);
    p[3] = 255;
  }
  return image;
}

}  // namespace quillet::test_support
