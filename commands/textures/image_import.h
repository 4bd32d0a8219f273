#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "commands/session/session.h"
#include "commands/textures/image_import_options.h"
#include "common/byte_array.h"
#include "pack/texture_resize.h"

namespace quillet {

class CTpkTexture;

// How an import of one file ended, and the message that says why when it did
// not (empty when it did). `question` as CommandResult's.
struct ImportResult {
  ImportResult() = default;
  ImportResult(Outcome outcome, Text message, Text question = {})
      : outcome(outcome), message(std::move(message)), question(std::move(question)) {}

  Outcome outcome = Outcome::kDone;
  Text message;
  Text question;
  // With the question: the picture's size, where the texture may take it
  // instead (ResizeChoice::kNewSize).
  std::optional<TextureSize> newSize;

  bool Done() const { return outcome == Outcome::kDone; }
};

// What an import tells while it converts a picture (a DDS file taken as it
// is needs no conversion).
struct ImportProgress {
  // Once, when the conversion starts.
  std::function<void()> converting;
  // Its progress; false asks it to stop. A total of 0 ends it.
  std::function<bool(std::int64_t done, std::int64_t total)> step;
};

// Takes the file at `path` into a texture whose pixel data are decoded. The
// kind of file is told by its content: a DDS file of exactly the texture's
// size, level count and format is taken byte for byte; any other DDS file or
// PNG, TGA, BMP or JPEG picture is converted into the texture's format with
// all its levels. The texture changes only when the import succeeds, through
// the same setters as the DDS import (so Xbox P8 pixels are swizzled). A
// picture of another size is refused, scaled, or (ResizeChoice::kAsk) ends
// the import with the question to ask; with ResizeChoice::kNewSize the
// texture takes its size where it may (TakeNewSize: its fields but its place
// in the data area, which the caller finds it), and the import is refused,
// naming the nearest sizes, where it may not. A DDS file of the texture's
// format whose size it may take, with the levels it has there, goes in byte
// for byte.
ImportResult ImportFileIntoTexture(const std::filesystem::path& path, CTpkTexture& texture,
                                   const ImportOptions& options, const ImportProgress& progress);

// An import gives the texture's data length of pixels. Pixel data it held
// past them (in a compressed pack the bytes of its block up to its palette,
// say) belong to no level: they stay after the new levels, so that its block
// keeps its layout. BytesPastLevels gives them, and KeepBytesPastLevels puts
// them back after pixel data of exactly the data length.
ByteArray BytesPastLevels(const CTpkTexture& texture);
void KeepBytesPastLevels(CTpkTexture& texture, ByteSpan tail);

// Import All's import of one file: nothing when its picture has exactly the
// size and pixels of the top level that `shown` (the texture as decoding
// shows it, or null) shows, with `unchanged` set; else ImportFileIntoTexture,
// which takes the picture read for the comparison instead of reading the file
// again.
ImportResult ImportUnlessShown(const std::filesystem::path& path, CTpkTexture& texture,
                               const CTpkTexture* shown, const ImportOptions& options,
                               const ImportProgress& progress, bool& unchanged);

// The same for a file read whole already (`file`, the bytes of the file at
// `path`, which is not read again): what a folder of texture files needs,
// which reads each file once. A DDS file of exactly the texture's format
// goes in byte for byte without a look at its picture. `shown` may be the
// texture itself: it is looked at before anything of it changes.
ImportResult ImportFileBytes(const std::filesystem::path& path, ByteArray file, CTpkTexture& texture,
                             const CTpkTexture* shown, const ImportOptions& options, bool& unchanged,
                             const ImportProgress& progress = {});

// What a picture or DDS file is, as far as a new texture needs to know.
struct PictureFacts {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool opaque = true;
  // The format a DDS file holds, where it is one of a texture's; else 0.
  std::int32_t ddsFormat = 0;
};

// The facts of the picture in `file`, a file's bytes. Throws ImageError.
PictureFacts PictureFactsOf(ByteSpan file);

// The size a picture or DDS file announces, read from its header where it
// can be; nothing for a file that cannot be read or is of no known kind.
std::optional<TextureSize> PeekPictureSize(const std::filesystem::path& path);

}  // namespace quillet
