// Any bytes as a pack: the loader must refuse or accept them without reading
// outside them, and whatever it accepts must save, or be refused by the
// writer, without writing outside its own chunks. A saved pack must load again,
// and the writer's read-back of what it wrote must never find its own framing
// broken (a file cut short or running on).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pack/tpk_loader.h"
#include "pack/tpk_writer.h"

namespace {

// Pack files that the fuzzer makes can ask for data areas of nearly 2 GiB;
// sound saves of them are not what this target looks for.
constexpr std::int64_t kLargestSave = std::int64_t{64} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quillet::LoadResult loaded = quillet::LoadPackBytes(quillet::ByteSpan(data, size));
  if (!loaded) {
    if (loaded.failure == quillet::LoadFailure::kNone) std::abort();
    return 0;
  }
  quillet::ByteArray saved;
  try {
    saved = quillet::WritePackBytes(*loaded.file, kLargestSave);
  } catch (const quillet::WriteError& error) {
    if (error.Failure() == quillet::WriteFailure::kReadBackBroken) std::abort();
    return 0;
  }
  if (!quillet::LoadPackBytes(saved)) std::abort();
  return 0;
}
