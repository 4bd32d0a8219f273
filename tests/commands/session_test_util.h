#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/session/session.h"
#include "common/file_io.h"
#include "english_text.h"
#include "fake_reporter.h"
#include "pack_builder.h"
#include "sample_packs.h"
#include "temp_folder.h"
#include "test_image_files.h"
#include "test_pack_table.h"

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

// A picture of few colours at the texture's size, unlike its own pixels.
inline std::filesystem::path PictureFor(const TempFolder& folder, const CTpkTexture& texture, int seed) {
  const auto path = folder / ("picture" + std::to_string(seed) + ".png");
  RgbaImage picture = FewColours(texture.TexWidth, texture.TexHeight, 3 + seed);
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
    picture.rgba[i] ^= static_cast<std::uint8_t>(seed * 40);
  WriteOutputFile(path, Png(picture, PngColour::kRgb));
  return path;
}

}  // namespace quillet::test_support
