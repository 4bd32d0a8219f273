// make-demo-pack: writes the demo packs into a folder, made by the fixture
// builder with pictures a person recognises: the program's name, format
// names, checkerboards, gradients and palette rings.
//
//   make-demo-pack DIR
//
// DIR/demo.bin        PC (NFS U2/MW), compressed (LZ blocks): every format
// DIR/demo_pc_u.bin   PC (NFSU), plain texture data
// DIR/demo_xbox.bin   XBOX (NFSU), compressed: P8, DXT1 and DXT3
// DIR/demo.bun        a chunk file: two PC (NFS U2/MW) packs, FRONTEND (plain,
//                     the format names) and GLOBAL (compressed, every format),
//                     among chunks of other kinds
// DIR/demo.lzc        the same file compressed whole as one LZ block
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "bundle_builder.h"
#include "common/file_io.h"
#include "demo_pictures.h"
#include "pack/codec_glue.h"
#include "pack_builder.h"

namespace quillet::tools {
namespace {

using test_support::PixelFormat;
using test_support::Rgba;
using test_support::TextureLayout;

// Words are cream on navy and checkers gold on blue. kClear, the only one with alpha 0, takes the
// place of blue in a DXT1 checker with alpha.
constexpr Rgba kNavy{20, 32, 96, 255};
constexpr Rgba kCream{250, 240, 210, 255};
constexpr Rgba kGold{240, 180, 40, 255};
constexpr Rgba kBlue{30, 60, 200, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// A made-up 32-bit hash of the name, so that every texture has its own.
std::uint32_t NameHash(const std::string& name) {
  // This is the 32-bit FNV-1a hash: each byte is xored in before the multiplication, and the
  // unsigned product wraps modulo 2^32. The cast keeps bytes from 128 up from being sign-extended
  // where char is signed.
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return hash;
}

enum class Look { kText, kChecker, kGradient, kRings };

// The order of the fields matters, as the lists below fill them by position; the defaults give mip
// levels and no alpha.
struct DemoTexture {
  std::string name;
  PixelFormat format;
  int width;
  int height;
  Look look;
  std::string words = {};  // for kText
  bool mipmaps = true;
  bool dxt1Alpha = false;
};

// Builds one texture in two steps: MakeTexture fills in the whole layout, then the picture chosen
// by `look` is drawn at the same size and encoded over the pixels. Format, size and mipmaps must
// be the same in both steps, or the header values would no longer describe the pixels.
TextureLayout MakeDemoTexture(const DemoTexture& demo) {
  // The builder's texture gives the header values; the pixels are replaced.
  TextureLayout texture =
      test_support::MakeTexture(demo.name, NameHash(demo.name), demo.format, demo.width, demo.height,
                                demo.mipmaps, test_support::Pattern::kGradient);
  texture.dxt1Alpha = demo.dxt1Alpha;
  test_support::Picture picture;
  switch (demo.look) {
    case Look::kText:
      picture = TextPicture(demo.words, demo.width, demo.height, kCream, kNavy);
      break;
    case Look::kChecker:
      // The third argument is an eighth of the width, 8 for 64 and 4 for 32, and is raised to 2
      // for widths below 16.
      picture = test_support::Checkerboard(demo.width, demo.height, std::max(2, demo.width / 8), kGold,
                                           demo.dxt1Alpha ? kClear : kBlue);
      break;
    case Look::kGradient:
      picture = test_support::Gradient(demo.width, demo.height);
      break;
    case Look::kRings:
      // Leaves before the encoding below, which would otherwise replace the builder's pixels with
      // those of an empty picture. The rings come with P8, so the lists use this look only for
      // that format.
      return texture;  // a P8 texture of the builder already shows rings
  }
  // Indexes and palette are replaced together: ToIndexed numbers the entries in the order it meets
  // the colours, so the builder's own palette would not match. ToIndexed throws beyond 256
  // colours, so a P8 entry in the lists needs a picture with few of them.
  if (demo.format == PixelFormat::kP8) {
    const test_support::IndexedPicture indexed = ToIndexed(picture);
    texture.pixels = test_support::EncodeIndexed(indexed, demo.mipmaps);
    texture.palette = indexed.palette;
  } else {
    texture.pixels = test_support::EncodePicture(picture, demo.format, demo.mipmaps);
  }
  return texture;
}

std::vector<TextureLayout> MakeTextures(const std::vector<DemoTexture>& demos,
                                        test_support::BlockKind block) {
  std::vector<TextureLayout> textures;
  for (const DemoTexture& demo : demos) {
    textures.push_back(MakeDemoTexture(demo));
    textures.back().block = block;
  }
  return textures;
}

// Every PC format: its name as a word, and pictures.
std::vector<DemoTexture> PcTextures() {
  return {
      {"QUILLET_LOGO", PixelFormat::kDxt1, 256, 64, Look::kText, "Quillet"},
      {"DXT1_NAME", PixelFormat::kDxt1, 64, 32, Look::kText, "DXT1"},
      {"DXT1_CHECKER", PixelFormat::kDxt1, 64, 64, Look::kChecker},
      {"DXT1_ALPHA_CHECKER", PixelFormat::kDxt1, 64, 64, Look::kChecker, {}, true, true},
      {"DXT2_NAME", PixelFormat::kDxt2, 64, 32, Look::kText, "DXT2"},
      {"DXT2_GRADIENT", PixelFormat::kDxt2, 64, 64, Look::kGradient},
      {"DXT3_NAME", PixelFormat::kDxt3, 64, 32, Look::kText, "DXT3"},
      {"DXT3_CHECKER", PixelFormat::kDxt3, 128, 128, Look::kChecker},
      {"DXT4_NAME", PixelFormat::kDxt4, 64, 32, Look::kText, "DXT4"},
      {"DXT4_GRADIENT", PixelFormat::kDxt4, 64, 64, Look::kGradient},
      {"DXT5_NAME", PixelFormat::kDxt5, 64, 32, Look::kText, "DXT5"},
      {"DXT5_GRADIENT", PixelFormat::kDxt5, 128, 64, Look::kGradient},
      {"ARGB_NAME", PixelFormat::kA8R8G8B8, 64, 32, Look::kText, "ARGB"},
      {"ARGB_GRADIENT", PixelFormat::kA8R8G8B8, 64, 64, Look::kGradient},
      {"XRGB_NAME", PixelFormat::kX8R8G8B8, 64, 32, Look::kText, "XRGB"},
      {"XRGB_CHECKER", PixelFormat::kX8R8G8B8, 32, 32, Look::kChecker},
      {"P8_NAME", PixelFormat::kP8, 64, 32, Look::kText, "P8"},
      {"P8_RINGS", PixelFormat::kP8, 128, 128, Look::kRings},
      {"P8_CHECKER", PixelFormat::kP8, 32, 32, Look::kChecker},
  };
}

// The Xbox formats; P8 textures there are square.
std::vector<DemoTexture> XboxTextures() {
  return {
      {"QUILLET_LOGO", PixelFormat::kDxt1, 256, 64, Look::kText, "Quillet"},
      {"DXT1_CHECKER", PixelFormat::kDxt1, 64, 64, Look::kChecker},
      {"DXT3_NAME", PixelFormat::kDxt3, 64, 32, Look::kText, "DXT3"},
      {"DXT3_GRADIENT", PixelFormat::kDxt3, 64, 64, Look::kGradient},
      {"P8_NAME", PixelFormat::kP8, 64, 64, Look::kText, "P8"},
      {"P8_RINGS", PixelFormat::kP8, 64, 64, Look::kRings},
  };
}

test_support::PackLayout DemoLayout(std::int32_t platform, test_support::Storage storage,
                                    std::vector<TextureLayout> textures, const std::string& identifier) {
  test_support::PackLayout layout;
  layout.platform = platform;
  layout.storage = storage;
  layout.identifier = identifier;
  layout.filePath = "DEMO\\TEXTURES.BIN";
  layout.textures = std::move(textures);
  return layout;
}

void WriteDemoFile(const std::filesystem::path& path, ByteSpan bytes) {
  WriteOutputFile(path, bytes);
  std::printf("%s\n", DisplayPath(path).c_str());
}

void WritePack(const std::filesystem::path& path, std::int32_t platform, test_support::Storage storage,
               std::vector<TextureLayout> textures) {
  WriteDemoFile(path,
                test_support::PackBytes(DemoLayout(platform, storage, std::move(textures), "QuilletDemo")));
}

// The format names alone, plain; and every format, compressed; between and
// after them chunks of other kinds, as a game's bundle holds models and
// sounds, which Quillet keeps as they are.
ByteArray DemoBundle() {
  std::vector<DemoTexture> names;
  for (const DemoTexture& demo : PcTextures()) {
    if (demo.look == Look::kText) names.push_back(demo);
  }
  return test_support::BundleBuilder()
      .Leaf(0x00034110, 96)
      .Container(0x80034100, 3, 40)
      .Pack(DemoLayout(5, test_support::Storage::kPlain,
                       MakeTextures(names, test_support::BlockKind::kStored), "FRONTEND"))
      .Zeros(2048)
      .Leaf(0x00037220, 500)
      .Pack(DemoLayout(5, test_support::Storage::kCompressed,
                       MakeTextures(PcTextures(), test_support::BlockKind::kLz), "GLOBAL"))
      .Container(0x80034100, 2, 64)
      .Take();
}

}  // namespace
}  // namespace quillet::tools

int main(int argc, char** argv) {
  using namespace quillet;
  using namespace quillet::tools;
  if (argc != 2) {
    std::fprintf(stderr,
                 "Usage: make-demo-pack DIR\nWrites demo.bin, demo_pc_u.bin, demo_xbox.bin, demo.bun and "
                 "demo.lzc into DIR.\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    WritePack(folder / "demo.bin", 5, test_support::Storage::kCompressed,
              MakeTextures(PcTextures(), test_support::BlockKind::kLz));
    WritePack(folder / "demo_pc_u.bin", 4, test_support::Storage::kPlain,
              MakeTextures(PcTextures(), test_support::BlockKind::kStored));
    WritePack(folder / "demo_xbox.bin", 3, test_support::Storage::kCompressed,
              MakeTextures(XboxTextures(), test_support::BlockKind::kLz));
    const ByteArray bundle = DemoBundle();
    WriteDemoFile(folder / "demo.bun", bundle);
    WriteDemoFile(folder / "demo.lzc", CompressData(bundle, false));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make-demo-pack: %s\n", error.what());
    return 1;
  }
  return 0;
}
