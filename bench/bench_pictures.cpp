/*
 * Produces test pictures in three ways: squares cut from photographs, drawings with alpha, and
 * icons read from a folder. Cut serves both the photograph squares and the star-shaped cut-out,
 * which falls back on a drawn ground when the photograph is too narrow. Pixels are four bytes:
 * red, green, blue and straight alpha. Image files that cannot be read or do not have the size
 * needed are left out, so a caller may get fewer pictures than it asked for.
 */
#include "bench_pictures.h"

#include <stb_easy_font.h>

#include <algorithm>
#include <cmath>

#include "common/file_io.h"
#include "texture/image_file.h"

namespace quillet::bench {
namespace {

// `side` must not exceed either dimension of `photo`, as nothing is checked here. From a 1024 x
// 1100 photograph, a side of 256 starts at left 384, top 422.
RgbaImage Cut(const RgbaImage& photo, std::int32_t side) {
  RgbaImage cut(side, side);
  const std::int32_t left = (photo.width - side) / 2;
  const std::int32_t top = (photo.height - side) / 2;
  for (std::int32_t y = 0; y < side; ++y) {
    std::copy_n(photo.Pixel(left, top + y), static_cast<std::size_t>(side) * 4, cut.Pixel(0, y));
  }
  return cut;
}

// A ground of soft colour bands, for pictures drawn without a photograph.
RgbaImage Ground(std::int32_t side) {
  RgbaImage image(side, side);
  for (std::int32_t y = 0; y < side; ++y) {
    for (std::int32_t x = 0; x < side; ++x) {
      std::uint8_t* p = image.Pixel(x, y);
      // 128 plus or minus 100 keeps the channels between 28 and 228, within a byte.
      p[0] = static_cast<std::uint8_t>(128 + 100 * std::sin(x * 0.02));
      p[1] = static_cast<std::uint8_t>(128 + 100 * std::sin(y * 0.03 + 1));
      p[2] = static_cast<std::uint8_t>(128 + 100 * std::sin((x + y) * 0.015 + 2));
      p[3] = 255;
    }
  }
  return image;
}

RgbaImage SoftShapes(std::int32_t side) {
  RgbaImage image(side, side);
  struct Shape {
    double x, y, radius;
    std::uint8_t r, g, b;
  };
  const Shape shapes[] = {
      {0.3, 0.3, 0.25, 230, 80, 40}, {0.65, 0.4, 0.2, 40, 160, 230}, {0.5, 0.72, 0.22, 120, 220, 90}};
  for (std::int32_t y = 0; y < side; ++y) {
    for (std::int32_t x = 0; x < side; ++x) {
      double alpha = 0, r = 0, g = 0, b = 0;
      for (const Shape& s : shapes) {
        const double d = std::hypot(x / double(side) - s.x, y / double(side) - s.y) / s.radius;
        // Opaque up to 0.2 of the radius, half covered at 0.7 and clear from 1.2 on, so a shape
        // reaches a little past its nominal radius.
        const double a = std::clamp(1.2 - d, 0.0, 1.0);  // a soft edge
        r = r * (1 - a) + s.r * a;
        g = g * (1 - a) + s.g * a;
        b = b * (1 - a) + s.b * a;
        alpha = alpha + a * (1 - alpha);
      }
      // r, g and b are premultiplied sums; the picture holds straight colour.
      std::uint8_t* p = image.Pixel(x, y);
      // The limit is about 1/255: fainter pixels turn black instead of being divided by nearly
      // zero.
      const double straight = alpha > 0.004 ? 1 / alpha : 0;
      p[0] = static_cast<std::uint8_t>(std::min(255.0, r * straight));
      p[1] = static_cast<std::uint8_t>(std::min(255.0, g * straight));
      p[2] = static_cast<std::uint8_t>(std::min(255.0, b * straight));
      p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
    }
  }
  return image;
}

// White text with a dark outline on a clear ground, drawn from stb's
// easy-font quads.
RgbaImage Text(std::int32_t side) {
  RgbaImage image(side, side);
  for (std::size_t i = 0; i < image.PixelCount(); ++i) image.rgba[4 * i + 2] = 64;  // clear blue ground
  static char buffer[200000];
  const char* lines[] = {"QUILLET 0123456789", "Texture packs", "ABCDEFGHIJKLMNOP", "qrstuvwxyz !?#%&"};
  const int scale = std::max(1, side / 128);
  for (int line = 0; line < 4; ++line) {
    const int quads = stb_easy_font_print(4, static_cast<float>(4 + line * 12),
                                          const_cast<char*>(lines[line]), nullptr, buffer, sizeof buffer);
    // A quad is four vertices of 16 bytes (x, y, z and a colour), thus 16 floats: v[0] and v[1]
    // are its top left corner, v[8] and v[9] the opposite one.
    const float* v = reinterpret_cast<const float*>(buffer);
    for (int q = 0; q < quads; ++q, v += 16) {
      const int x0 = static_cast<int>(v[0]) * scale, y0 = static_cast<int>(v[1]) * scale;
      const int x1 = static_cast<int>(v[8]) * scale, y1 = static_cast<int>(v[9]) * scale;
      // The loops go one pixel beyond the quad on every side, for the outline.
      for (int y = y0 - 1; y <= y1; ++y) {
        for (int x = x0 - 1; x <= x1; ++x) {
          if (x < 0 || y < 0 || x >= side || y >= side) continue;
          std::uint8_t* p = image.Pixel(x, y);
          const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
          if (inside) {
            p[0] = p[1] = p[2] = 255;
            p[3] = 255;
          } else if (p[3] == 0) {
            // Only clear pixels take the outline, so it does not cover the white of quads drawn
            // earlier; the white of a later quad does replace it.
            p[0] = p[1] = p[2] = 20;
            p[3] = 160;
          }
        }
      }
    }
  }
  return image;
}

RgbaImage CutOut(RgbaImage image) {
  const std::int32_t side = image.width;
  for (std::int32_t y = 0; y < side; ++y) {
    for (std::int32_t x = 0; x < side; ++x) {
      // A star-shaped outline with a hard edge.
      const double dx = x - side / 2.0, dy = y - side / 2.0;
      const double angle = std::atan2(dy, dx);
      // The radius swings between 0.18 and 0.42 of the side, five times around: about 92 to 215
      // pixels for a side of 512. Only alpha is written, so cleared pixels keep their colour.
      const double edge = side * (0.3 + 0.12 * std::cos(5 * angle));
      image.Pixel(x, y)[3] = std::hypot(dx, dy) < edge ? 255 : 0;
    }
  }
  return image;
}

}  // namespace

std::vector<NamedPicture> PhotoCuts(const std::filesystem::path& folder, int photos) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // An error in opening or reading the folder ends the loop, and the files found so far are used.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string extension = it->path().extension().string();
    if (extension == ".jpg" || extension == ".png" || extension == ".jpeg") files.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes every run pick the same photographs.
  std::sort(files.begin(), files.end());
  std::vector<NamedPicture> cuts;
  for (const auto& file : files) {
    // An accepted photograph adds three cuts, so skipped files do not use up the limit.
    if (static_cast<int>(cuts.size()) >= photos * 3) break;
    RgbaImage photo;
    try {
      photo = ReadImage(ReadImageFileBytes(file));
    } catch (const std::exception&) {
      continue;
    }
    // Smaller ones could not supply the 1024 cut.
    if (photo.width < 1024 || photo.height < 1024) continue;
    for (const std::int32_t side : {256, 512, 1024}) {
      cuts.push_back({file.stem().string() + "-" + std::to_string(side), Cut(photo, side), false});
    }
  }
  return cuts;
}

std::vector<NamedPicture> AlphaPictures(const RgbaImage& photo) {
  std::vector<NamedPicture> pictures;
  pictures.push_back({"soft-shapes-512", SoftShapes(512), true});
  pictures.push_back({"text-256", Text(256), true});
  pictures.push_back({"text-512", Text(512), true});
  const RgbaImage ground = photo.width >= 512 ? Cut(photo, 512) : Ground(512);
  pictures.push_back({"cut-out-512", CutOut(ground), true});
  return pictures;
}

std::vector<NamedPicture> IconPictures(const std::filesystem::path& folder) {
  std::vector<NamedPicture> icons;
  for (const char* name : {"places/folder-pictures", "devices/input-gaming", "devices/camera-web",
                           "mimetypes/x-office-drawing", "places/user-bookmarks"}) {
    const std::filesystem::path file = folder / (std::string(name) + ".png");
    try {
      RgbaImage icon = ReadImage(ReadImageFileBytes(file));
      if (icon.width == 512 && icon.height == 512)
        icons.push_back({"icon-" + file.stem().string(), icon, true});
    } catch (const std::exception&) {
      // Not there: the comparison goes on without it.
    }
  }
  return icons;
}

}  // namespace quillet::bench
