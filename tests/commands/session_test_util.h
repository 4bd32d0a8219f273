#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/session.h"
#include "common/file_io.h"
#include "fake_reporter.h"
#include "pack_builder.h"
#include "sample_packs.h"
#include "temp_folder.h"

namespace quillet::test_support {

// A session on a pack written from `layout` into `folder`.
struct OpenedPack {
  FakeReporter reporter;
  Session session{reporter};
  std::filesystem::path path;

  OpenedPack(const test_support::PackLayout& layout, const TempFolder& folder,
             const std::string& name = "pack.bin") {
    path = folder / name;
    WriteOutputFile(path, test_support::PackBytes(layout));
    EXPECT_EQ(session.OpenFile(path).outcome, Outcome::kDone);
    reporter.Clear();
  }
  // A session on the pack file at `existing`.
  explicit OpenedPack(const std::filesystem::path& existing) : path(existing) {
    EXPECT_EQ(session.OpenFile(path).outcome, Outcome::kDone);
    reporter.Clear();
  }
  CTpkFile& File() { return *session.CurrentFile(); }
  CTpkTexture& Texture(std::int32_t index) { return File().GetTexture(index); }
};

// A kind of sample pack, for tests that run on every kind.
struct PackCase {
  int platform;
  Storage storage;
  BlockKind block;
};

inline std::string CaseName(const ::testing::TestParamInfo<PackCase>& info) {
  return SampleName(info.param.platform, info.param.storage, info.param.block);
}

}  // namespace quillet::test_support
