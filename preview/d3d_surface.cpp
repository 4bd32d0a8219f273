/*
 * Allocates a surface's bytes and reports a failed allocation as D3DError, so callers need not
 * handle std::bad_alloc.
 */
#include "preview/d3d_surface.h"

#include <new>

#include "preview/d3d_error.h"

namespace quillet::preview {

// The format is kept by address and must outlive the surface, as the entries of kSurfaceFormats
// do.
Surface::Surface(int width, int height, const SurfaceFormatInfo& format)
    : width_(width), height_(height), format_(&format) {
  try {
    bytes_ =
        PixelBuffer(static_cast<std::size_t>(LevelBytes(format, width, height)), PixelBuffer::Fill::kZero);
  } catch (const std::bad_alloc&) {
    throw D3DError(D3DFailure::kOutOfMemory, "a surface of " + std::to_string(width) + " x " +
                                                 std::to_string(height) + " pixels does not fit in memory");
  }
}

}  // namespace quillet::preview
