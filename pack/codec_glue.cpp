/*
 * Turns plain bytes into texture data blocks and back, choosing the path by the block's first four
 * bytes or by the requested compression. LZ and Huffman decoding and the reference compression go
 * through a shared library that is loaded on first need. Stored blocks are handled here, and the
 * other compression levels go to the built-in encoder, so neither needs the library. Failures to
 * compress are thrown, while a block that cannot be decoded comes back as nullopt or as an empty
 * array.
 */
#include "pack/codec_glue.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "codec/lz_encoder.h"
#include "codec/vrakcodec.h"
#include "common/le_writer.h"
#include "common/platform/shared_library.h"

namespace quillet {
namespace {

// The size test comes first, so a block shorter than four bytes matches no magic and ends up
// Unknown. The fifth element of `magic` is the literal's terminator and is not compared.
bool HasMagic(ByteSpan block, const char (&magic)[5]) {
  return block.size() >= 4 && std::equal(block.begin(), block.begin() + 4, magic);
}

// The library, found by file name at the first call and kept loaded.
struct CodecLibrary {
  vrak_operation compress = nullptr;
  vrak_operation decompress2 = nullptr;
  vrak_operation decompressHuff = nullptr;
};

// A non-null `compress` marks the library as loaded. A failed load throws before anything is
// stored, so the next call tries again. After a successful load the table is not written again,
// which lets callers use the returned reference without the lock.
const CodecLibrary& Library() {
  static std::mutex mutex;
  static CodecLibrary library;
  std::lock_guard lock(mutex);
  if (library.compress == nullptr) {
    const platform::SharedLibrary loaded = platform::SharedLibrary::Load(CodecLibraryFileName());
    if (!loaded.IsLoaded()) throw CodecUnavailable("cannot load " + CodecLibraryFileName());
    CodecLibrary found;
    found.compress = reinterpret_cast<vrak_operation>(loaded.Symbol("Compress"));
    found.decompress2 = reinterpret_cast<vrak_operation>(loaded.Symbol("Decompress2"));
    found.decompressHuff = reinterpret_cast<vrak_operation>(loaded.Symbol("DecompressHuff"));
    if (found.compress == nullptr || found.decompress2 == nullptr || found.decompressHuff == nullptr) {
      throw CodecUnavailable(CodecLibraryFileName() + " lacks an operation");
    }
    // Stored only once all three operations are found, so a partly filled table is never taken for
    // a loaded one.
    library = found;
  }
  return library;
}

struct ResultFreer {
  void operator()(vrak_array* array) const { vrak_array_free(array); }
};

// Runs one library operation; nullopt stands for its "no array". The result
// is freed even when copying it runs out of memory.
std::optional<ByteArray> Call(vrak_operation operation, ByteSpan input) {
  const std::unique_ptr<vrak_array, ResultFreer> result(operation(input.data(), input.size()));
  if (!result) return std::nullopt;
  return ByteArray(result->data, result->data + result->length);
}

// The header is 4 + 1 + 1 + 2 + 4 + 4 = 16 bytes, which must stay equal to
// kStoredBlockHeaderLength. For 100 bytes of data the two lengths written are 100 and 116.
ByteArray MakeStoredBlock(ByteSpan data) {
  ByteArray block;
  block.reserve(data.size() + kStoredBlockHeaderLength);
  LeWriter out(block);
  out.PutBytes(ByteSpan(reinterpret_cast<const std::uint8_t*>("RAWW"), 4));
  out.PutU8(1);
  out.PutU8(0x10);
  out.PutU16(0);
  out.PutU32(static_cast<std::uint32_t>(data.size()));
  out.PutU32(static_cast<std::uint32_t>(data.size() + kStoredBlockHeaderLength));
  out.PutBytes(data);
  return block;
}

}  // namespace

std::string CodecLibraryFileName() { return platform::SharedLibraryFileName("vrakcodec"); }

BlockKind KindOfBlock(ByteSpan block) {
  if (HasMagic(block, "VRAK")) return BlockKind::Lz;
  if (HasMagic(block, "HUFF")) return BlockKind::Huffman;
  if (HasMagic(block, "RAWW")) return BlockKind::Stored;
  return BlockKind::Unknown;
}

// A stored block of 16 bytes or fewer holds nothing.
ByteSpan StoredContents(ByteSpan block) {
  // The test also keeps subspan from being given an offset past the end of a shorter block. A
  // block of 20 bytes yields its last 4.
  if (block.size() <= kStoredBlockHeaderLength) return {};
  return block.subspan(kStoredBlockHeaderLength);
}

std::optional<ByteArray> DecodeBlock(ByteSpan block) {
  switch (KindOfBlock(block)) {
    case BlockKind::Lz:
      return Call(Library().decompress2, block);
    case BlockKind::Huffman:
      return Call(Library().decompressHuff, block);
    case BlockKind::Stored: {
      const ByteSpan contents = StoredContents(block);
      return ByteArray(contents.begin(), contents.end());
    }
    case BlockKind::Unknown:
      break;
  }
  return std::nullopt;
}

// An undecodable block and one that holds no data look the same here; DecodeBlock tells them
// apart.
ByteArray DecompressData(ByteSpan block) { return DecodeBlock(block).value_or(ByteArray{}); }

ByteArray CompressData(ByteSpan data, bool storeRaw) {
  if (storeRaw) return MakeStoredBlock(data);
  std::optional<ByteArray> block = Call(Library().compress, data);
  if (!block) throw CodecRefused("the codec made no block");
  return std::move(*block);
}

namespace {

struct CompressionNaming {
  Compression compression;
  std::string_view name;
};

// Both lookups below search this table, so a new Compression value needs a row here or its name
// comes back empty.
constexpr CompressionNaming kCompressionNames[] = {
    {Compression::kReference, "reference"},
    {Compression::kFast, "fast"},
    {Compression::kDefault, "default"},
    {Compression::kBest, "best"},
};

}  // namespace

std::string_view CompressionName(Compression compression) {
  for (const CompressionNaming& naming : kCompressionNames) {
    if (naming.compression == compression) return naming.name;
  }
  return {};
}

// The match is exact, including case.
std::optional<Compression> CompressionFromName(std::string_view name) {
  for (const CompressionNaming& naming : kCompressionNames) {
    if (naming.name == name) return naming.compression;
  }
  return std::nullopt;
}

ByteArray CompressData(ByteSpan data, Compression compression) {
  codec::LzLevel level = codec::LzLevel::kBest;
  switch (compression) {
    // The reference way returns at once through the library; the other cases only pick a level for
    // the encoder.
    case Compression::kReference:
      return CompressData(data, false);
    case Compression::kFast:
      level = codec::LzLevel::kFast;
      break;
    case Compression::kDefault:
      level = codec::LzLevel::kDefault;
      break;
    case Compression::kBest:
      level = codec::LzLevel::kBest;
      break;
  }
  std::optional<ByteArray> block = codec::EncodeLzBlock(data, level);
  if (!block) throw CodecRefused("the data are longer than a block may hold");
  return std::move(*block);
}

bool ProbeCodecLibrary() {
  try {
    const std::array<std::uint8_t, 16> zeros{};
    // The block is dropped, as only completing the call matters. A false result is not remembered,
    // so a later probe tries the load again.
    CompressData(zeros, false);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace quillet
