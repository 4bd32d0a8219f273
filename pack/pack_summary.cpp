/*
 * Walks the chunk tree of a pack in memory to collect its platform, identifier and texture count,
 * decoding no texture. ReadPackSummary runs one SummaryReader, whose Container calls itself for
 * nested containers, all depths sharing one read position and one summary. A LoadError raised
 * during the walk ends it and is returned as the summary's failure.
 */
#include "pack/pack_summary.h"

#include "pack/pack_codes.h"
#include "pack/pack_reader.h"

namespace quillet {
namespace {

// The chunk walk of the loader, reading two chunks only.
class SummaryReader {
 public:
  explicit SummaryReader(ByteSpan bytes)
      : in_(bytes, kReadAllowance + static_cast<std::int64_t>(bytes.size())) {}

  PackSummary Read() {
    const ChunkHeader root = in_.ReadChunkHeader();
    if (root.id != codes::kRootChunk) throw LoadError(LoadFailure::kNotTextureFile);
    Container(root, 1);
    return summary_;
  }

 private:
  static constexpr std::int64_t kReadAllowance = std::int64_t{1} << 20;

  void Container(const ChunkHeader& header, int depth) {
    if (header.length < 0) throw LoadError(LoadFailure::kDamagedChunk);
    if (depth > kMaxChunkNesting) throw LoadError(LoadFailure::kNestedTooDeep);
    while (!in_.AtChunkEnd(header)) {
      const ChunkHeader child = in_.ReadChunkHeader();
      if (codes::IsContainer(child.id)) {
        Container(child, depth + 1);
        continue;
      }
      if (child.length < 0 || child.endOffset > in_.Size()) throw LoadError(LoadFailure::kDamagedChunk);
      if (child.id == codes::kPackInfoChunk) PackInfo();
      // As the loader counts: an entry begins wherever the chunk has not ended.
      if (child.id == codes::kHashListChunk)
        summary_.textureCount += static_cast<std::int32_t>((child.length + 7) / 8);
      // A hash list is counted from its length alone, so its payload still has to be passed.
      in_.SkipToChunkEnd(child);
    }
  }

  void PackInfo() {
    // Read first, since the platform decides how wide the identifier is.
    summary_.platform = in_.ReadI32();
    const codes::PlatformInfo* platform = codes::FindPlatform(summary_.platform);
    if (platform == nullptr) throw LoadError(LoadFailure::kUnsupportedPlatform, summary_.platform);
    summary_.identifier = in_.ReadFixedString(static_cast<std::int64_t>(platform->identifierWidth));
  }

  PackReader in_;
  PackSummary summary_;
};

}  // namespace

PackSummary ReadPackSummary(ByteSpan pack) {
  try {
    return SummaryReader(pack).Read();
  } catch (const LoadError& error) {
    // Starts afresh, so values gathered before the failure are dropped.
    PackSummary summary;
    summary.failure = error.Failure();
    summary.failureValue = error.Value();
    return summary;
  }
}

}  // namespace quillet
