/*
 * Moves one cursor over the pack's bytes while separate budgets run down. Reads charge the work
 * budget, and ReadBytes also charges what it keeps. Skips and seeks charge nothing, so going over
 * bytes costs only when they are read.
 */
#include "pack/pack_reader.h"

#include "common/text_1252.h"
#include "pack/load_error.h"

namespace quillet {

PackReader::PackReader(ByteSpan bytes, std::int64_t readBudget, std::int64_t decodeBudget,
                       std::int64_t keepBudget)
    : bytes_(bytes),
      cursor_(bytes),
      workLeft_(readBudget),
      decodingLeft_(decodeBudget),
      keepingLeft_(keepBudget) {}

// Using up a budget exactly is allowed: from 10, charges of 4, 4 and 2 leave 0, and one more byte
// throws.
void PackReader::ChargeWork(std::int64_t bytes) {
  workLeft_ -= bytes;
  if (workLeft_ < 0) throw LoadError(LoadFailure::kDamagedOversized);
}

void PackReader::ChargeDecoding(std::int64_t bytes) {
  decodingLeft_ -= bytes;
  if (decodingLeft_ < 0) throw LoadError(LoadFailure::kDamagedOversized);
}

std::int32_t PackReader::ReadI32() {
  ChargeWork(4);
  return cursor_.ReadI32();
}

std::int16_t PackReader::ReadI16() {
  ChargeWork(2);
  return cursor_.ReadI16();
}

// Uses Take, so the text counts as work but not as kept memory.
std::string PackReader::ReadFixedString(std::int64_t width) { return DecodeFixedString(Take(width)); }

void PackReader::ChargeKept(std::int64_t bytes) {
  keepingLeft_ -= bytes;
  if (keepingLeft_ < 0) throw LoadError(LoadFailure::kDamagedOversized);
}

ByteArray PackReader::ReadBytes(std::int64_t count) {
  // Comes before the allocation, so a damaged count cannot size the array. The limit is the whole
  // file, not the rest: 100 bytes from offset 60 of a 100-byte file give 40 real bytes and 60
  // zeros.
  if (count < 0 || count > Size()) throw LoadError(LoadFailure::kDamagedOversized);
  ChargeKept(count);
  return Take(count);
}

ByteArray PackReader::Take(std::int64_t count) {
  ChargeWork(count);
  ByteArray bytes(static_cast<std::size_t>(count));
  cursor_.Read(bytes);
  return bytes;
}

ByteArray PackReader::ReadBytes(std::int64_t count, std::int64_t at) {
  if (at < 0) throw LoadError(LoadFailure::kDamagedOversized);
  cursor_.Seek(static_cast<std::uint64_t>(at));
  return ReadBytes(count);
}

void PackReader::SkipBytes(std::int64_t count) {
  // A negative count would become a huge unsigned skip in the cast below.
  if (count < 0) throw LoadError(LoadFailure::kDamagedChunk);
  cursor_.Skip(static_cast<std::uint64_t>(count));
}

ChunkHeader PackReader::ReadChunkHeader() {
  ChunkHeader header;
  header.id = cursor_.ReadU32();
  header.length = cursor_.ReadI32();
  ChargeWork(8);
  header.offset = Position();
  // A header at 100 with length 24 gives offset 108 and end 132. A negative length puts the end
  // before the payload, so AtChunkEnd is true at once.
  header.endOffset = header.offset + header.length;
  return header;
}

bool PackReader::AtChunkEnd(const ChunkHeader& header) const {
  return Position() >= header.endOffset || Position() >= Size();
}

void PackReader::SkipToChunkEnd(const ChunkHeader& header) {
  if (header.endOffset < 0) throw LoadError(LoadFailure::kDamagedChunk);
  cursor_.Seek(static_cast<std::uint64_t>(header.endOffset));
}

}  // namespace quillet
