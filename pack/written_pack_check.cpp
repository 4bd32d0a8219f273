#include "pack/written_pack_check.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "common/text_1252.h"
#include "pack/block_contents.h"
#include "pack/codec_glue.h"
#include "pack/load_error.h"
#include "pack/pack_codes.h"
#include "pack/pack_reader.h"
#include "pack/record_readers.h"

namespace quillet {
namespace {

// The reader visits each structure byte about once; the allowance covers the
// fixed records of a small pack.
constexpr std::int64_t kReadAllowance = std::int64_t{1} << 20;
constexpr std::int64_t kReadsPerFileByte = 4;

// What the loader finds in a pack, short of its pixel data and blocks.
struct PackOutline {
  std::int32_t platform = 0;
  bool hasHeaders = false;         // a texture header chunk
  bool hasCompressedInfo = false;  // a compressed-info chunk
  std::vector<CTpkTexture> textures;
  // Per texture, whether a data chunk met after its compressed-info entry
  // held the whole block that the entry points at (as the loader reads it).
  std::vector<bool> blockInside;
  // Per texture, whether the loader would take its pixels and palette from a
  // data chunk of a plain pack without refusing them.
  std::vector<bool> regionsReadable;
  // The file offset of the data area of the last data chunk met, whose
  // pixels and palettes the loader keeps (plain packs).
  std::int64_t dataArea = 0;
  std::int64_t rootEnd = 0;
};

// The loader's walk of the chunk tree (containers and leaves alike), reading
// only the records.
class OutlineReader {
 public:
  explicit OutlineReader(ByteSpan bytes)
      : in_(bytes, kReadAllowance + kReadsPerFileByte * static_cast<std::int64_t>(bytes.size()), 0,
            kReadAllowance + static_cast<std::int64_t>(bytes.size())) {}

  // Throws LoadError where the loader would refuse the file.
  PackOutline Read() {
    const ChunkHeader root = in_.ReadChunkHeader();
    if (root.id != codes::kRootChunk) throw LoadError(LoadFailure::kNotTextureFile);
    ReadContainer(root, 1);
    outline_.rootEnd = root.endOffset;
    return std::move(outline_);
  }

 private:
  void ReadContainer(const ChunkHeader& header, int depth) {
    if (header.length < 0) throw LoadError(LoadFailure::kDamagedChunk);
    if (depth > kMaxChunkNesting) throw LoadError(LoadFailure::kNestedTooDeep);
    while (!in_.AtChunkEnd(header)) {
      const ChunkHeader child = in_.ReadChunkHeader();
      if (codes::IsContainer(child.id)) {
        ReadContainer(child, depth + 1);
      } else {
        ReadLeaf(child);
      }
    }
  }

  void ReadLeaf(const ChunkHeader& header) {
    if (header.length < 0 || header.endOffset > in_.Size()) throw LoadError(LoadFailure::kDamagedChunk);
    const bool xbox = outline_.platform == codes::kPlatformXbox;
    switch (header.id) {
      case codes::kPackInfoChunk:
        outline_.platform = in_.ReadI32();
        if (codes::FindPlatform(outline_.platform) == nullptr) {
          throw LoadError(LoadFailure::kUnsupportedPlatform, outline_.platform);
        }
        break;
      case codes::kHashListChunk:
        ReadHashList(header);
        break;
      case codes::kCompressedInfoChunk:
        ReadCompressedEntries();
        break;
      case codes::kTextureHeaderChunk:
        outline_.hasHeaders = true;
        for (CTpkTexture& texture : outline_.textures) ReadTextureHeader(in_, texture);
        break;
      case codes::kFormatRecordChunk:
        ReadFormatRecords();
        break;
      case codes::kLinkChunk:
        if (xbox) NoteDataChunk(header);
        break;
      case codes::kTextureDataChunk:
        NoteDataChunk(header);
        break;
      default:
        break;
    }
    in_.SkipToChunkEnd(header);
  }

  void ReadHashList(const ChunkHeader& header) {
    while (!in_.AtChunkEnd(header)) {
      in_.ChargeKept(sizeof(CTpkTexture));
      outline_.textures.emplace_back().Hash = in_.ReadI32();
      in_.ReadI32();
    }
    outline_.blockInside.assign(outline_.textures.size(), false);
    outline_.regionsReadable.assign(outline_.textures.size(), false);
  }

  void ReadCompressedEntries() {
    outline_.hasCompressedInfo = true;
    const bool withDecompLength = codes::HasDecompLength(outline_.platform);
    for (CTpkTexture& texture : outline_.textures) ReadCompressedEntry(in_, texture, withDecompLength);
  }

  void ReadFormatRecords() {
    for (CTpkTexture& texture : outline_.textures) {
      if (outline_.platform == codes::kPlatformXbox) {
        ReadXboxFormatRecord(in_, texture);
      } else if (codes::FindPlatform(outline_.platform) != nullptr) {
        ReadPcFormatRecord(in_, texture);
      }
    }
  }

  // What the loader would read from this data chunk: the blocks at the
  // offsets of the compressed-info entries, or the pixels and palettes at
  // their offsets in the data area after the fill.
  void NoteDataChunk(const ChunkHeader& header) {
    const std::int64_t size = in_.Size();
    const std::int64_t area = header.offset + codes::kDataFillLength;
    outline_.dataArea = area;
    for (std::size_t i = 0; i < outline_.textures.size(); ++i) {
      const CTpkTexture& texture = outline_.textures[i];
      if (outline_.hasCompressedInfo) {
        const std::int64_t start = texture.CompressedOffset;
        const std::int64_t end = start + texture.CompressedLength;
        outline_.blockInside[i] = texture.CompressedLength > 0 && start >= area && end <= header.endOffset;
      } else {
        const auto readable = [&](std::int64_t offset, std::int64_t length) {
          return length >= 0 && length <= size && area + offset >= 0;
        };
        outline_.regionsReadable[i] =
            readable(texture.TexMemStart, texture.TexLength) &&
            (texture.TexPaletteLength <= 0 || readable(texture.TexPaletteOffset, texture.TexPaletteLength));
      }
    }
  }

  PackReader in_;
  PackOutline outline_;
};

// The name as the file holds it: Windows-1252, cut to the field.
std::string StoredName(const std::string& name) {
  return DecodeFixedString(EncodeFixedString(name, static_cast<std::size_t>(codes::kTextureNameWidth)));
}

using Kind = WrittenPackDifference::Kind;
using What = WrittenPackDifference::What;
using Field = WrittenPackDifference::Field;
using Contents = WrittenPackDifference::Contents;

WrittenPackDifference Found(Kind kind, What what) {
  WrittenPackDifference difference;
  difference.kind = kind;
  difference.what = what;
  return difference;
}

// The first field of a texture that reads back differently, or nothing.
std::optional<WrittenPackDifference::Field> TextureDifference(const PackOutline& outline, std::size_t index,
                                                              const CTpkTexture& model,
                                                              const CTpkFile& pack) {
  const CTpkTexture& found = outline.textures[index];
  if (found.Hash != model.Hash) return Field::kHash;
  // Packs whose blocks end in a header copy take each texture's header and
  // format record from there; all others from the texture header and format
  // record chunks (or from nothing: then the fields stay 0 on both sides).
  if (!pack.BlocksCarryHeaderCopy()) {
    if (found.TexName != StoredName(model.TexName)) return Field::kName;
    if (found.TexWidth != model.TexWidth || found.TexHeight != model.TexHeight) return Field::kDimensions;
    if (found.TexLength != model.TexLength || found.TexPaletteLength != model.TexPaletteLength ||
        found.TexMemStart != model.TexMemStart || found.TexPaletteOffset != model.TexPaletteOffset) {
      return Field::kDataPlace;
    }
    const bool xbox = pack.FileInfo.Platform == codes::kPlatformXbox;
    if ((xbox ? found.FmtFormatXBOX != model.FmtFormatXBOX : found.FmtFormat != model.FmtFormat) ||
        found.FmtAlphaChannel != model.FmtAlphaChannel) {
      return Field::kFormat;
    }
  }
  if (pack.CompressedData) {
    const bool withDecompLength = codes::HasDecompLength(pack.FileInfo.Platform);
    if (!outline.blockInside[index] ||
        found.CompressedLength != static_cast<std::int64_t>(model.CmpDataView().size()) ||
        (withDecompLength && found.CompressedDecompLength != model.CompressedDecompLength)) {
      return Field::kBlock;
    }
  } else if (!outline.regionsReadable[index]) {
    return Field::kDataPlace;
  }
  return std::nullopt;
}

std::optional<WrittenPackDifference> CompareOutline(const PackOutline& outline, std::int64_t size,
                                                    const CTpkFile& pack) {
  const std::int64_t closing = pack.NullEndChunk ? codes::kChunkHeaderLength + codes::kClosingChunkLength : 0;
  if (size != outline.rootEnd + closing) {
    WrittenPackDifference difference = Found(Kind::kFraming, What::kSize);
    difference.found = size;
    difference.expected = outline.rootEnd + closing;
    return difference;
  }
  const auto count = static_cast<std::int64_t>(outline.textures.size());
  if (count != pack.TextureCount()) {
    WrittenPackDifference difference = Found(Kind::kContents, What::kTextureCount);
    difference.found = count;
    difference.expected = pack.TextureCount();
    return difference;
  }
  if (outline.platform != pack.FileInfo.Platform) {
    return Found(Kind::kContents, What::kPlatform);
  }
  if (outline.hasCompressedInfo != pack.CompressedData || outline.hasHeaders == pack.InnerMeta) {
    return Found(Kind::kContents, What::kListKind);
  }
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    if (const auto field =
            TextureDifference(outline, static_cast<std::size_t>(i), pack.GetTexture(i), pack)) {
      WrittenPackDifference difference = Found(Kind::kContents, What::kTextureField);
      difference.texture = i;
      difference.field = *field;
      return difference;
    }
  }
  return std::nullopt;
}

WrittenPackDifference Unreadable(LoadFailure why) {
  WrittenPackDifference difference = Found(Kind::kFraming, What::kUnreadable);
  difference.unreadable = why;
  return difference;
}

// What the texture's block in the written file holds against the model: the
// same bytes where the model kept the block untouched, else the same parts
// once decoded. The block's place was checked with the structure.
std::optional<Contents> BlockDifference(ByteSpan block, const CTpkTexture& model, bool withHeaderCopy) {
  if (!model.DataIsDecompressed) {
    const ByteSpan kept = model.CmpDataView();
    if (std::equal(block.begin(), block.end(), kept.begin(), kept.end())) return std::nullopt;
    return Contents::kOtherBlock;
  }
  // A stored block holds its contents as they are: looked at in place.
  std::optional<ByteArray> decoded;
  ByteSpan contents = StoredContents(block);
  if (KindOfBlock(block) != BlockKind::Stored) {
    decoded = DecodeBlock(block);
    if (!decoded) return Contents::kUndecodableBlock;
    contents = *decoded;
  }
  if (!ContentsShowTexture(contents, model, withHeaderCopy)) return Contents::kOtherPixels;
  return std::nullopt;
}

std::optional<WrittenPackDifference> CompareBlocks(const PackOutline& outline, ByteSpan written,
                                                   const CTpkFile& pack) {
  const bool withHeaderCopy = pack.BlocksCarryHeaderCopy();
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& found = outline.textures[static_cast<std::size_t>(i)];
    const ByteSpan block = written.subspan(static_cast<std::size_t>(found.CompressedOffset),
                                           static_cast<std::size_t>(found.CompressedLength));
    const CTpkTexture& model = pack.GetTexture(i);
    if (const auto difference = BlockDifference(block, model, withHeaderCopy)) {
      WrittenPackDifference result = Found(Kind::kContents, What::kTextureContents);
      result.texture = i;
      result.name = model.TexName;
      result.contents = *difference;
      return result;
    }
  }
  return std::nullopt;
}

// The parts of the data area that regions written later cover, as disjoint
// ranges [start, end) that do not touch.
class CoveredRanges {
 public:
  // Calls `visit(from, to)` for each part of [start, end) that no range added
  // so far covers, until it returns false; returns false then.
  template <typename Visit>
  bool VisitUncovered(std::int64_t start, std::int64_t end, Visit visit) const {
    auto range = ranges_.upper_bound(start);
    if (range != ranges_.begin() && std::prev(range)->second > start) --range;
    std::int64_t at = start;
    for (; range != ranges_.end() && range->first < end; ++range) {
      if (range->first > at && !visit(at, range->first)) return false;
      at = std::max(at, range->second);
    }
    return at >= end || visit(at, end);
  }

  void Add(std::int64_t start, std::int64_t end) {
    if (start >= end) return;
    auto range = ranges_.upper_bound(start);
    if (range != ranges_.begin() && std::prev(range)->second >= start) --range;
    while (range != ranges_.end() && range->first <= end) {
      start = std::min(start, range->first);
      end = std::max(end, range->second);
      range = ranges_.erase(range);
    }
    ranges_.emplace(start, end);
  }

 private:
  std::map<std::int64_t, std::int64_t> ranges_;
};

// Whether the data area of a plain pack holds what the writer meant to put
// there: each texture's palette and its pixel data (an Xbox P8 texture's in
// row order), at their offsets, except where a region written later lies
// over them (the later write wins).
std::optional<WrittenPackDifference> CompareDataArea(const PackOutline& outline, ByteSpan written,
                                                     const CTpkFile& pack) {
  struct Region {
    std::int32_t texture;
    std::int64_t start;
    ByteSpan bytes;
  };
  std::vector<ByteArray> converted(static_cast<std::size_t>(pack.TextureCount()));
  std::vector<Region> regions;
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& texture = pack.GetTexture(i);
    if (texture.TexPaletteLength > 0)
      regions.push_back({i, outline.dataArea + texture.TexPaletteOffset, texture.PaletteView()});
    regions.push_back({i, outline.dataArea + texture.TexMemStart,
                       texture.GetDataView(converted[static_cast<std::size_t>(i)])});
  }
  const auto size = static_cast<std::int64_t>(written.size());
  CoveredRanges covered;
  for (auto region = regions.rbegin(); region != regions.rend(); ++region) {
    const std::int64_t end = region->start + static_cast<std::int64_t>(region->bytes.size());
    const bool same = region->start >= 0 && end <= size &&
                      covered.VisitUncovered(region->start, end, [&](std::int64_t from, std::int64_t to) {
                        const auto at = static_cast<std::size_t>(from - region->start);
                        const auto count = static_cast<std::size_t>(to - from);
                        return std::equal(region->bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                          region->bytes.begin() + static_cast<std::ptrdiff_t>(at + count),
                                          written.begin() + static_cast<std::ptrdiff_t>(from));
                      });
    if (!same) {
      WrittenPackDifference result = Found(Kind::kContents, What::kTextureContents);
      result.texture = region->texture;
      result.name = pack.GetTexture(region->texture).TexName;
      result.contents = Contents::kOtherPixels;
      return result;
    }
    covered.Add(region->start, end);
  }
  return std::nullopt;
}

}  // namespace

std::optional<WrittenPackDifference> FindWrittenPackDifference(ByteSpan written, const CTpkFile& model,
                                                               ReadBackDepth depth) {
  PackOutline outline;
  try {
    outline = OutlineReader(written).Read();
  } catch (const LoadError& error) {
    return Unreadable(error.Failure());
  }
  if (auto difference = CompareOutline(outline, static_cast<std::int64_t>(written.size()), model)) {
    return difference;
  }
  if (depth == ReadBackDepth::kStructure) return std::nullopt;
  return model.CompressedData ? CompareBlocks(outline, written, model)
                              : CompareDataArea(outline, written, model);
}

}  // namespace quillet
