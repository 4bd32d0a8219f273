/*
 * Draws words as pixel art and turns pictures into indexed ones. TextPicture fills a picture with
 * paper, looks each character up in the built-in font and paints each '#' cell as a square of ink,
 * all through one clipping helper; a frame comes last. ToIndexed gives each distinct colour the
 * next free palette entry and writes that entry's number for each pixel. The two share no state,
 * and a picture from the first can go straight into the second, as it has two colours at most.
 */
#include "demo_pictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace quillet::tools {
namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = kGlyphWidth + 1;

// Each row must be kGlyphWidth characters long, since TextPicture reads that many columns from it
// without checking.
struct Glyph {
  char letter;
  std::array<std::string_view, kGlyphHeight> rows;
};

// A 5 x 7 font, '#' for ink.
constexpr Glyph kFont[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
};

const Glyph* FindGlyph(char letter) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, which a plain char may hold. The font has capitals only, so lower case finds its
  // letter through this.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const Glyph& glyph : kFont) {
    if (glyph.letter == upper) return &glyph;
  }
  return nullptr;  // a blank
}

}  // namespace

test_support::Picture TextPicture(std::string_view text, int width, int height, test_support::Rgba ink,
                                  test_support::Rgba paper) {
  test_support::Picture picture{
      width, height, std::vector<test_support::Rgba>(static_cast<std::size_t>(width) * height, paper)};
  // Pixels outside the picture are dropped here, so the loops below may run over the edge when the
  // text is too long or the picture is smaller than the scaled cells.
  const auto put = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height)
      picture.pixels[static_cast<std::size_t>(y * width + x)] = ink;
  };

  // The text with a margin of two glyph pixels on every side, scaled by the
  // largest whole factor that fits.
  const int textWidth = static_cast<int>(text.size()) * kGlyphAdvance - 1;
  // For "DXT1" on 64 x 32 the text is 4 * 6 - 1 = 23 cells wide, so 64 / 27 = 2 and 32 / 11 = 2
  // give a scale of 2, with left and top both 9. Text that does not fit even at 1 is still drawn
  // at 1, centred and cut off at the edges. Empty text leaves the frame alone.
  const int scale = std::max(1, std::min(width / (textWidth + 4), height / (kGlyphHeight + 4)));
  const int left = (width - textWidth * scale) / 2;
  const int top = (height - kGlyphHeight * scale) / 2;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph* glyph = FindGlyph(text[i]);
    if (glyph == nullptr) continue;
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int column = 0; column < kGlyphWidth; ++column) {
        if (glyph->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != '#') continue;
        // With left 9 and scale 2, the second letter starts at 9 + 6 * 2 = 21. A character without
        // a glyph still takes up its place, since the position depends on `i` alone.
        const int x = left + (static_cast<int>(i) * kGlyphAdvance + column) * scale;
        const int y = top + row * scale;
        for (int dy = 0; dy < scale; ++dy) {
          for (int dx = 0; dx < scale; ++dx) put(x + dx, y + dy);
        }
      }
    }
  }
  // The frame, one glyph pixel wide.
  for (int i = 0; i < scale; ++i) {
    // Of the two-cell margin the frame takes the outer cell, so text that fits keeps at least one
    // cell of paper around it.
    for (int x = 0; x < width; ++x) {
      put(x, i);
      put(x, height - 1 - i);
    }
    for (int y = 0; y < height; ++y) {
      put(i, y);
      put(width - 1 - i, y);
    }
  }
  return picture;
}

test_support::IndexedPicture ToIndexed(const test_support::Picture& picture) {
  test_support::IndexedPicture indexed{picture.width, picture.height, {}, ByteArray(256 * 4, 0)};
  std::vector<test_support::Rgba> colours;
  for (const test_support::Rgba& pixel : picture.pixels) {
    // Alpha counts too: the same colour with two alphas takes two entries.
    const auto same = [&](const test_support::Rgba& c) {
      return c.r == pixel.r && c.g == pixel.g && c.b == pixel.b && c.a == pixel.a;
    };
    auto found = std::find_if(colours.begin(), colours.end(), same);
    if (found == colours.end()) {
      if (colours.size() == 256) throw std::invalid_argument("the picture has more than 256 colours");
      colours.push_back(pixel);
      // push_back may move the vector's storage, which would leave `found` dangling, so it is set
      // again to the new entry.
      found = colours.end() - 1;
    }
    // At most 256 colours are let in, so the index is at most 255 and fits the byte.
    indexed.indexes.push_back(static_cast<std::uint8_t>(found - colours.begin()));
  }
  // Palette entries hold blue, green, red, alpha.
  for (std::size_t i = 0; i < colours.size(); ++i) {
    indexed.palette[4 * i] = colours[i].b;
    indexed.palette[4 * i + 1] = colours[i].g;
    indexed.palette[4 * i + 2] = colours[i].r;
    indexed.palette[4 * i + 3] = colours[i].a;
  }
  return indexed;
}

}  // namespace quillet::tools
