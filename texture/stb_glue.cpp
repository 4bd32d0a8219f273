// The implementations of the stb single-file libraries, compiled here once:
// the PNG, TGA, BMP and JPEG decoders, the PNG writer, the scaler and the
// DXT compressor. The headers come from Debian's libstb-dev.
#include <climits>
#include <cstdlib>

#include "texture/stb_image_glue.h"

// Every buffer the decoders ask for starts zeroed: a JPEG scan may name a
// Huffman table that the file never defined, and the decoder would read it
// from memory nothing wrote. A zeroed table decodes every code as 0.
#define STBI_MALLOC(size) std::calloc(1, size)
#define STBI_REALLOC(pointer, size) std::realloc(pointer, size)
#define STBI_FREE(pointer) std::free(pointer)

#define STBI_ONLY_PNG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image_resize.h>

#include <cstring>  // the DXT compressor uses memcpy without including it
#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#include <stb_dxt.h>

namespace quillet::stb {
namespace {

int Length(ByteSpan file) { return file.size() > INT_MAX ? INT_MAX : static_cast<int>(file.size()); }

void AppendToArray(void* context, void* data, int size) {
  auto* out = static_cast<ByteArray*>(context);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

ImageInfo ReadInfo(ByteSpan file) {
  ImageInfo info;
  int components = 0;
  info.recognised =
      stbi_info_from_memory(file.data(), Length(file), &info.width, &info.height, &components) != 0;
  return info;
}

std::uint8_t* LoadRgba(ByteSpan file, int& width, int& height) {
  int components = 0;
  return stbi_load_from_memory(file.data(), Length(file), &width, &height, &components, 4);
}

void FreeImage(std::uint8_t* pixels) { stbi_image_free(pixels); }

const char* FailureReason() {
  const char* reason = stbi_failure_reason();
  return reason != nullptr ? reason : "";
}

ByteArray WritePng(const std::uint8_t* rgba, int width, int height) {
  ByteArray out;
  if (stbi_write_png_to_func(AppendToArray, &out, width, height, 4, rgba, width * 4) == 0) out.clear();
  return out;
}

bool ResizeSrgb(const std::uint8_t* input, int inputWidth, int inputHeight, std::uint8_t* output,
                int outputWidth, int outputHeight) {
  return stbir_resize_uint8_srgb_edgemode(input, inputWidth, inputHeight, 0, output, outputWidth,
                                          outputHeight, 0, 4, 3, 0, STBIR_EDGE_CLAMP) != 0;
}

void CompressDxtColour(std::uint8_t* block, const std::uint8_t* rgba) {
  stb_compress_dxt_block(block, rgba, 0, STB_DXT_HIGHQUAL);
}

}  // namespace quillet::stb
