#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

// What the pack format's numbers mean: platform codes, pixel format codes,
// chunk identifiers and the sizes of the fixed records. Everything that reads,
// writes or shows a pack takes these facts from here.
namespace quillet::codes {

// ---- Platforms -------------------------------------------------------------

inline constexpr std::int32_t kPlatformXbox = 3;
inline constexpr std::int32_t kPlatformPcU = 4;
inline constexpr std::int32_t kPlatformPcU2 = 5;

struct PlatformInfo {
  std::int32_t code;
  std::string_view label;       // as the status bar shows it
  std::size_t identifierWidth;  // text fields of the pack info chunk
  std::size_t filePathWidth;
  std::size_t compressedEntryLength;
  bool hasDecompLength;  // compressed-info entries carry the decoded length
};

inline constexpr std::array<PlatformInfo, 3> kPlatforms = {{
    {kPlatformXbox, "XBOX (NFSU)", 32, 60, 20, false},
    {kPlatformPcU, "PC (NFSU)", 28, 64, 20, false},
    {kPlatformPcU2, "PC (NFS U2/MW)", 28, 64, 24, true},
}};

// The facts of a platform, or null for a code that no pack may carry.
constexpr const PlatformInfo* FindPlatform(std::int32_t code) {
  for (const PlatformInfo& info : kPlatforms) {
    if (info.code == code) return &info;
  }
  return nullptr;
}

// Whether the compressed-info entries of a pack of `platform` carry the
// decoded length; false for a code that no pack may carry.
constexpr bool HasDecompLength(std::int32_t platform) {
  const PlatformInfo* info = FindPlatform(platform);
  return info != nullptr && info->hasDecompLength;
}

// ---- Pixel formats ---------------------------------------------------------

// Four-character codes are stored as little-endian 32-bit values, so the
// letters lie in file order D, X, T, digit.
constexpr std::int32_t FourCc(char a, char b, char c, char d) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint8_t>(a)) |
                                   (static_cast<std::uint32_t>(static_cast<std::uint8_t>(b)) << 8) |
                                   (static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 16) |
                                   (static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24));
}

inline constexpr std::int32_t kFormatA8R8G8B8 = 21;
inline constexpr std::int32_t kFormatX8R8G8B8 = 22;
inline constexpr std::int32_t kFormatP8 = 41;
inline constexpr std::int32_t kFormatDxt1 = FourCc('D', 'X', 'T', '1');
inline constexpr std::int32_t kFormatDxt2 = FourCc('D', 'X', 'T', '2');
inline constexpr std::int32_t kFormatDxt3 = FourCc('D', 'X', 'T', '3');
inline constexpr std::int32_t kFormatDxt4 = FourCc('D', 'X', 'T', '4');
inline constexpr std::int32_t kFormatDxt5 = FourCc('D', 'X', 'T', '5');

// How a format's bytes hold its pixels.
enum class PixelLayout {
  kBgra,     // 4 bytes a pixel: blue, green, red, alpha
  kBgrx,     // 4 bytes a pixel: blue, green, red, a byte not used (opaque)
  kIndexed,  // 1 byte a pixel: an entry of the palette
  kDxt1,     // 8-byte blocks of 4 x 4 pixels: colour, opaque or with 1-bit alpha
  kDxt3,     // 16-byte blocks: 4-bit alpha, then colour
  kDxt5,     // 16-byte blocks: interpolated alpha, then colour
};

constexpr bool IsDxt(PixelLayout layout) {
  return layout == PixelLayout::kDxt1 || layout == PixelLayout::kDxt3 || layout == PixelLayout::kDxt5;
}

// The pixel format of a DDS file for a format that has no four-character
// code: bits per pixel and the masks of red, green, blue and alpha.
struct DdsBitMasks {
  std::uint32_t bitCount = 0;
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;
};

struct PixelFormatInfo {
  std::int32_t code;
  std::string_view name;  // as the texture list shows it
  int blockSide;          // 4 for the 4 x 4 blocks of DXT formats, 1 for single pixels
  int blockBytes;         // bytes of one block or of one pixel
  PixelLayout layout;
  bool premultiplied;  // DXT2 and DXT4: the colours are stored multiplied by their alpha
  DdsBitMasks dds;     // DXT formats are named in a DDS file by their code instead
  int bmpBitCount;     // bits per pixel of the format's BMP form; 0 where it has none
};

inline constexpr DdsBitMasks kDdsBgra{32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
inline constexpr DdsBitMasks kDdsBgrx{32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0};
inline constexpr DdsBitMasks kDdsIndexed{8, 0, 0, 0, 0};

// In the order in which the texture list tests them.
inline constexpr std::array<PixelFormatInfo, 8> kPixelFormats = {{
    {kFormatX8R8G8B8, "X8R8G8B8", 1, 4, PixelLayout::kBgrx, false, kDdsBgrx, 0},
    {kFormatA8R8G8B8, "A8R8G8B8", 1, 4, PixelLayout::kBgra, false, kDdsBgra, 32},
    {kFormatDxt1, "DXT1", 4, 8, PixelLayout::kDxt1, false, {}, 0},
    {kFormatDxt2, "DXT2", 4, 16, PixelLayout::kDxt3, true, {}, 0},
    {kFormatDxt3, "DXT3", 4, 16, PixelLayout::kDxt3, false, {}, 0},
    {kFormatDxt4, "DXT4", 4, 16, PixelLayout::kDxt5, true, {}, 0},
    {kFormatDxt5, "DXT5", 4, 16, PixelLayout::kDxt5, false, {}, 0},
    {kFormatP8, "P8", 1, 1, PixelLayout::kIndexed, false, kDdsIndexed, 8},
}};

inline constexpr std::string_view kDxt1AlphaName = "DXT1 (A)";
inline constexpr std::string_view kUnknownFormatName = "Unknown";
// `FmtAlphaChannel` value of a DXT1 texture that uses alpha.
inline constexpr std::int32_t kAlphaChannelUsed = 1;

constexpr const PixelFormatInfo* FindPixelFormat(std::int32_t code) {
  for (const PixelFormatInfo& info : kPixelFormats) {
    if (info.code == code) return &info;
  }
  return nullptr;
}

// ---- Mipmap levels ---------------------------------------------------------

// The side of mipmap level `level` of a side of `side` pixels: halved per
// level and at least 1 (shifts of 63 bits or more leave nothing of a side, or
// only its sign).
constexpr std::int64_t LevelSide(std::int64_t side, std::int32_t level) {
  return std::max<std::int64_t>(1, level < 63 ? side >> level : 0);
}

// Bytes of one level of `width` x `height` pixels: whole 4 x 4 blocks for DXT
// formats.
constexpr std::int64_t LevelBytes(int blockSide, int blockBytes, std::int64_t width, std::int64_t height) {
  const std::int64_t across = (width + blockSide - 1) / blockSide;
  const std::int64_t down = (height + blockSide - 1) / blockSide;
  return across * down * blockBytes;
}
constexpr std::int64_t LevelBytes(const PixelFormatInfo& format, std::int64_t width, std::int64_t height) {
  return LevelBytes(format.blockSide, format.blockBytes, width, height);
}

// Bytes of a chain of `levels` mipmap levels from `width` x `height` down.
constexpr std::int64_t ChainBytes(const PixelFormatInfo& format, std::int64_t width, std::int64_t height,
                                  std::int32_t levels) {
  std::int64_t total = 0;
  for (std::int32_t level = 0; level < levels; ++level) {
    total += LevelBytes(format, LevelSide(width, level), LevelSide(height, level));
  }
  return total;
}

static_assert(LevelBytes(*FindPixelFormat(kFormatDxt1), 2, 1) == 8);
static_assert(ChainBytes(*FindPixelFormat(kFormatDxt5), 8, 8, 4) == 64 + 16 + 16 + 16);
static_assert(ChainBytes(*FindPixelFormat(kFormatP8), 4, 2, 3) == 8 + 2 + 1);

// Xbox format records carry their own codes; the pack's pixel format follows
// from them, and any code not listed gives 0.
struct XboxFormatInfo {
  std::int32_t xboxCode;
  std::int32_t format;
};

inline constexpr std::array<XboxFormatInfo, 3> kXboxFormats = {{
    {11, kFormatP8},
    {12, kFormatDxt1},
    {14, kFormatDxt3},
}};

constexpr std::int32_t FormatFromXbox(std::int32_t xboxCode) {
  for (const XboxFormatInfo& info : kXboxFormats) {
    if (info.xboxCode == xboxCode) return info.format;
  }
  return 0;
}

// ---- Chunks ----------------------------------------------------------------

// Identifiers as 32-bit patterns; a set top bit marks a container.
inline constexpr std::uint32_t kContainerBit = 0x80000000u;
inline constexpr std::uint32_t kRootChunk = 0xB3300000u;
inline constexpr std::uint32_t kInfoContainer = 0xB3310000u;
inline constexpr std::uint32_t kDataContainer = 0xB3320000u;
inline constexpr std::uint32_t kPackInfoChunk = 0x33310001u;
inline constexpr std::uint32_t kHashListChunk = 0x33310002u;
inline constexpr std::uint32_t kCompressedInfoChunk = 0x33310003u;
inline constexpr std::uint32_t kTextureHeaderChunk = 0x33310004u;
inline constexpr std::uint32_t kFormatRecordChunk = 0x33310005u;
// The link chunk on PC platforms, the texture data chunk on the Xbox.
inline constexpr std::uint32_t kLinkChunk = 0x33320001u;
inline constexpr std::uint32_t kTextureDataChunk = 0x33320002u;
inline constexpr std::uint32_t kPaddingChunk = 0;

constexpr bool IsContainer(std::uint32_t id) { return (id & kContainerBit) != 0; }

// ---- Record sizes ----------------------------------------------------------

// Offsets and lengths in a pack are signed 32-bit values: no pack is larger.
inline constexpr std::int64_t kLargestPackFile = std::numeric_limits<std::int32_t>::max();

inline constexpr std::int64_t kChunkHeaderLength = 8;
inline constexpr std::int64_t kPackInfoLength = 124;
inline constexpr std::int64_t kPackInfoHashOffset = 96;
inline constexpr std::int64_t kHashListEntryLength = 8;
inline constexpr std::int64_t kTextureHeaderLength = 124;
inline constexpr std::int64_t kTextureNameWidth = 24;
inline constexpr std::int64_t kTextureHeaderTailLength = 20;
inline constexpr std::int64_t kPcFormatRecordLength = 32;
inline constexpr std::int64_t kXboxFormatTailLength = 44;
inline constexpr std::int64_t kLinkInfoLength = 24;
// The texture data chunk opens with this many bytes before its data area.
inline constexpr std::int64_t kDataFillLength = 120;
inline constexpr std::uint8_t kDataFillByte = 0x11;
// The header copy that ends a decoded block: a texture header record and a PC
// format record.
inline constexpr std::int64_t kAffixLength = kTextureHeaderLength + kPcFormatRecordLength;
// The compressed-info entry field that the writer always fills with this.
inline constexpr std::int32_t kCompressedUnk1Written = 256;
// The chunk that closes a file whose source held bytes after its root chunk.
inline constexpr std::int64_t kClosingChunkLength = 4096;

}  // namespace quillet::codes
