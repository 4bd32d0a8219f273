#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <cstdint>
#include <memory>
#include <ostream>

#include "common/byte_array.h"
#include "pack/tpk_texture.h"
#include "preview/d3d_adapter.h"
#include "preview/d3d_root.h"
#include "preview/d3d_surface.h"

namespace quillet::test_support {

// Blue, green and red of one back buffer pixel. The back buffer is
// X8R8G8B8: in memory each pixel is blue, green, red and an unused byte.
struct Bgr {
  int b = 0, g = 0, r = 0;
  bool operator==(const Bgr&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const Bgr& bgr) {
  return out << "(b " << bgr.b << ", g " << bgr.g << ", r " << bgr.r << ")";
}
inline constexpr Bgr kGreen{0, 255, 0};

inline Bgr PixelAt(const preview::Surface& surface, int x, int y) {
  const std::uint8_t* pixel =
      surface.Bytes().data() + (static_cast<std::size_t>(y) * surface.Width() + x) * 4;
  return {pixel[0], pixel[1], pixel[2]};
}

// A window without border, so that its outer size is its client size.
inline std::unique_ptr<QWidget> FramelessWindow(int width, int height) {
  auto window = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
  window->resize(width, height);
  return window;
}

// A root whose device was made for `host`.
inline std::shared_ptr<preview::D3DRoot> MakeRoot(
    QWidget& host, std::shared_ptr<const preview::D3DAdapter> adapter = preview::SoftwareAdapter()) {
  std::shared_ptr<preview::D3DRoot> root = preview::D3DRoot::Create(std::move(adapter));
  root->InitDX(host, preview::kDeviceHardware);
  return root;
}

// A texture as the preview command hands it over: decoded pixel data.
inline CTpkTexture MakeTexture(int width, int height, std::int32_t format, ByteArray data,
                               ByteArray palette = {}) {
  CTpkTexture texture;
  texture.TexName = "test";
  texture.TexWidth = static_cast<std::int16_t>(width);
  texture.TexHeight = static_cast<std::int16_t>(height);
  texture.FmtFormat = format;
  texture.SetData(std::move(data), false);
  texture.SetPalette(std::move(palette));
  texture.DataIsDecompressed = true;
  return texture;
}

// Pixels of one colour: blue, green, red, alpha each.
inline ByteArray Pixels(int count, std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t a) {
  ByteArray bytes;
  for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), {b, g, r, a});
  return bytes;
}

}  // namespace quillet::test_support
