#pragma once

#include <cstdint>
#include <string>

#include "common/byte_array.h"
#include "common/le_reader.h"

namespace quillet {

// Containers nested deeper than this are refused as damaged.
inline constexpr int kMaxChunkNesting = 64;

// The header of one chunk: its identifier and length as stored, the offset of
// its payload (just after the 8 header bytes) and the offset past the payload.
// Offsets are 64-bit so that no sum can overflow; they are 0-based.
struct ChunkHeader {
  std::uint32_t id = 0;
  std::int32_t length = 0;
  std::int64_t offset = 0;
  std::int64_t endOffset = 0;
};

// The reading primitives that every chunk reader shares, over the bytes of a
// file (or of a header copy) in memory. Reads that run past the end give
// zeros for the missing bytes, as the format expects; nothing is ever read
// outside the bytes.
//
// Every primitive charges the bytes it consumes to a work budget, and decoded
// blocks are charged to a second one, so that a damaged file whose records
// make the reader go over the same bytes again and again, or decode huge
// blocks again and again, is refused instead of keeping the reader busy for
// hours. What the pack keeps in memory (the byte copies of ReadBytes, and
// whatever the loader charges for its textures) goes to a third budget, so
// that such a file is refused before it fills the memory. Copies that could
// not fit in the file at all are refused outright. Failures raise LoadError.
class PackReader {
 public:
  PackReader(ByteSpan bytes, std::int64_t readBudget, std::int64_t decodeBudget = 0,
             std::int64_t keepBudget = 0);

  std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }
  std::int64_t Position() const { return static_cast<std::int64_t>(cursor_.Position()); }

  std::int32_t ReadI32();
  std::int16_t ReadI16();
  // `width` bytes of Windows-1252 text, cut before the first NUL byte.
  std::string ReadFixedString(std::int64_t width);
  // The next `count` bytes, a copy that counts as kept.
  ByteArray ReadBytes(std::int64_t count);
  // `count` bytes from the absolute offset `at`; the position then lies just
  // after them. A negative count or offset, or a count larger than the whole
  // file, is refused.
  ByteArray ReadBytes(std::int64_t count, std::int64_t at);
  void SkipBytes(std::int64_t count);

  ChunkHeader ReadChunkHeader();
  // Whether the position is at or after the chunk's end, or at or after the
  // end of the bytes (nothing more to read there).
  bool AtChunkEnd(const ChunkHeader& header) const;
  void SkipToChunkEnd(const ChunkHeader& header);

  // Charges work done on the reader's behalf: bytes visited, bytes decoded,
  // bytes of memory kept.
  void ChargeWork(std::int64_t bytes);
  void ChargeDecoding(std::int64_t bytes);
  void ChargeKept(std::int64_t bytes);

 private:
  // The next `count` bytes (count >= 0), zeros where the bytes end.
  ByteArray Take(std::int64_t count);

  ByteSpan bytes_;
  LeReader cursor_;
  std::int64_t workLeft_;
  std::int64_t decodingLeft_;
  std::int64_t keepingLeft_;
};

}  // namespace quillet
