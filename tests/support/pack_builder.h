#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/byte_array.h"
#include "pictures.h"

// Pack files made from a description, written straight from the format (not
// through the pack writer), for tests, fuzz seeds, benchmarks and demos.
//
// A pack is made in one of two modes:
// - canonical: exactly the bytes that the pack writer writes for the pack once
//   it has been loaded (zero padding and reserved bytes, 0x11 fill, blocks
//   packed in texture order, a closing chunk of 4096 zero bytes);
// - source (canonical = false): the same pack as another tool might have
//   written it, with junk in every byte the reader skips, blocks out of order
//   with gaps, unknown and nested chunks, and raw bytes after the root chunk.
// Loading either and saving gives the canonical bytes.
namespace quillet::test_support {

enum class Storage {
  kPlain,       // pixels and palettes in the texture data chunk
  kCompressed,  // blocks, with a texture header chunk
  kAffix,       // blocks that end in the texture's header copy (platform 5 only)
  kHeaderless,  // blocks, with neither texture header chunk nor format records nor
                // header copies (platforms 3 and 4: such a pack's fields read as 0)
};

enum class BlockKind { kStored, kLz, kHuffman };

// Values that a pack carries through without interpreting them.
struct KeptValues {
  std::int32_t texNull1 = 0, texNull2 = 0, texNull3 = 0, texF1 = 0, texNull4 = 0;
  std::array<std::int32_t, 8> texF2to9{};
  std::int32_t fmtNull1 = 0, fmtNull2 = 0, fmtD1 = 0, fmtD2 = 0, fmtNull3 = 0, fmtNull4 = 0;
};

struct TextureLayout {
  std::string name;  // UTF-8; Windows-1252 in the file
  std::uint32_t hash = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  PixelFormat format = PixelFormat::kA8R8G8B8;
  // The pixel format code written instead of the one of `format` (PC), or the
  // Xbox format code written instead of the one of `format` (Xbox).
  std::optional<std::int32_t> formatCode;
  bool dxt1Alpha = false;
  // The pixels as GetData(false) returns them once decoded: row order, level
  // after level. Xbox P8 blocks hold them swizzled.
  ByteArray pixels;
  // Xbox P8 blocks: `pixels` are the bytes of the block as they are (in the
  // pack's order already, whatever the swizzle of them would give).
  bool storedAsGiven = false;
  ByteArray palette;  // P8: 256 entries of 4 bytes
  // Bytes between the pixels and the palette, which the palette's offset
  // skips: in a plain pack bytes of the data area that no texture names, in a
  // block part of its decoded pixel data (as `GapBytes` gives them).
  std::size_t paletteGap = 0;
  // The data length the texture header gives, where it is not the pixels'
  // length (a header that announces more or fewer bytes than the data hold).
  std::optional<std::int32_t> dataLength;
  std::int32_t pitchOrLinearSize = 0;
  BlockKind block = BlockKind::kStored;
  KeptValues kept;
};

enum class Pattern { kCheckerboard, kGradient };

// A texture showing a picture in `format` (P8 always shows PaletteImage),
// with one level or the full chain, and distinct kept values.
TextureLayout MakeTexture(std::string name, std::uint32_t hash, PixelFormat format, int width, int height,
                        bool mipmaps = false, Pattern pattern = Pattern::kCheckerboard);

struct PackLayout {
  std::int32_t platform = 4;
  Storage storage = Storage::kPlain;
  std::string identifier = "TexturePack";
  std::string filePath = "GLOBAL\\TEXTURES.BIN";
  std::uint32_t hash = 0x1234ABCD;
  std::int32_t linkNull1 = 0;
  std::int32_t linkNull2 = 0;
  std::int32_t linkUnk1 = 7;
  std::vector<TextureLayout> textures;

  bool canonical = true;
  // Padding chunks at the start of the root, in the info and data containers.
  bool paddingChunks = false;
  // Source only: unknown leaf chunks in several places, also after the
  // texture data chunk.
  bool unknownChunks = false;
  // Source only: a container of unknown id holding unknown chunks and another
  // container.
  bool nestedContainers = false;
  // Source: this many junk bytes after the root chunk; canonical: a closing
  // chunk when not 0.
  std::size_t trailingBytes = 0;
  // Xbox source only: the texture data chunk inside a data container.
  bool xboxDataInContainer = true;
  // Bytes after the last entry of the compressed-info chunk.
  std::int32_t compressedInfoSpare = 8;
};

// What a built pack holds where, for checking a loaded model.
struct BuiltTexture {
  std::int32_t memStart = 0;
  std::int32_t paletteOffset = 0;
  std::int32_t length = 0;
  std::int32_t paletteLength = 0;
  std::int32_t formatCode = 0;      // FmtFormat as the reader derives it
  std::int32_t xboxFormatCode = 0;  // FmtFormatXBOX (Xbox packs)
  ByteArray block;                  // compressed packs
  std::int32_t blockOffset = 0;
  std::int32_t decodedLength = 0;  // of the block's contents
  ByteArray affix;                 // affix packs
};

struct BuiltPack {
  ByteArray bytes;
  std::vector<BuiltTexture> textures;
};

BuiltPack BuildPack(const PackLayout& layout);
ByteArray PackBytes(const PackLayout& layout);

// The description of the file that loading and saving `layout`'s file gives.
PackLayout Canonical(PackLayout layout);

// The pixel format code of a PC pack for `format`, and the Xbox format code
// (0 where an Xbox pack has none).
std::int32_t FormatCode(PixelFormat format);
std::int32_t XboxFormatCode(PixelFormat format);

// The bytes a block holds between a texture's pixels and its palette.
ByteArray GapBytes(std::size_t count);

// A stored block ("RAWW") of plain bytes.
ByteArray StoredBlock(ByteSpan data);

// Chunks by hand, for files that the builder does not make (damaged ones).
class ChunkBuilder {
 public:
  // A chunk header whose length End() fills in.
  void Begin(std::uint32_t id);
  void End();
  // A chunk header with the length as given.
  void Header(std::uint32_t id, std::int32_t length);
  void Leaf(std::uint32_t id, ByteSpan payload);

  void U32(std::uint32_t value);
  void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
  void I16(std::int16_t value);
  void Bytes(ByteSpan bytes);
  void Fill(std::uint8_t value, std::size_t count);
  // Windows-1252 bytes of `text`, then `tail` up to `width` (or cut there).
  void Text(const std::string& text, std::size_t width, ByteSpan tail = {});
  void PatchU32(std::size_t at, std::uint32_t value);

  std::size_t Position() const { return bytes_.size(); }
  const ByteArray& Peek() const { return bytes_; }
  ByteArray Take() { return std::move(bytes_); }

 private:
  ByteArray bytes_;
  std::vector<std::size_t> open_;
};

}  // namespace quillet::test_support
