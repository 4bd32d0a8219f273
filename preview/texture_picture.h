#pragma once

#include <memory>
#include <string>

#include "app/pictures/preview_port.h"
#include "pack/tpk_texture.h"
#include "preview/d3d_error.h"

namespace quillet::preview {

class D3DRoot;

// Level `level` of `texture` (pixel data and palette decoded) as `root`'s
// device decodes it for a sprite: DXT through libsquish, P8 through its
// palette (top level only), colours multiplied by alpha. `levels` counts the
// levels whose bytes the texture holds whole (at least one). A texture the
// device refuses, or a level it does not hold, gives no image and the reason.
app::TexturePicture DecodePicture(const std::shared_ptr<D3DRoot>& root, const CTpkTexture& texture,
                                  int level);

// What the preview says when the device refuses a texture of a side larger
// than `maxSide`.
Text RefusalMessage(const D3DError& error, int maxSide);

}  // namespace quillet::preview
