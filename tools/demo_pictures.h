#pragma once

#include <string_view>

#include "pictures.h"

// Pictures for the demo pack that a person recognises at a glance: words
// drawn with a small built-in bitmap font.
namespace quillet::tools {

// `text` (letters, digits, blanks and a few signs; lower case is drawn as
// upper case) in `ink` on a `paper` background, as large as whole-pixel
// scaling lets it fit, centred, with a one-cell frame of ink around it.
test_support::Picture TextPicture(std::string_view text, int width, int height, test_support::Rgba ink,
                                  test_support::Rgba paper);

// The same picture with a palette: one entry per colour it uses (at most
// 256), the rest of the 256 entries black.
test_support::IndexedPicture ToIndexed(const test_support::Picture& picture);

}  // namespace quillet::tools
