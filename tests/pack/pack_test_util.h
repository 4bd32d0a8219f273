/*
 * Loads, saves and compares packs in memory for the pack tests. Load and Save wrap the library's
 * byte-level entry points, and ExpectSameModel checks two loaded packs field by field. Chained
 * together they make a round trip: load, save, load again, compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/texts/failure_text.h"
#include "common/byte_array.h"
#include "english_text.h"
#include "pack/tpk_file.h"
#include "pack/tpk_loader.h"
#include "pack/tpk_writer.h"

namespace quillet::test_support {

// The pack in `bytes`; fails the test (and returns null) when it does not load.
inline std::shared_ptr<CTpkFile> Load(ByteSpan bytes) {
  LoadResult loaded = LoadPackBytes(bytes);
  // Non-fatal, since gtest's fatal assertions work only in functions returning void. Callers must
  // therefore check for null before using the pack. The failure text is built before the file is
  // moved out of the result.
  EXPECT_TRUE(loaded) << LoadFailureText(loaded);
  return std::move(loaded.file);
}

inline ByteArray Save(const CTpkFile& file) { return WritePackBytes(file); }

// Every field, array and chunk of two packs.
inline void ExpectSameModel(const CTpkFile& a, const CTpkFile& b) {
  EXPECT_EQ(a.FileInfo.Platform, b.FileInfo.Platform);
  EXPECT_EQ(a.FileInfo.Identifier, b.FileInfo.Identifier);
  EXPECT_EQ(a.FileInfo.FilePath, b.FileInfo.FilePath);
  EXPECT_EQ(a.FileInfo.Hash, b.FileInfo.Hash);
  EXPECT_EQ(a.FileInfo.HeadLinkNull1, b.FileInfo.HeadLinkNull1);
  EXPECT_EQ(a.FileInfo.HeadLinkNull2, b.FileInfo.HeadLinkNull2);
  EXPECT_EQ(a.FileInfo.HeadLinkUnk1, b.FileInfo.HeadLinkUnk1);
  EXPECT_EQ(a.NullEndChunk, b.NullEndChunk);
  EXPECT_EQ(a.CompressedData, b.CompressedData);
  EXPECT_EQ(a.InnerMeta, b.InnerMeta);
  // Fatal, because the loop indexes both packs by the first one's count. It leaves only this
  // function; the calling test goes on.
  ASSERT_EQ(a.ChunkCount(), b.ChunkCount());
  for (std::int32_t i = 0; i < a.ChunkCount(); ++i) {
    SCOPED_TRACE("chunk " + std::to_string(i));
    EXPECT_EQ(a.GetChunk(i).Id, b.GetChunk(i).Id);
    EXPECT_EQ(a.GetChunk(i).Length, b.GetChunk(i).Length);
    // Positions are compared too, so two packs match only if their chunks lie at the same places
    // in the file.
    EXPECT_EQ(a.GetChunk(i).Offset, b.GetChunk(i).Offset);
    EXPECT_EQ(a.GetChunk(i).EndOffset, b.GetChunk(i).EndOffset);
  }
  ASSERT_EQ(a.TextureCount(), b.TextureCount());
  for (std::int32_t i = 0; i < a.TextureCount(); ++i) {
    SCOPED_TRACE("texture " + std::to_string(i));
    const CTpkTexture& x = a.GetTexture(i);
    const CTpkTexture& y = b.GetTexture(i);
    EXPECT_EQ(x.DataIsDecompressed, y.DataIsDecompressed);
    EXPECT_EQ(x.Hash, y.Hash);
    EXPECT_EQ(x.FmtFormatUnknown, y.FmtFormatUnknown);
    EXPECT_TRUE(x.Header() == y.Header()) << "header record";
    EXPECT_TRUE(x.Format() == y.Format()) << "format record";
    EXPECT_TRUE(x.CompressedInfo() == y.CompressedInfo()) << "compressed-info entry";
    // Compares the pixels in stored order, which needs no swizzle conversion and so no valid
    // texture size.
    EXPECT_EQ(x.GetData(true), y.GetData(true));
    EXPECT_EQ(x.GetPalette(), y.GetPalette());
    EXPECT_EQ(x.GetCmpData(), y.GetCmpData());
    EXPECT_EQ(x.GetAffixData(), y.GetAffixData());
  }
}

}  // namespace quillet::test_support
