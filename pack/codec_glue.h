#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/byte_array.h"

namespace quillet {

// The codec library could not be loaded, or lacks an operation.
class CodecUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The codec library is there but could not make a block of the data: they are
// longer than a block may hold, or memory ran out.
class CodecRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class BlockKind { Lz, Huffman, Stored, Unknown };

// A stored block ("RAWW") is its data behind a header of this length.
inline constexpr std::size_t kStoredBlockHeaderLength = 16;

// The kind of a texture data block, told by its first four bytes.
BlockKind KindOfBlock(ByteSpan block);

// The plain bytes of a block of any kind, or nullopt for a block of unknown
// kind and for one that the codec library refuses as damaged. A stored block
// of 16 bytes or fewer holds no data. Throws CodecUnavailable when the library
// cannot be reached.
std::optional<ByteArray> DecodeBlock(ByteSpan block);

// The contents of a stored block, in place: what DecodeBlock copies out.
ByteSpan StoredContents(ByteSpan block);

// The plain bytes of a block of any kind: LZ and Huffman blocks through the
// codec library, stored blocks directly. A block of unknown kind, one the
// library refuses, and a stored block of 16 bytes or fewer give an empty
// array. Throws CodecUnavailable when the library cannot be reached.
ByteArray DecompressData(ByteSpan block);

// A block for plain bytes: an LZ block made by the codec library, or with
// `storeRaw` a stored block. Throws CodecUnavailable when the library cannot be
// reached and CodecRefused when it cannot make the block.
ByteArray CompressData(ByteSpan data, bool storeRaw);

// How LZ blocks are made: by the codec library's Compress (the reference:
// literals and runs of equal bytes, byte for byte as it always made them),
// or by the LZ encoder, which finds near and far matches, at one of its
// levels (each smaller than the one before and slower). All are blocks of
// the same format, read by the same decoder.
enum class Compression { kReference, kFast, kDefault, kBest };

// The names the command line and the settings use: "reference", "fast",
// "default", "best".
std::string_view CompressionName(Compression compression);
std::optional<Compression> CompressionFromName(std::string_view name);

// An LZ block for plain bytes, made as `compression` says. Throws as
// CompressData above does (the encoder's levels need no library: they throw
// CodecRefused for data longer than a block may hold, and std::bad_alloc).
ByteArray CompressData(ByteSpan data, Compression compression);

// Whether a call into the codec library completes; loads it on the first call.
bool ProbeCodecLibrary();

// The platform's file name of the codec library, for messages.
std::string CodecLibraryFileName();

}  // namespace quillet
