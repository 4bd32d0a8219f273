#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace quillet::test_support {

// A folder of its own, made empty and removed afterwards: the running test's,
// named after it, or one named `name` (for a whole suite).
class TempFolder {
 public:
  TempFolder() : TempFolder(RunningTestName()) {}
  explicit TempFolder(std::string name) {
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process id keeps apart tests of the same name in other programs
    // that CTest runs at the same time.
    path_ = std::filesystem::temp_directory_path() / ("quillet-" + std::to_string(ProcessId()) + "-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  static std::string RunningTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "-" + info->name();
  }
  static long ProcessId() {
#if defined(_WIN32)
    return _getpid();
#else
    return ::getpid();
#endif
  }

  std::filesystem::path path_;
};

}  // namespace quillet::test_support
