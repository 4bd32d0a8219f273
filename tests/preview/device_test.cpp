// The preview device: its depth format, its swap chains and a frame without
// a texture.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "preview/d3d_error.h"
#include "preview/d3d_render_2d.h"
#include "preview/d3d_swap_chain.h"
#include "preview_test_util.h"

namespace quillet::preview {
namespace {

using test_support::FramelessWindow;
using test_support::kGreen;
using test_support::MakeRoot;
using test_support::PixelAt;

// An adapter from a table that remembers which depth formats it was asked for.
class RecordingAdapter : public TableAdapter {
 public:
  explicit RecordingAdapter(AdapterCaps caps) : TableAdapter(std::move(caps)) {}
  // Mutable because CheckDeviceFormat is const and the root sees the adapter through a pointer to
  // const.
  mutable std::vector<D3DFormat> depthChecks;

  bool CheckDeviceFormat(std::int32_t deviceType, D3DFormat displayFormat, std::int32_t usage,
                         std::int32_t resourceType, D3DFormat format) const override {
    // Format queries for other uses are passed on without being noted, so the list holds the depth
    // search alone, in the order asked. The answer still comes from the table.
    if (usage == kUsageDepthStencil) depthChecks.push_back(format);
    return TableAdapter::CheckDeviceFormat(deviceType, displayFormat, usage, resourceType, format);
  }
};

// The order within supported has no say in the choice: the D24S8 case lists D24X8 first and still
// expects D24S8. The checks field is the exact list of queries, so it also pins where the search
// stops.
struct DepthCase {
  const char* name;
  std::vector<D3DFormat> supported;
  D3DFormat chosen;
  std::vector<D3DFormat> checks;
};

class DepthFormatChoice : public ::testing::TestWithParam<DepthCase> {};

// MakeRoot calls InitDX, which does the search. With D24X8 and D24S8 supported, D16 and the
// lockable D16 are turned down, D24S8 is accepted, and D24X8 is not asked about: three queries in
// all.
TEST_P(DepthFormatChoice, TakesTheFirstCandidateTheAdapterAccepts) {
  const DepthCase& c = GetParam();
  auto adapter = std::make_shared<RecordingAdapter>(AdapterCaps{.depthFormats = c.supported});
  auto host = FramelessWindow(64, 32);
  auto root = MakeRoot(*host, adapter);
  EXPECT_EQ(root->PresentParameters().depthFormat, c.chosen);
  EXPECT_EQ(adapter->depthChecks, c.checks);
}

// The candidates run D16, lockable D16, D24S8, D24X4S4, D24X8, D32. When none is accepted, all six
// have been asked and the format stays kFormatNone, which is not an error.
INSTANTIATE_TEST_SUITE_P(
    Candidates, DepthFormatChoice,
    ::testing::Values(
        DepthCase{"D16FirstAndAlone", {kFormatD16, kFormatD32}, kFormatD16, {kFormatD16}},
        DepthCase{"Only32BitAfterFiveFailedChecks",
                  {kFormatD32},
                  kFormatD32,
                  {kFormatD16, kFormatD16Lockable, kFormatD24S8, kFormatD24X4S4, kFormatD24X8, kFormatD32}},
        DepthCase{"D24S8BeforeD24X8",
                  {kFormatD24X8, kFormatD24S8},
                  kFormatD24S8,
                  {kFormatD16, kFormatD16Lockable, kFormatD24S8}},
        DepthCase{"NoneLeavesZero",
                  {},
                  kFormatNone,
                  {kFormatD16, kFormatD16Lockable, kFormatD24S8, kFormatD24X4S4, kFormatD24X8, kFormatD32}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InitDX, FillsThePresentationParameters) {
  auto host = FramelessWindow(64, 32);
  auto root = MakeRoot(*host);
  const PresentParams& params = root->PresentParameters();
  EXPECT_TRUE(params.windowed);
  EXPECT_EQ(params.swapEffect, kSwapEffectCopyVsync);
  EXPECT_EQ(params.backBufferCount, 1);
  EXPECT_EQ(params.backBufferFormat, kFormatX8R8G8B8);
  EXPECT_FALSE(params.autoDepthStencil);
  EXPECT_EQ(params.backBufferWidth, 0);  // the window's size
  EXPECT_EQ(params.backBufferHeight, 0);
  EXPECT_EQ(params.window, host.get());
}

TEST(InitDX, FailsForADeviceTypeTheAdapterLacks) {
  auto host = FramelessWindow(64, 32);
  // Create takes an adapter without the wanted device type; the error comes from InitDX. After
  // that failure the root has no device, so Device() throws as well.
  auto root = D3DRoot::Create(std::make_shared<TableAdapter>(AdapterCaps{.deviceTypes = {kDeviceReference}}));
  try {
    root->InitDX(*host, kDeviceHardware);
    FAIL() << "no error";
  } catch (const D3DError& error) {
    EXPECT_EQ(error.Failure(), D3DFailure::kNoDeviceType);
  }
  EXPECT_THROW(root->Device(), D3DError);
}

TEST(SwapChain, TakesTheWindowsOuterSize) {
  auto host = FramelessWindow(200, 150);
  // Checks the premise first: a window with a frame would have an outer size larger than the 200 x
  // 150 asked for.
  ASSERT_EQ(host->frameGeometry().size(), QSize(200, 150));
  auto root = MakeRoot(*host);
  auto chain = root->CreateSwapChain(*host);
  EXPECT_EQ(chain->BackBuffer().Width(), 200);
  EXPECT_EQ(chain->BackBuffer().Height(), 150);
  EXPECT_EQ(chain->BackBuffer().Format(), kFormatX8R8G8B8);
  ASSERT_NE(chain->ZBuffer(), nullptr);
  EXPECT_EQ(chain->ZBuffer()->Width(), 200);
  EXPECT_EQ(chain->ZBuffer()->Height(), 150);
  EXPECT_EQ(chain->ZBuffer()->Format(), kFormatD16);
  // D16 takes two bytes a pixel, so 200 x 150 gives 60000 bytes with no padding between rows.
  EXPECT_EQ(chain->ZBuffer()->Size(), 200 * 150 * 2);
}

TEST(SwapChain, ClearFillsTheBackBufferAndZeroesTheDepth) {
  auto host = FramelessWindow(5, 3);
  auto root = MakeRoot(*host, std::make_shared<TableAdapter>(AdapterCaps{.depthFormats = {kFormatD32}}));
  auto chain = root->CreateSwapChain(*host);
  // Clear works on the active render target, so the chain must be activated first; without that it
  // throws.
  chain->Activate();
  // The colour is alpha, red, green, blue from the highest byte down: red 0x10, green 0x20, blue
  // 0x30. In memory blue comes first, and the alpha 0x80 does not reach the buffer.
  chain->Clear(0x80102030u);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(PixelAt(chain->BackBuffer(), x, y), (test_support::Bgr{0x30, 0x20, 0x10}));
  }
  // The unused byte of X8R8G8B8 is 255, so the buffer shows as an opaque picture.
  EXPECT_EQ(chain->BackBuffer().Bytes()[3], 255);
  const auto depth = chain->ZBuffer()->Bytes();
  EXPECT_TRUE(std::all_of(depth.begin(), depth.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(Render2D, WithoutATextureClearsToGreenAndPresents) {
  auto host = FramelessWindow(7, 5);
  auto root = MakeRoot(*host);
  auto renderer = root->CreateRender2D(*host);
  renderer->Render();
  // The back buffer is read after the frame was presented, so its pixels have to outlast the
  // present.
  const Surface& back = renderer->Chain().BackBuffer();
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) EXPECT_EQ(PixelAt(back, x, y), kGreen) << x << ", " << y;
  }
  EXPECT_EQ(renderer->Chain().PresentedFrames(), 1);
}

TEST(Render2D, DrawsWithoutADepthSurfaceWhenTheDeviceHasNoDepthFormat) {
  auto host = FramelessWindow(4, 4);
  // With no depth format to choose, the chain is made without a depth surface, and ZBuffer() is
  // null. Code that uses it has to allow for that.
  auto root = MakeRoot(*host, std::make_shared<TableAdapter>(AdapterCaps{.depthFormats = {}}));
  auto renderer = root->CreateRender2D(*host);
  EXPECT_EQ(renderer->Chain().ZBuffer(), nullptr);
  renderer->Render();
  EXPECT_EQ(PixelAt(renderer->Chain().BackBuffer(), 3, 3), kGreen);
}

TEST(Root, ResetKeepsTheParametersAndUnsetsTheRenderTarget) {
  auto host = FramelessWindow(4, 4);
  auto root = MakeRoot(*host);
  auto chain = root->CreateSwapChain(*host);
  chain->Activate();
  ASSERT_NE(root->Device().RenderTarget(), nullptr);
  // Reset drops the device's link to the chain, not the chain itself: the same object works again
  // once it is activated, with no new InitDX.
  root->Reset();
  EXPECT_EQ(root->Device().RenderTarget(), nullptr);
  EXPECT_EQ(root->PresentParameters().depthFormat, kFormatD16);
  EXPECT_THROW(chain->Clear(0), D3DError);  // nothing to clear until a chain is active again
  chain->Activate();
  EXPECT_NO_THROW(chain->Clear(0));
}

TEST(Root, SwapChainForAWindowOfNoSizeIsRefused) {
  auto host = FramelessWindow(4, 4);
  auto root = MakeRoot(*host);
  // The root gets a window of normal size, so the refusal can only come from making the chain for
  // the empty one.
  auto empty = FramelessWindow(0, 0);
  empty->resize(0, 0);
  ASSERT_TRUE(empty->frameGeometry().isEmpty());
  EXPECT_THROW(root->CreateSwapChain(*empty), D3DError);
}

}  // namespace
}  // namespace quillet::preview
