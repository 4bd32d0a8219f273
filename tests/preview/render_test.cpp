// Frames drawn into the back buffer: each format decoded and blended over
// green. The back buffer is X8R8G8B8, so each of its pixels reads blue,
// green, red in memory (PixelAt); texture colours below are given the same
// way.
#include <gtest/gtest.h>

#include <vector>

#include "pack/pack_codes.h"
#include "preview/d3d_render_2d.h"
#include "preview/d3d_texture.h"
#include "preview_test_util.h"

namespace quillet::preview {
namespace {

using test_support::Bgr;
using test_support::FramelessWindow;
using test_support::kGreen;
using test_support::MakeRoot;
using test_support::PixelAt;
using test_support::Pixels;

// 5:6:5 colours as DXT blocks hold them, and what they decode to.
constexpr std::uint16_t kBlue565 = 0x001F;    // (b 255, g 0, r 0)
constexpr std::uint16_t kRed565 = 0xF800;     // (b 0, g 0, r 255)
constexpr std::uint16_t kDimRed565 = 0x7800;  // red 15 of 31: r 123

void Put16(ByteArray& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// A DXT1 colour block: 2-bit indexes, row by row, the first pixel in the
// lowest bits. With c0 <= c1 index 3 is transparent black.
ByteArray Dxt1Block(std::uint16_t c0, std::uint16_t c1, const std::array<std::uint8_t, 4>& rowIndexes) {
  ByteArray block;
  Put16(block, c0);
  Put16(block, c1);
  for (const std::uint8_t row : rowIndexes) block.push_back(row);
  return block;
}

// A DXT3 block: 4-bit alpha for every pixel, then a colour block.
ByteArray Dxt3Block(std::uint8_t alpha4, std::uint16_t colour) {
  const auto nibbles = static_cast<std::uint8_t>(alpha4 | (alpha4 << 4));
  ByteArray block(8, nibbles);
  const ByteArray colours = Dxt1Block(colour, colour, {0, 0, 0, 0});
  block.insert(block.end(), colours.begin(), colours.end());
  return block;
}

// A DXT5 block: two alpha end points (every pixel takes the first), then a
// colour block.
ByteArray Dxt5Block(std::uint8_t alpha, std::uint16_t colour) {
  ByteArray block = {alpha, 0, 0, 0, 0, 0, 0, 0};
  const ByteArray colours = Dxt1Block(colour, colour, {0, 0, 0, 0});
  block.insert(block.end(), colours.begin(), colours.end());
  return block;
}

// A window of 8 x 8 pixels with a texture drawn into its top-left corner.
class Frame : public ::testing::Test {
 protected:
  const Surface& Draw(int width, int height, D3DFormat format, const ByteArray& data, float scaling = 1.0f) {
    auto texture = std::make_shared<D3DTexture>();
    texture->Init(root_);
    texture->Create(width, height, 0, format);
    texture->SetData(data);
    renderer_ = root_->CreateRender2D(*host_);
    renderer_->SetScaling(scaling);
    renderer_->SetTexture(texture);
    renderer_->Render();
    return renderer_->Chain().BackBuffer();
  }

  std::unique_ptr<QWidget> host_ = FramelessWindow(8, 8);
  std::shared_ptr<D3DRoot> root_ = MakeRoot(*host_);
  std::unique_ptr<D3DRender2D> renderer_;
};

TEST_F(Frame, Dxt1TransparentPixelsShowGreen) {
  // Rows 0 and 1 transparent (index 3), rows 2 and 3 blue (index 0).
  const Surface& back =
      Draw(4, 4, codes::kFormatDxt1, Dxt1Block(kBlue565, kRed565, {0xFF, 0xFF, 0x00, 0x00}));
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(PixelAt(back, x, 0), kGreen);
    EXPECT_EQ(PixelAt(back, x, 1), kGreen);
    EXPECT_EQ(PixelAt(back, x, 2), (Bgr{255, 0, 0}));
    EXPECT_EQ(PixelAt(back, x, 3), (Bgr{255, 0, 0}));
  }
  // Outside the texture the background stays.
  EXPECT_EQ(PixelAt(back, 4, 2), kGreen);
  EXPECT_EQ(PixelAt(back, 2, 4), kGreen);
}

TEST_F(Frame, Dxt1OfASizeThatIsNoMultipleOfFourDrawsItsEdges) {
  // 6 x 6 pixels in 2 x 2 blocks: red, blue, blue, red.
  ByteArray data;
  for (const std::uint16_t colour : {kRed565, kBlue565, kBlue565, kRed565}) {
    const ByteArray block = Dxt1Block(colour, colour, {0, 0, 0, 0});
    data.insert(data.end(), block.begin(), block.end());
  }
  const Surface& back = Draw(6, 6, codes::kFormatDxt1, data);
  EXPECT_EQ(PixelAt(back, 0, 0), (Bgr{0, 0, 255}));
  EXPECT_EQ(PixelAt(back, 5, 0), (Bgr{255, 0, 0}));
  EXPECT_EQ(PixelAt(back, 0, 5), (Bgr{255, 0, 0}));
  EXPECT_EQ(PixelAt(back, 5, 5), (Bgr{0, 0, 255}));
  EXPECT_EQ(PixelAt(back, 6, 5), kGreen);
  EXPECT_EQ(PixelAt(back, 5, 6), kGreen);
}

struct BlendCase {
  const char* name;
  D3DFormat format;
  ByteArray block;  // one 4 x 4 block or 16 pixels
  Bgr expected;     // every pixel of the texture
};

class BlendOverGreen : public Frame, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendOverGreen, GivesTheColourOfTheFormat) {
  const BlendCase& c = GetParam();
  const Surface& back = Draw(4, 4, c.format, c.block);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const Bgr got = PixelAt(back, x, y);
      EXPECT_NEAR(got.b, c.expected.b, 1) << x << ", " << y;
      EXPECT_NEAR(got.g, c.expected.g, 1) << x << ", " << y;
      EXPECT_NEAR(got.r, c.expected.r, 1) << x << ", " << y;
    }
  }
  EXPECT_EQ(PixelAt(back, 7, 7), kGreen);
}

// Alpha 8 of 15 is 136 of 255; 255 - 136 = 119 of the green stays. A
// straight colour is weighed by its alpha first (red 123 becomes 66); a
// DXT2 or DXT4 colour is already weighed and is added as it stands.
INSTANTIATE_TEST_SUITE_P(
    Formats, BlendOverGreen,
    ::testing::Values(
        BlendCase{"ArgbOpaque", kFormatA8R8G8B8, Pixels(16, 10, 20, 30, 255), {10, 20, 30}},
        BlendCase{"ArgbHalf", kFormatA8R8G8B8, Pixels(16, 0, 0, 200, 128), {0, 127, 100}},
        BlendCase{"ArgbClear", kFormatA8R8G8B8, Pixels(16, 90, 90, 90, 0), {0, 255, 0}},
        BlendCase{"XrgbIgnoresItsFourthByte", kFormatX8R8G8B8, Pixels(16, 10, 20, 30, 0), {10, 20, 30}},
        BlendCase{"Dxt3Straight", codes::kFormatDxt3, Dxt3Block(8, kDimRed565), {0, 119, 66}},
        BlendCase{"Dxt2Premultiplied", codes::kFormatDxt2, Dxt3Block(8, kDimRed565), {0, 119, 123}},
        BlendCase{"Dxt5Straight", codes::kFormatDxt5, Dxt5Block(136, kDimRed565), {0, 119, 66}},
        BlendCase{"Dxt4Premultiplied", codes::kFormatDxt4, Dxt5Block(136, kDimRed565), {0, 119, 123}},
        BlendCase{"Dxt5Opaque", codes::kFormatDxt5, Dxt5Block(255, kBlue565), {255, 0, 0}},
        BlendCase{"Dxt3Clear", codes::kFormatDxt3, Dxt3Block(0, kRed565), {0, 255, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frame, ScalingDrawsEachTexelLarger) {
  // 2 x 1 pixels: blue, red; at scale 3 they cover 6 x 3 pixels.
  ByteArray data = Pixels(1, 255, 0, 0, 255);
  const ByteArray red = Pixels(1, 0, 0, 255, 255);
  data.insert(data.end(), red.begin(), red.end());
  const Surface& back = Draw(2, 1, kFormatA8R8G8B8, data, 3.0f);
  EXPECT_EQ(PixelAt(back, 2, 2), (Bgr{255, 0, 0}));
  EXPECT_EQ(PixelAt(back, 3, 0), (Bgr{0, 0, 255}));
  EXPECT_EQ(PixelAt(back, 5, 2), (Bgr{0, 0, 255}));
  EXPECT_EQ(PixelAt(back, 6, 0), kGreen);
  EXPECT_EQ(PixelAt(back, 0, 3), kGreen);
}

TEST_F(Frame, ATinyScalingDrawsOnePixelFromInsideTheTexture) {
  // The whole texture is far smaller than a pixel: the one pixel it touches
  // shows its last texel, and no column index runs outside the picture.
  ByteArray data = Pixels(1, 255, 0, 0, 255);
  const ByteArray red = Pixels(1, 0, 0, 255, 255);
  data.insert(data.end(), red.begin(), red.end());
  const Surface& back = Draw(2, 1, kFormatA8R8G8B8, data, 1e-20f);
  EXPECT_EQ(PixelAt(back, 0, 0), (Bgr{0, 0, 255}));
  EXPECT_EQ(PixelAt(back, 1, 0), kGreen);
  EXPECT_EQ(PixelAt(back, 0, 1), kGreen);
}

TEST_F(Frame, ATextureLargerThanTheWindowIsCutAtItsEdge) {
  const Surface& back = Draw(16, 16, kFormatX8R8G8B8, Pixels(256, 1, 2, 3, 4));
  EXPECT_EQ(PixelAt(back, 7, 7), (Bgr{1, 2, 3}));
}

TEST_F(Frame, EveryFrameStartsFromGreen) {
  Draw(4, 4, kFormatA8R8G8B8, Pixels(16, 0, 0, 200, 128));
  renderer_->Render();
  renderer_->Render();
  EXPECT_EQ(PixelAt(renderer_->Chain().BackBuffer(), 0, 0), (Bgr{0, 127, 100}));
  EXPECT_EQ(renderer_->Chain().PresentedFrames(), 3);
}

TEST_F(Frame, NewDataInTheTextureIsDrawnAtTheNextFrame) {
  auto texture = std::make_shared<D3DTexture>();
  texture->Init(root_);
  texture->Create(4, 4, 1, kFormatA8R8G8B8);
  texture->SetData(Pixels(16, 10, 20, 30, 255));
  renderer_ = root_->CreateRender2D(*host_);
  renderer_->SetTexture(texture);
  renderer_->Render();
  texture->SetData(Pixels(16, 40, 50, 60, 255));
  renderer_->Render();
  EXPECT_EQ(PixelAt(renderer_->Chain().BackBuffer(), 1, 1), (Bgr{40, 50, 60}));
}

}  // namespace
}  // namespace quillet::preview
