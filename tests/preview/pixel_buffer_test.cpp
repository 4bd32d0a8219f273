// The memory of large pixel buffers, kept when they go and given to the next
// ones: a zero-filled buffer holds zeros whatever memory it was given.
#include "preview/pixel_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quillet::preview {
namespace {

TEST(PixelBuffer, AZeroFilledBufferShowsNothingOfTheBuffersBefore) {
  // Sizes that take kept memory (a little smaller than the last), and small
  // ones that never do.
  for (const std::size_t size : {std::size_t{3} << 20, (std::size_t{3} << 20) - 4096, std::size_t{1000}}) {
    SCOPED_TRACE(size);
    {
      PixelBuffer used(size, PixelBuffer::Fill::kNone);
      std::fill_n(used.Data(), used.Size(), std::uint8_t{0xAB});
    }
    PixelBuffer::KeepReady(size, 2);
    const PixelBuffer fresh(size, PixelBuffer::Fill::kZero);
    ASSERT_EQ(fresh.Size(), size);
    EXPECT_TRUE(
        std::all_of(fresh.Bytes().begin(), fresh.Bytes().end(), [](std::uint8_t b) { return b == 0; }));
  }
}

TEST(PixelBuffer, AMovedBufferKeepsItsBytes) {
  PixelBuffer first(std::size_t{2} << 20, PixelBuffer::Fill::kZero);
  first.Data()[12345] = 7;
  const std::uint8_t* bytes = first.Data();
  PixelBuffer second(std::move(first));
  EXPECT_EQ(second.Data(), bytes);
  EXPECT_EQ(second.Data()[12345], 7);
  PixelBuffer third;
  third = std::move(second);
  EXPECT_EQ(third.Size(), std::size_t{2} << 20);
  EXPECT_EQ(third.Data()[12345], 7);
}

}  // namespace
}  // namespace quillet::preview
