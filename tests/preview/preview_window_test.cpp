// The preview window: its size, its frames, what hides it, and the one
// instance that every texture reuses.
#include "preview/preview_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "commands/texts/messages.h"
#include "english_text.h"
#include "pack/pack_codes.h"
#include "preview/preview_messages.h"
#include "preview_test_util.h"

namespace quillet::preview {
namespace {

using test_support::Bgr;
using test_support::FramelessWindow;
using test_support::kGreen;
using test_support::MakeRoot;
using test_support::MakeTexture;
using test_support::PixelAt;
using test_support::Pixels;

// Member order matters here: the root is made for the owner, and the preview window uses the root,
// the owner and the refusal list. Destruction runs backwards, so the window leaves its Qt parent
// before that parent goes and is not deleted by it.
class PreviewWindowTest : public ::testing::Test {
 protected:
  PreviewWindowTest() {
    owner_.setGeometry(100, 100, 600, 400);
    owner_.show();
  }

  // Waits until the window has presented a frame; false when none came.
  bool FramePresented() {
    // Processes events while it waits, which lets the render timer tick. The null test comes first
    // because the renderer is reached through a pointer.
    return QTest::qWaitFor([this] {
      return window_.Renderer() != nullptr && window_.Renderer()->Chain().PresentedFrames() > 0;
    });
  }
  // Call it only after a texture was shown, as the renderer is not checked for null.
  const Surface& BackBuffer() { return window_.Renderer()->Chain().BackBuffer(); }

  QWidget owner_;
  std::shared_ptr<D3DRoot> root_ = MakeRoot(owner_);
  std::vector<std::string> refusals_;
  PreviewWindow window_{root_, owner_,
                        [this](const Text& message) { refusals_.push_back(message.English()); }};
};

TEST_F(PreviewWindowTest, StartsHiddenWithoutCaptionAndOutOfTheTaskBar) {
  EXPECT_FALSE(window_.isVisible());
  EXPECT_FALSE(window_.RenderTimerActive());
  EXPECT_TRUE(window_.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window_.windowType(), Qt::Tool);
  EXPECT_EQ(window_.parentWidget(), &owner_);
  // The main window's tests find the preview by this name.
  EXPECT_EQ(window_.objectName(), "frmPreview");
}

TEST_F(PreviewWindowTest, TextureOf256x128GivesThatOuterSizeAndBackBuffer) {
  window_.Show(MakeTexture(256, 128, kFormatX8R8G8B8, Pixels(256 * 128, 1, 2, 3, 0)));
  ASSERT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.frameGeometry().size(), QSize(256, 128));
  EXPECT_EQ(BackBuffer().Width(), 256);
  EXPECT_EQ(BackBuffer().Height(), 128);
  ASSERT_TRUE(FramePresented());
  // The bottom right pixel shows that the texture reaches the far corner of the back buffer.
  EXPECT_EQ(PixelAt(BackBuffer(), 255, 127), (Bgr{1, 2, 3}));
}

TEST_F(PreviewWindowTest, IsCentredOnItsOwnerWhenFirstShown) {
  window_.Show(MakeTexture(64, 32, kFormatX8R8G8B8, Pixels(64 * 32, 0, 0, 0, 0)));
  EXPECT_EQ(window_.frameGeometry().center(), owner_.frameGeometry().center());
}

TEST_F(PreviewWindowTest, DrawsFromTimerTicksNotWithinShow) {
  window_.Show(MakeTexture(4, 4, kFormatA8R8G8B8, Pixels(16, 10, 20, 30, 255)));
  EXPECT_TRUE(window_.RenderTimerActive());
  // No events have been processed since Show, so a frame counted here would have been drawn inside
  // that call.
  EXPECT_EQ(window_.Renderer()->Chain().PresentedFrames(), 0);
  ASSERT_TRUE(FramePresented());
  EXPECT_EQ(PixelAt(BackBuffer(), 3, 3), (Bgr{10, 20, 30}));
}

TEST_F(PreviewWindowTest, P8IsDrawnThroughItsPaletteOpaque) {
  // Palette entry 0 holds blue 10, green 20, red 30 and alpha byte 40; the
  // back buffer pixels read blue, green, red in memory.
  ByteArray palette(1024, 0);
  palette[0] = 10, palette[1] = 20, palette[2] = 30, palette[3] = 40;
  window_.Show(MakeTexture(8, 5, codes::kFormatP8, ByteArray(40, 0), palette));
  // The palette is already resolved at this point: the texture handed to the device holds colours,
  // not indexes.
  EXPECT_EQ(window_.PreviewTexture()->Format(), kFormatA8R8G8B8);
  ASSERT_TRUE(FramePresented());
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(PixelAt(BackBuffer(), x, y), (Bgr{10, 20, 30})) << x << ", " << y;
  }
}

TEST_F(PreviewWindowTest, P8IndexPastThePaletteIsDrawnOpaqueBlack) {
  // Pixels serves as a palette of two entries here, so index 9 lies past its end.
  window_.Show(MakeTexture(2, 1, codes::kFormatP8, {0, 9}, Pixels(2, 10, 20, 30, 40)));
  ASSERT_TRUE(FramePresented());
  EXPECT_EQ(PixelAt(BackBuffer(), 0, 0), (Bgr{10, 20, 30}));
  // Black that was transparent would let the green background through, so this also proves that
  // the pixel is opaque.
  EXPECT_EQ(PixelAt(BackBuffer(), 1, 0), (Bgr{0, 0, 0}));
}

TEST_F(PreviewWindowTest, Dxt1IsHandedOverWithItsCodeAndBytesUnchanged) {
  // One 4 x 4 block and its two smaller levels; only the top level is taken.
  const ByteArray block = {0x1F, 0x00, 0x00, 0xF8, 0xFF, 0xFF, 0x00, 0x00};
  ByteArray data = block;
  // The 2 x 2 and 1 x 1 levels still take a whole block of 8 bytes each, hence 16 bytes. The
  // filler differs from the first block, so a level taken by mistake would show in the data.
  data.insert(data.end(), 16, 0xAB);
  window_.Show(MakeTexture(4, 4, codes::kFormatDxt1, data));
  ASSERT_NE(window_.PreviewTexture(), nullptr);
  EXPECT_EQ(window_.PreviewTexture()->Format(), 0x31545844);
  EXPECT_EQ(window_.PreviewTexture()->GetData(), block);
  ASSERT_TRUE(FramePresented());
  // The first colour, 0x001F, is not greater than the second, 0xF800, so index 3 means
  // transparent; the row bytes 0xFF hold index 3 four times. Row 3 holds index 0 and takes the
  // first colour, blue.
  EXPECT_EQ(PixelAt(BackBuffer(), 0, 0), kGreen);  // transparent rows
  EXPECT_EQ(PixelAt(BackBuffer(), 0, 3), (Bgr{255, 0, 0}));
}

TEST_F(PreviewWindowTest, AnyKeyHidesAndTheNextTextureReusesTheWindow) {
  window_.Show(MakeTexture(16, 16, kFormatX8R8G8B8, Pixels(256, 1, 2, 3, 0)));
  ASSERT_TRUE(window_.isVisible());
  // Qt normally uses Tab to move the focus, so this key shows that the window gets it first.
  // Shift, further down, is a modifier pressed alone.
  QTest::keyClick(&window_, Qt::Key_Tab);
  EXPECT_FALSE(window_.isVisible());
  // The timer may run on for a moment after the window is hidden, so its stop is waited for.
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window_.RenderTimerActive(); }));

  window_.Show(MakeTexture(32, 8, kFormatX8R8G8B8, Pixels(256, 4, 5, 6, 0)));
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(owner_.findChildren<PreviewWindow*>().size(), 1);
  EXPECT_EQ(window_.frameGeometry().size(), QSize(32, 8));
  ASSERT_TRUE(FramePresented());
  // Column 31 lies outside the earlier 16 x 16 picture, so this colour can only come from the new
  // texture.
  EXPECT_EQ(PixelAt(BackBuffer(), 31, 7), (Bgr{4, 5, 6}));

  QTest::keyClick(&window_, Qt::Key_Shift);
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(PreviewWindowTest, AClickHides) {
  window_.Show(MakeTexture(16, 16, kFormatX8R8G8B8, Pixels(256, 1, 2, 3, 0)));
  QTest::mouseClick(&window_, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(PreviewWindowTest, LosingTheFocusHides) {
  window_.Show(MakeTexture(16, 16, kFormatX8R8G8B8, Pixels(256, 1, 2, 3, 0)));
  // The window must be active first; otherwise activating the owner would take no focus away from
  // it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  owner_.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !window_.isVisible(); }));
}

TEST_F(PreviewWindowTest, ClosingOnlyHides) {
  window_.Show(MakeTexture(16, 16, kFormatX8R8G8B8, Pixels(256, 1, 2, 3, 0)));
  // close() returns false because the window refuses the close event and hides instead, keeping
  // its renderer and texture.
  EXPECT_FALSE(window_.close());
  EXPECT_FALSE(window_.isVisible());
  EXPECT_NE(window_.Renderer(), nullptr);
  EXPECT_NE(window_.PreviewTexture(), nullptr);
}

struct RefusalCase {
  const char* name;
  int width, height;
  std::string message;
};

// PreviewWindowTest already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PreviewRefusal : public PreviewWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PreviewRefusal, SaysWhyAndShowsNothing) {
  const RefusalCase& c = GetParam();
  // Shows a valid texture first, so that the refusal has a visible window to hide and an existing
  // renderer to leave alone.
  window_.Show(MakeTexture(4, 4, kFormatX8R8G8B8, Pixels(16, 1, 2, 3, 0)));
  const D3DRender2D* before = window_.Renderer();
  window_.Show(MakeTexture(c.width, c.height, codes::kFormatP8, ByteArray(16, 0), ByteArray(1024, 0)));
  EXPECT_FALSE(window_.isVisible());
  // Exactly one message: the valid texture gave none and the refused one is not reported twice.
  EXPECT_EQ(refusals_, std::vector<std::string>{c.message});
  EXPECT_EQ(window_.Renderer(), before);
}

// Zero and negative sizes share one message, while a width of 5000 is over the limit of 4096 that
// its message names.
INSTANTIATE_TEST_SUITE_P(
    Sizes, PreviewRefusal,
    ::testing::Values(RefusalCase{"ZeroWidth", 0, 4, English(msg::kPreviewBadSize)},
                      RefusalCase{"NegativeHeight", 4, -3, English(msg::kPreviewBadSize)},
                      RefusalCase{"LargerThanTheDevice", 5000, 4, English(msg::PreviewTooLarge(4096))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet::preview
