#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/session.h"
#include "common/file_io.h"
#include "fake_reporter.h"
#include "pack_builder.h"

namespace quillet::testing_util {

// A folder of its own for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / ("quillet-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A session on a pack written from `spec` into `folder`.
struct OpenedPack {
  FakeReporter reporter;
  Session session{reporter};
  std::filesystem::path path;

  OpenedPack(const fixtures::PackSpec& spec, const TempFolder& folder, const std::string& name = "pack.bin") {
    path = folder / name;
    WriteFileReplacing(path, fixtures::PackBytes(spec));
    const Outcome opened = session.OpenFile(path);
    EXPECT_EQ(opened, Outcome::kDone);
    reporter.Clear();
  }
  // A session on the pack file at `existing`.
  explicit OpenedPack(const std::filesystem::path& existing) : path(existing) {
    const Outcome opened = session.OpenFile(path);
    EXPECT_EQ(opened, Outcome::kDone);
    reporter.Clear();
  }
  CTpkFile& File() { return *session.CurrentFile(); }
  CTpkTexture& Texture(std::int32_t index) { return File().GetTexture(index); }
};

}  // namespace quillet::testing_util
