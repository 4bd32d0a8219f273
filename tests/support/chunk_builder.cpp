/*
 * Appends little-endian values to one growing buffer and works out chunk lengths afterwards. Begin
 * writes a zero length and stacks the payload's start; End pops the latest start and patches the
 * four bytes before it, so nested chunks close innermost first.
 */
#include <stdexcept>

#include "common/le_writer.h"
#include "common/text_1252.h"
#include "pack_builder.h"

namespace quillet::test_support {

void ChunkBuilder::Begin(std::uint32_t id) {
  U32(id);
  U32(0);
  open_.push_back(bytes_.size());
}

void ChunkBuilder::End() {
  if (open_.empty()) throw std::logic_error("ChunkBuilder::End without Begin");
  const std::size_t payload = open_.back();
  open_.pop_back();
  PatchU32(payload - 4, static_cast<std::uint32_t>(bytes_.size() - payload));
}

void ChunkBuilder::Header(std::uint32_t id, std::int32_t length) {
  U32(id);
  I32(length);
}

void ChunkBuilder::Leaf(std::uint32_t id, ByteSpan payload) {
  Header(id, static_cast<std::int32_t>(payload.size()));
  Bytes(payload);
}

void ChunkBuilder::U32(std::uint32_t value) {
  std::uint8_t b[4];
  StoreLe32(b, value);
  Bytes(b);
}

void ChunkBuilder::I16(std::int16_t value) {
  std::uint8_t b[2];
  StoreLe16(b, static_cast<std::uint16_t>(value));
  Bytes(b);
}

void ChunkBuilder::Bytes(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void ChunkBuilder::Fill(std::uint8_t value, std::size_t count) { bytes_.insert(bytes_.end(), count, value); }

// A 3-byte text in a width of 8 gets a zero, up to 4 tail bytes, then zeros. A text that fills the
// width is cut there and has no terminator.
void ChunkBuilder::Text(const std::string& text, std::size_t width, ByteSpan tail) {
  ByteArray field = EncodeWindows1252(text);
  if (field.size() < width) {
    field.push_back(0);
    field.insert(field.end(), tail.begin(), tail.end());
  }
  field.resize(width, 0);
  Bytes(field);
}

void ChunkBuilder::PatchU32(std::size_t at, std::uint32_t value) { StoreLe32(bytes_.data() + at, value); }

}  // namespace quillet::test_support
