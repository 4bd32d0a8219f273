#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "pack/pack_codes.h"

// What the preview device knows about formats: the codes it is given, how
// many bytes a level of each format takes, and the depth formats in the order
// in which a device is asked for them.
namespace quillet::preview {

using D3DFormat = std::int32_t;

inline constexpr D3DFormat kFormatNone = 0;
inline constexpr D3DFormat kFormatA8R8G8B8 = codes::kFormatA8R8G8B8;
inline constexpr D3DFormat kFormatX8R8G8B8 = codes::kFormatX8R8G8B8;
inline constexpr D3DFormat kFormatD16Lockable = 70;
inline constexpr D3DFormat kFormatD32 = 71;
inline constexpr D3DFormat kFormatD24S8 = 75;
inline constexpr D3DFormat kFormatD24X8 = 77;
inline constexpr D3DFormat kFormatD24X4S4 = 79;
inline constexpr D3DFormat kFormatD16 = 80;

// Device types.
inline constexpr std::int32_t kDeviceHardware = 1;
inline constexpr std::int32_t kDeviceReference = 2;

// What a format is asked for, and on what kind of resource.
inline constexpr std::int32_t kUsageNone = 0;
inline constexpr std::int32_t kUsageDepthStencil = 2;
inline constexpr std::int32_t kResourceSurface = 1;
inline constexpr std::int32_t kResourceTexture = 3;

// The depth formats in the order a device is asked for them: 16-bit first,
// 32-bit last.
inline constexpr std::array<D3DFormat, 6> kDepthCandidates = {
    kFormatD16, kFormatD16Lockable, kFormatD24S8, kFormatD24X4S4, kFormatD24X8, kFormatD32};

// How the bytes of a colour format turn into pixels.
enum class TexelLayout {
  kNone,         // a depth format
  kBgra,         // 4 bytes a pixel: blue, green, red, alpha
  kBgrx,         // 4 bytes a pixel: blue, green, red, an unused byte
  kDxt1,         // 8-byte blocks of 4 x 4 pixels, 1-bit alpha
  kDxt3,         // 16-byte blocks, explicit 4-bit alpha
  kDxt5,         // 16-byte blocks, interpolated alpha
  kDxt3Premult,  // DXT3 blocks holding colours multiplied by their alpha
  kDxt5Premult,  // DXT5 blocks holding colours multiplied by their alpha
};

enum class FormatUse { kTexture, kRenderTarget, kDepth };

struct SurfaceFormatInfo {
  D3DFormat code;
  // 1 for formats of single pixels, 4 for DXT blocks, and the bytes of one
  // pixel or block; as the pack's format table gives them for its formats.
  int blockSide;
  int blockBytes;
  TexelLayout layout;
  bool texture;       // may be a texture
  bool renderTarget;  // may be a back buffer (the display formats)
  bool depth;         // is a depth format
};

// How the preview reads the bytes of a pack's format.
constexpr TexelLayout TexelLayoutOf(const codes::PixelFormatInfo& format) {
  switch (format.layout) {
    case codes::PixelLayout::kBgra:
      return TexelLayout::kBgra;
    case codes::PixelLayout::kBgrx:
      return TexelLayout::kBgrx;
    case codes::PixelLayout::kDxt1:
      return TexelLayout::kDxt1;
    case codes::PixelLayout::kDxt3:
      return format.premultiplied ? TexelLayout::kDxt3Premult : TexelLayout::kDxt3;
    case codes::PixelLayout::kDxt5:
      return format.premultiplied ? TexelLayout::kDxt5Premult : TexelLayout::kDxt5;
    case codes::PixelLayout::kIndexed:
      break;  // converted to A8R8G8B8 before the device sees it
  }
  return TexelLayout::kNone;
}

// A format that a pack's texture may have, with its block and layout from the
// pack's table.
constexpr SurfaceFormatInfo PackFormat(D3DFormat code, bool renderTarget = false) {
  const codes::PixelFormatInfo& format = *codes::FindPixelFormat(code);
  return {code, format.blockSide, format.blockBytes, TexelLayoutOf(format), true, renderTarget, false};
}

inline constexpr std::array<SurfaceFormatInfo, 13> kSurfaceFormats = {{
    PackFormat(kFormatA8R8G8B8),
    PackFormat(kFormatX8R8G8B8, true),
    PackFormat(codes::kFormatDxt1),
    PackFormat(codes::kFormatDxt2),
    PackFormat(codes::kFormatDxt3),
    PackFormat(codes::kFormatDxt4),
    PackFormat(codes::kFormatDxt5),
    {kFormatD16, 1, 2, TexelLayout::kNone, false, false, true},
    {kFormatD16Lockable, 1, 2, TexelLayout::kNone, false, false, true},
    {kFormatD24S8, 1, 4, TexelLayout::kNone, false, false, true},
    {kFormatD24X4S4, 1, 4, TexelLayout::kNone, false, false, true},
    {kFormatD24X8, 1, 4, TexelLayout::kNone, false, false, true},
    {kFormatD32, 1, 4, TexelLayout::kNone, false, false, true},
}};

constexpr const SurfaceFormatInfo* FindSurfaceFormat(D3DFormat code) {
  for (const SurfaceFormatInfo& info : kSurfaceFormats) {
    if (info.code == code) return &info;
  }
  return nullptr;
}

constexpr bool FormatAllows(const SurfaceFormatInfo& info, FormatUse use) {
  switch (use) {
    case FormatUse::kTexture:
      return info.texture;
    case FormatUse::kRenderTarget:
      return info.renderTarget;
    case FormatUse::kDepth:
      return info.depth;
  }
  return false;
}

// The side of mipmap level `level` of a side of `side` pixels: halved per
// level and at least 1.
constexpr int LevelSide(int side, int level) { return static_cast<int>(codes::LevelSide(side, level)); }

// The number of levels of a full chain down to 1 x 1.
constexpr int FullChainLevels(int width, int height) {
  int levels = 1;
  while (width > 1 || height > 1) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    ++levels;
  }
  return levels;
}

// The bytes of a level of `width` x `height` pixels: whole blocks for DXT.
constexpr std::int64_t LevelBytes(const SurfaceFormatInfo& info, int width, int height) {
  return codes::LevelBytes(info.blockSide, info.blockBytes, width, height);
}

static_assert(FullChainLevels(256, 128) == 9 && FullChainLevels(1, 1) == 1);
static_assert(LevelBytes(kSurfaceFormats[2], 2, 1) == 8 && LevelBytes(kSurfaceFormats[6], 8, 8) == 64);

}  // namespace quillet::preview
