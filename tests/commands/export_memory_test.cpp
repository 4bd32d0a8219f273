// Export All looks at the textures one at a time: it holds no copy of the
// pack beside the one it opened.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "session_test_util.h"

namespace quillet {
namespace {

using test_support::OpenedPack;
using test_support::TempFolder;

// The process's peak resident memory in bytes since it was last reset, or 0
// where the system does not tell.
std::int64_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  }
  return 0;
}

bool ResetPeakResident() { return static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5"); }

TEST(ExportAllMemory, StaysWithinAFifthOverThePacksSize) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory aside and adds its own";
#endif
  // 512 textures of 256 KiB: a plain pack of 128 MiB.
  test_support::PackLayout layout;
  layout.platform = 4;
  for (std::uint32_t i = 0; i < 512; ++i) {
    layout.textures.push_back(test_support::MakeTexture("T" + std::to_string(i), 0x10000 + i,
                                                        test_support::PixelFormat::kA8R8G8B8, 256, 256));
  }
  TempFolder folder;
  std::int64_t packSize = 0;
  {
    OpenedPack pack(layout, folder);
    packSize = static_cast<std::int64_t>(std::filesystem::file_size(pack.path));
  }
  layout.textures.clear();
  OpenedPack pack(folder / "pack.bin");
  if (PeakResidentBytes() == 0 || !ResetPeakResident())
    GTEST_SKIP() << "the system does not tell peak memory";

  std::filesystem::create_directories(folder / "out");
  ASSERT_TRUE(pack.session.ExportAll(folder / "out", ExportKind::kDds).Done());
  const double ratio = static_cast<double>(PeakResidentBytes()) / static_cast<double>(packSize);
  EXPECT_LE(ratio, 1.2) << "peak " << PeakResidentBytes() << " bytes for a pack of " << packSize;
  RecordProperty("peak_over_pack_size", std::to_string(ratio));
}

}  // namespace
}  // namespace quillet
