// Writes seed inputs for the picture and DDS import fuzz targets: PNG, TGA,
// BMP and JPEG files of small pictures and DDS files of every format, all
// made here.
// Usage: fuzz_image_seeds CORPUS_ROOT
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "pack/pack_codes.h"
#include "pack/tpk_texture.h"
#include "test_image_files.h"
#include "texture/dds_export.h"
#include "texture/dds_format.h"
#include "texture/texture_conversion.h"

namespace {

namespace fs = std::filesystem;
namespace test_support = quillet::test_support;

void Write(const fs::path& path, const quillet::ByteArray& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
}

void WritePictures(const fs::path& folder) {
  fs::create_directories(folder);
  const quillet::RgbaImage soft = test_support::TestPicture(7, 5, test_support::AlphaCase::kSoft);
  const quillet::RgbaImage cut = test_support::TestPicture(9, 4, test_support::AlphaCase::kCutOut);
  Write(folder / "rgba.png", test_support::Png(soft, test_support::PngColour::kRgba));
  Write(folder / "rgb16.png", test_support::Png(soft, test_support::PngColour::kRgb, 16));
  Write(folder / "grey-alpha.png", test_support::Png(soft, test_support::PngColour::kGreyAlpha));
  Write(folder / "palette.png", test_support::Png(cut, test_support::PngColour::kPalette));
  Write(folder / "plain.tga", test_support::Tga(soft, true, false, false));
  Write(folder / "rle.tga", test_support::Tga(cut, true, true, true));
  Write(folder / "24.bmp", test_support::Bmp(soft, false));
  Write(folder / "32.bmp", test_support::Bmp(cut, true));
  Write(folder / "photo.jpg",
        test_support::Jpeg(test_support::TestPicture(16, 16, test_support::AlphaCase::kOpaque), 80));
}

// DDS files of every format, each behind the two bytes that choose a texture
// of the same format (the first of each pair) or of another (the second).
void WriteDdsFiles(const fs::path& folder) {
  fs::create_directories(folder);
  const std::int32_t formats[] = {quillet::codes::kFormatDxt1, quillet::codes::kFormatDxt2,
                                  quillet::codes::kFormatDxt3, quillet::codes::kFormatDxt4,
                                  quillet::codes::kFormatDxt5, quillet::codes::kFormatA8R8G8B8,
                                  quillet::codes::kFormatX8R8G8B8, quillet::codes::kFormatP8};
  const quillet::RgbaImage picture = test_support::TestPicture(9, 9, test_support::AlphaCase::kSoft);
  for (std::uint8_t f = 0; f < 8; ++f) {
    quillet::CTpkTexture texture;
    texture.FmtFormat = formats[f];
    texture.TexWidth = 9;
    texture.TexHeight = 9;
    texture.TexPaletteLength = formats[f] == quillet::codes::kFormatP8 ? 1024 : 0;
    texture.TexLength = static_cast<std::int32_t>(
        quillet::codes::ChainBytes(*quillet::codes::FindPixelFormat(formats[f]), 9, 9, 3));
    texture.DataIsDecompressed = true;
    const auto converted = quillet::ConvertImage(picture, quillet::TargetOf(texture), {true});
    texture.SetData(converted->data, true);
    if (!converted->palette.empty()) texture.SetPalette(converted->palette);
    quillet::ByteArray dds = quillet::MakeDds(texture).bytes;
    // The seeds' textures are 9 x 9 (size byte 0x22) and of this format or the next.
    for (const std::uint8_t choice : {f, static_cast<std::uint8_t>((f + 1) % 8)}) {
      quillet::ByteArray seed = {choice, 0x22};
      seed.insert(seed.end(), dds.begin(), dds.end());
      Write(folder / ("format" + std::to_string(f) + "-into" + std::to_string(choice) + ".bin"), seed);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const fs::path root = argv[1];
  WritePictures(root / "fuzz_image_reader");
  WriteDdsFiles(root / "fuzz_dds_import");
  return 0;
}
