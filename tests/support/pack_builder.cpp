/*
 * Turns a texture pack layout into the bytes of a pack, with a record of where each texture's data
 * ended up. Places and compressed blocks are worked out first; then the chunks are written front
 * to back, and the table of compressed blocks is patched as each block gets its position. A layout
 * comes out in one of two modes: the canonical one uses fixed filler, while the source one puts
 * junk, reversed block order and wrong hashes where a reader should not rely on them. MakeTexture
 * supplies encoded textures for such layouts.
 */
#include "pack_builder.h"

#include <algorithm>
#include <stdexcept>

#include "pack/codec_glue.h"
#include "pack/swizzle.h"

#if defined(QUILLET_FIXTURES_HAVE_HUFFMAN)
#include "huffman_test_encoder.h"
#endif

namespace quillet::test_support {
namespace {

// Chunk identifiers, written here from the format on purpose rather than
// taken from the pack code, so that the fixtures check it.
constexpr std::uint32_t kRoot = 0xB3300000;
constexpr std::uint32_t kInfoContainer = 0xB3310000;
constexpr std::uint32_t kDataContainer = 0xB3320000;
constexpr std::uint32_t kPackInfo = 0x33310001;
constexpr std::uint32_t kHashList = 0x33310002;
constexpr std::uint32_t kCompressedInfo = 0x33310003;
constexpr std::uint32_t kTextureHeaders = 0x33310004;
constexpr std::uint32_t kFormatRecords = 0x33310005;
constexpr std::uint32_t kLinkOrXboxData = 0x33320001;
constexpr std::uint32_t kTextureData = 0x33320002;
constexpr std::uint32_t kUnknownLeaf = 0x12345678;
constexpr std::uint32_t kUnknownDataLeaf = 0x33320003;
constexpr std::uint32_t kUnknownContainer = 0xB3390000;
constexpr std::uint32_t kInnerContainer = 0x80001234;

// Bytes left free after each texture's region, so a reader that takes regions to follow directly
// on one another gets wrong pixels.
constexpr std::size_t kRegionGap = 16;

std::int32_t DecompLengthPlatform() { return 5; }

// Keeps only a reference to the layout, which must outlive the builder. One builder serves one
// Build: the result is moved out, and areaEnd_ and junkCounter_ are not set back.
class Builder {
 public:
  explicit Builder(const PackLayout& layout) : spec_(layout) {}

  BuiltPack Build() {
    // The two storages without a texture header chunk exclude each other by platform: kAffix needs
    // platform 5, kHeaderless any other. Both are checked before a byte is written.
    if (spec_.storage == Storage::kAffix && spec_.platform != 5) {
      throw std::invalid_argument("blocks with header copies exist on platform 5 only");
    }
    if (spec_.storage == Storage::kHeaderless && spec_.platform == 5) {
      throw std::invalid_argument("blocks of platform 5 without texture header chunk carry header copies");
    }
    // Must run before any chunk is written: the header records hold the offsets and lengths it
    // computes, and the compressed blocks are made here too.
    Layout();
    out_.Begin(kRoot);
    if (spec_.paddingChunks) Padding(24);
    if (Source() && spec_.unknownChunks) out_.Leaf(kUnknownLeaf, Junk(12));
    InfoContainer();
    if (Source() && spec_.nestedContainers) NestedContainers();
    DataPart();
    if (Source() && spec_.unknownChunks) out_.Leaf(kUnknownLeaf, Junk(8));
    out_.End();
    // In source mode trailingBytes is a count of junk bytes. In canonical mode it is only a
    // switch: 1 and 500 both give the same chunk of 4096 zeros.
    if (spec_.trailingBytes > 0) {
      if (Source()) {
        out_.Bytes(Junk(spec_.trailingBytes));
      } else {
        out_.Header(0, 4096);
        out_.Fill(0, 4096);
      }
    }
    built_.bytes = out_.Take();
    return std::move(built_);
  }

 private:
  bool Source() const { return !spec_.canonical; }
  bool Xbox() const { return spec_.platform == 3; }
  bool Compressed() const { return spec_.storage != Storage::kPlain; }
  bool WithDecompLength() const { return spec_.platform == DecompLengthPlatform(); }
  // An entry is six 32-bit values with the decoded length and five without; Entry must write
  // exactly this much.
  std::size_t Stride() const { return WithDecompLength() ? 24 : 20; }
  std::size_t TextureCount() const { return spec_.textures.size(); }

  // Bytes that no reader looks at: junk in a source file, zeros as written.
  ByteArray Junk(std::size_t count) {
    ByteArray bytes(count);
    // The counter runs on from call to call, so the first byte is 0xA5 ^ 37 = 0x80 and one more
    // Junk call anywhere changes all the junk after it.
    for (auto& b : bytes) b = static_cast<std::uint8_t>(0xA5 ^ (junkCounter_++ * 37));
    return bytes;
  }
  ByteArray Spare(std::size_t count) { return Source() ? Junk(count) : ByteArray(count, 0); }

  void Padding(std::size_t length) {
    out_.Begin(0);
    out_.Bytes(Spare(length));
    out_.End();
  }

  // Where each texture's pixels and palette lie in the data area: textures in
  // reverse order, each region its pixels then its palette, with gaps between.
  void Layout() {
    built_.textures.resize(TextureCount());
    std::size_t cursor = 0;
    // With two textures of 128 and 64 pixel bytes and no palettes, the second lies at 0, the first
    // at 64 + 16 = 80, and areaEnd_ is 208, without the last gap.
    for (std::size_t k = TextureCount(); k-- > 0;) {
      const TextureLayout& texture = spec_.textures[k];
      BuiltTexture& b = built_.textures[k];
      b.memStart = static_cast<std::int32_t>(cursor);
      const auto held = static_cast<std::int32_t>(texture.pixels.size());
      b.length = texture.dataLength.value_or(held);
      b.paletteLength = static_cast<std::int32_t>(texture.palette.size());
      const std::size_t gap = texture.palette.empty() ? 0 : texture.paletteGap;
      // Counted from the pixels really held, not from b.length, which dataLength may override.
      // With 64 pixel bytes at 0 and a gap of 4, the palette is at 68.
      b.paletteOffset = texture.palette.empty() ? 0 : b.memStart + held + static_cast<std::int32_t>(gap);
      const std::size_t regionLength = texture.pixels.size() + gap + texture.palette.size();
      cursor += regionLength + kRegionGap;
      areaEnd_ = std::max(areaEnd_, static_cast<std::size_t>(b.memStart) + regionLength);
      if (Xbox()) {
        b.xboxFormatCode = texture.formatCode.value_or(XboxFormatCode(texture.format));
        // The platform-independent code follows from the Xbox code, even an overridden one, so an
        // override of 11 also makes MakeBlock treat the pixels as P8. Codes other than these three
        // give 0.
        b.formatCode = b.xboxFormatCode == 11   ? FormatCode(PixelFormat::kP8)
                       : b.xboxFormatCode == 12 ? FormatCode(PixelFormat::kDxt1)
                       : b.xboxFormatCode == 14 ? FormatCode(PixelFormat::kDxt3)
                                                : 0;
      } else {
        b.formatCode = texture.formatCode.value_or(FormatCode(texture.format));
      }
      if (Compressed()) MakeBlock(texture, b);
    }
  }

  // The block's contents: pixels (swizzled for Xbox P8), the bytes before the
  // palette, palette, header copy.
  void MakeBlock(const TextureLayout& texture, BuiltTexture& b) {
    ByteArray contents = texture.pixels;
    if (Xbox() && b.formatCode == FormatCode(PixelFormat::kP8) && !texture.storedAsGiven) {
      contents = SwizzleLevels(texture.width, texture.height, texture.pixels);
    }
    if (!texture.palette.empty()) {
      // These bytes depend on their index alone, unlike Junk, so the block's contents are the same
      // in both modes and the junk counter stays where it was.
      const ByteArray gap = GapBytes(texture.paletteGap);
      contents.insert(contents.end(), gap.begin(), gap.end());
    }
    contents.insert(contents.end(), texture.palette.begin(), texture.palette.end());
    if (spec_.storage == Storage::kAffix) {
      ChunkBuilder affix;
      // The block is kept as it is, so its skipped bytes are the same junk in
      // both modes.
      HeaderRecord(affix, texture, b, false);
      PcFormatRecord(affix, texture, b);
      b.affix = affix.Take();
      contents.insert(contents.end(), b.affix.begin(), b.affix.end());
    }
    // Taken after the last append, so it covers pixels, gap, palette and any header copy.
    b.decodedLength = static_cast<std::int32_t>(contents.size());
    switch (texture.block) {
      case BlockKind::kStored:
        b.block = StoredBlock(contents);
        break;
      case BlockKind::kLz:
        b.block = CompressData(contents, false);
        break;
      case BlockKind::kHuffman:
#if defined(QUILLET_FIXTURES_HAVE_HUFFMAN)
        b.block = test_support::EncodeHuffmanBlock(contents);
#else
        throw std::runtime_error("the Huffman test encoder is not part of this build");
#endif
        break;
    }
  }

  // Serves both the header chunk and the copy at the end of a block. Without `canonical` the hash
  // is written inverted, 0x00001000 as 0xFFFFEFFF, so a reader that trusts it here finds the wrong
  // texture.
  void HeaderRecord(ChunkBuilder& out, const TextureLayout& texture, const BuiltTexture& b, bool canonical) {
    const KeptValues& kept = texture.kept;
    out.I32(kept.texNull1);
    out.I32(kept.texNull2);
    out.I32(kept.texNull3);
    out.Text(texture.name, 24, canonical ? ByteArray{} : FixedJunk(8));
    out.U32(canonical ? texture.hash : ~texture.hash);
    out.I32(kept.texF1);
    out.I32(kept.texNull4);
    out.I32(b.memStart);
    out.I32(b.paletteOffset);
    out.I32(b.length);
    out.I32(b.paletteLength);
    out.I32(texture.pitchOrLinearSize);
    out.I16(texture.width);
    out.I16(texture.height);
    for (std::int32_t value : kept.texF2to9) out.I32(value);
    out.Bytes(canonical ? ByteArray(20, 0) : FixedJunk(20));
  }

  void PcFormatRecord(ChunkBuilder& out, const TextureLayout& texture, const BuiltTexture& b) {
    const KeptValues& kept = texture.kept;
    out.I32(kept.fmtNull1);
    out.I32(kept.fmtNull2);
    out.I32(texture.dxt1Alpha ? 1 : 0);
    out.I32(kept.fmtD1);
    out.I32(kept.fmtD2);
    out.I32(b.formatCode);
    out.I32(kept.fmtNull3);
    out.I32(kept.fmtNull4);
  }

  static ByteArray FixedJunk(std::size_t count) {
    ByteArray bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(0xC3 + 11 * i);
    return bytes;
  }

  void InfoContainer() {
    out_.Begin(kInfoContainer);
    PackInfo();
    if (Source() && spec_.unknownChunks) out_.Leaf(kUnknownLeaf, Junk(20));
    HashList();
    if (spec_.paddingChunks) Padding(40);
    if (Compressed()) CompressedInfo();
    // With kAffix these records sit at the end of each block instead. With kHeaderless they are
    // nowhere, and only the hash list and the block table describe the textures.
    if (spec_.storage != Storage::kAffix && spec_.storage != Storage::kHeaderless) {
      TextureHeaders();
      FormatRecords();
    }
    out_.End();
  }

  void PackInfo() {
    out_.Begin(kPackInfo);
    out_.I32(spec_.platform);
    // The two widths differ by platform but add up to 92 either way, so the pack's hash keeps its
    // offset.
    out_.Text(spec_.identifier, Xbox() ? 32 : 28, Spare(6));
    out_.Text(spec_.filePath, Xbox() ? 60 : 64, Spare(6));
    out_.U32(spec_.hash);
    out_.Bytes(Spare(24));
    out_.End();
  }

  void HashList() {
    out_.Begin(kHashList);
    for (const TextureLayout& texture : spec_.textures) {
      // The only place where source mode writes a texture's true hash; the header records and the
      // block table are in this same texture order.
      out_.U32(texture.hash);
      out_.Bytes(Spare(4));
    }
    out_.End();
  }

  // Entries are filled in once the blocks have their places.
  void CompressedInfo() {
    out_.Begin(kCompressedInfo);
    // Taken after Begin, so it points at the first entry. The space is reserved now because the
    // block offsets are known only once the data chunk, further on, is written.
    tablePosition_ = out_.Position();
    out_.Fill(0, Stride() * TextureCount());
    out_.Bytes(Spare(static_cast<std::size_t>(spec_.compressedInfoSpare)));
    out_.End();
  }

  void TextureHeaders() {
    out_.Begin(kTextureHeaders);
    for (std::size_t i = 0; i < TextureCount(); ++i) {
      HeaderRecord(out_, spec_.textures[i], built_.textures[i], spec_.canonical);
    }
    out_.End();
  }

  void FormatRecords() {
    out_.Begin(kFormatRecords);
    for (std::size_t i = 0; i < TextureCount(); ++i) {
      const TextureLayout& texture = spec_.textures[i];
      const BuiltTexture& b = built_.textures[i];
      if (Xbox()) {
        // An Xbox record is 16 bytes of values and 44 spare ones, 60 in all, against eight 32-bit
        // values on PC.
        out_.I32(texture.dxt1Alpha ? 1 : 0);
        out_.I32(texture.kept.fmtD1);
        out_.I32(texture.kept.fmtD2);
        out_.I32(b.xboxFormatCode);
        out_.Bytes(Spare(44));
      } else {
        PcFormatRecord(out_, texture, b);
      }
    }
    out_.End();
  }

  void NestedContainers() {
    out_.Begin(kUnknownContainer);
    out_.Leaf(kUnknownLeaf, Junk(12));
    out_.Begin(kInnerContainer);
    out_.Leaf(kUnknownLeaf, Junk(4));
    out_.End();
    out_.End();
  }

  void DataPart() {
    // Xbox packs have no link info: the id that holds it on PC holds the texture data here,
    // directly under the root unless the layout asks for a container.
    if (Xbox()) {
      const bool inContainer = Source() && spec_.xboxDataInContainer;
      if (inContainer) out_.Begin(kDataContainer);
      if (spec_.paddingChunks) Padding(16);
      DataChunk(kLinkOrXboxData);
      if (inContainer) {
        if (spec_.unknownChunks) out_.Leaf(kUnknownDataLeaf, Junk(8));
        out_.End();
      }
      return;
    }
    out_.Begin(kDataContainer);
    if (spec_.paddingChunks) Padding(16);
    LinkInfo();
    if (Source() && spec_.unknownChunks) out_.Leaf(kUnknownDataLeaf, Junk(4));
    if (spec_.paddingChunks) Padding(0);
    DataChunk(kTextureData);
    if (Source() && spec_.unknownChunks) out_.Leaf(kUnknownDataLeaf, Junk(8));
    out_.End();
  }

  void LinkInfo() {
    out_.Begin(kLinkOrXboxData);
    out_.I32(spec_.linkNull1);
    out_.I32(spec_.linkNull2);
    out_.I32(spec_.linkUnk1);
    // Both branches write 12 bytes, but the pack's hash is repeated only in canonical mode, so it
    // cannot be read from here in a source pack.
    if (Source()) {
      out_.Bytes(Junk(12));
    } else {
      out_.U32(spec_.hash);
      out_.Fill(0, 8);
    }
    out_.End();
  }

  void DataChunk(std::uint32_t id) {
    out_.Begin(id);
    if (Source()) {
      out_.Bytes(Junk(120));
    } else {
      out_.Fill(0x11, 120);
    }
    if (Compressed()) {
      Blocks();
    } else {
      PlainArea();
    }
    if (Source()) {
      out_.Bytes(Junk(5));
    } else {
      // Fills up to a multiple of 4: position 1030 gets 2 bytes, 1032 none. Source mode ends with
      // 5 junk bytes whatever the position.
      out_.Fill(0, (4 - out_.Position() % 4) % 4);
    }
    out_.End();
  }

  void PlainArea() {
    // Starting from spare bytes fills the gaps between regions. Offsets count from the area's
    // start, after the 120 bytes before it; an empty palette has offset 0 and copies nothing.
    ByteArray area = Spare(areaEnd_);
    for (std::size_t i = 0; i < TextureCount(); ++i) {
      const TextureLayout& texture = spec_.textures[i];
      const BuiltTexture& b = built_.textures[i];
      std::copy(texture.pixels.begin(), texture.pixels.end(), area.begin() + b.memStart);
      std::copy(texture.palette.begin(), texture.palette.end(), area.begin() + b.paletteOffset);
    }
    out_.Bytes(area);
  }

  // As written: packed in texture order. In a source file: last texture first,
  // with gaps.
  void Blocks() {
    for (std::size_t k = 0; k < TextureCount(); ++k) {
      // Three textures are written as 2, 1, 0 in source mode, while Entry still fills the table by
      // texture index, so table order and file order differ.
      const std::size_t i = Source() ? TextureCount() - 1 - k : k;
      BuiltTexture& b = built_.textures[i];
      if (Source()) out_.Bytes(Junk(3));
      // Counted from the start of the pack, not of the data chunk, and past the junk just written.
      b.blockOffset = static_cast<std::int32_t>(out_.Position());
      out_.Bytes(b.block);
      Entry(i);
    }
  }

  void Entry(std::size_t i) {
    const TextureLayout& texture = spec_.textures[i];
    const BuiltTexture& b = built_.textures[i];
    std::size_t at = tablePosition_ + i * Stride();
    const auto put = [&](std::uint32_t value) {
      out_.PatchU32(at, value);
      at += 4;
    };
    put(Source() ? ~texture.hash : texture.hash);
    put(static_cast<std::uint32_t>(b.blockOffset));
    put(static_cast<std::uint32_t>(b.block.size()));
    if (WithDecompLength()) put(static_cast<std::uint32_t>(b.decodedLength));
    put(Source() ? 0x5A5A : 256);
    put(Source() ? 0xDEADBEEF : 0);
  }

  const PackLayout& spec_;
  ChunkBuilder out_;
  BuiltPack built_;
  std::size_t areaEnd_ = 0;
  std::size_t tablePosition_ = 0;
  unsigned junkCounter_ = 1;
};

KeptValues DistinctKeptValues(std::uint32_t hash) {
  // Nineteen values fit in a step of 32, so textures whose hashes differ in the low 16 bits share
  // none, and a mixed-up field shows. Hash 0x1001 gives 131105 to 131123.
  const auto base = static_cast<std::int32_t>(hash & 0xFFFF) * 32;
  KeptValues kept;
  kept.texNull1 = base + 1;
  kept.texNull2 = base + 2;
  kept.texNull3 = base + 3;
  kept.texF1 = base + 4;
  kept.texNull4 = base + 5;
  for (std::size_t i = 0; i < kept.texF2to9.size(); ++i)
    kept.texF2to9[i] = base + 6 + static_cast<std::int32_t>(i);
  kept.fmtNull1 = base + 14;
  kept.fmtNull2 = base + 15;
  kept.fmtD1 = base + 16;
  kept.fmtD2 = base + 17;
  kept.fmtNull3 = base + 18;
  kept.fmtNull4 = base + 19;
  return kept;
}

}  // namespace

std::int32_t FormatCode(PixelFormat format) {
  switch (format) {
    case PixelFormat::kDxt1:
      // The DXT codes are four characters with the lowest byte first: 44 58 54 31 is "DXT1", and
      // only the digit changes below. The other formats use Direct3D's small numbers.
      return 0x31545844;
    case PixelFormat::kDxt2:
      return 0x32545844;
    case PixelFormat::kDxt3:
      return 0x33545844;
    case PixelFormat::kDxt4:
      return 0x34545844;
    case PixelFormat::kDxt5:
      return 0x35545844;
    case PixelFormat::kA8R8G8B8:
      return 21;
    case PixelFormat::kX8R8G8B8:
      return 22;
    case PixelFormat::kP8:
      return 41;
  }
  return 0;
}

std::int32_t XboxFormatCode(PixelFormat format) {
  switch (format) {
    case PixelFormat::kP8:
      return 11;
    case PixelFormat::kDxt1:
      return 12;
    case PixelFormat::kDxt3:
      return 14;
    // Formats without an Xbox code here get 0, which Layout maps to format code 0 as well.
    default:
      return 0;
  }
}

ByteArray GapBytes(std::size_t count) {
  ByteArray bytes(count);
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(0x5C + 29 * i);
  return bytes;
}

ByteArray StoredBlock(ByteSpan data) {
  ChunkBuilder out;
  out.Bytes(ByteSpan(reinterpret_cast<const std::uint8_t*>("RAWW"), 4));
  out.Bytes(std::array<std::uint8_t, 4>{1, 0x10, 0, 0});
  out.U32(static_cast<std::uint32_t>(data.size()));
  // The second length includes the 16 bytes of header: 100 bytes of data give 100 and 116.
  out.U32(static_cast<std::uint32_t>(data.size() + 16));
  out.Bytes(data);
  return out.Take();
}

TextureLayout MakeTexture(std::string name, std::uint32_t hash, PixelFormat format, int width, int height,
                        bool mipmaps, Pattern pattern) {
  TextureLayout texture;
  texture.name = std::move(name);
  texture.hash = hash;
  texture.width = static_cast<std::int16_t>(width);
  texture.height = static_cast<std::int16_t>(height);
  texture.format = format;
  texture.pitchOrLinearSize = PitchOrLinearSize(format, width, height);
  texture.kept = DistinctKeptValues(hash);
  // Palette textures have their own picture, so `pattern` has no effect on them.
  if (format == PixelFormat::kP8) {
    const IndexedPicture picture = PaletteImage(width, height);
    texture.pixels = EncodeIndexed(picture, mipmaps);
    texture.palette = picture.palette;
  } else {
    // Squares are a quarter of the width, 4 pixels at 16 wide, and at least 1 pixel for widths
    // below 4.
    const Picture picture = pattern == Pattern::kGradient
                                ? Gradient(width, height)
                                : Checkerboard(width, height, std::max(1, width / 4), Rgba{240, 200, 40, 255},
                                               Rgba{30, 60, 200, 128});
    texture.pixels = EncodePicture(picture, format, mipmaps);
  }
  return texture;
}

BuiltPack BuildPack(const PackLayout& layout) { return Builder(layout).Build(); }

ByteArray PackBytes(const PackLayout& layout) { return BuildPack(layout).bytes; }

// Changes its own copy, so a test can build the source and the canonical pack from one layout.
PackLayout Canonical(PackLayout layout) {
  layout.canonical = true;
  return layout;
}

}  // namespace quillet::test_support
