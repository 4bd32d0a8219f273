// Any bytes as a pack, held to the save property (save_reload_property.h):
// whatever loads and saves loads again with the same textures, and saving
// that again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/save_reload_property.h"

namespace {

// Pack files that the fuzzer makes can ask for data areas of nearly 2 GiB;
// sound saves of them are not what this target looks for.
constexpr std::int64_t kLargestSave = std::int64_t{64} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const quillet::fuzz::SaveReloadOutcome outcome =
      quillet::fuzz::CheckSaveReload(quillet::ByteSpan(data, size), kLargestSave);
  if (outcome.kind == quillet::fuzz::SaveReloadOutcome::Kind::kBroken) {
    std::fprintf(stderr, "save property broken: %s\n", outcome.detail.c_str());
    std::abort();
  }
  return 0;
}
