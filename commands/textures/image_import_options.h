#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "commands/texts/text_template.h"

namespace quillet {

// What to do with a picture of another size than the texture.
enum class ResizeChoice {
  kRefuse,  // refuse it, naming both sizes
  kScale,   // scale it to the texture's size
  kAsk,     // end the import with the question to ask ("Scale the image to W x H?")
  // The texture takes the picture's size, where it may (pack/texture_resize.h):
  // only Session::ImportFile and Session::ImportAll, which find the resized
  // texture its room in the pack, give this.
  kNewSize,
};

struct ImportOptions {
  ResizeChoice resize = ResizeChoice::kRefuse;
  bool fast = false;  // DXT: the fast compressor instead of cluster fit
  // Added to the refusal of a picture of another size: how this front end
  // scales one, or gives the texture its size (the command line's "--resize").
  std::string_view resizeHint = {};
  // The most threads one conversion uses; 0: the machine's cores.
  unsigned threads = 0;
};

// One file of a folder import and what became of it.
struct ImportAllEntry {
  enum class Result { kImported, kUnchanged, kSkipped, kRefused };
  std::string file;  // the file's name, UTF-8
  Result result = Result::kImported;
  Text line;  // "NAME (HASH).png: imported", as the user is shown it
};

struct ImportAllReport {
  std::vector<ImportAllEntry> entries;  // in the order of the file names
  std::int64_t imported = 0;
  std::int64_t unchanged = 0;  // its picture equals what the texture shows already
  std::int64_t skipped = 0;
  std::int64_t refused = 0;
  bool cancelled = false;             // the user stopped it; later files were not tried
  std::int64_t notTried = 0;          // the files left when it was stopped, the one it stopped in too
  std::vector<std::int32_t> changed;  // the textures whose saved form changed
  // ResizeChoice::kAsk where files have another size than their textures:
  // the question to ask, nothing imported; on an answer the front end runs
  // Import All again with kScale, kNewSize (offered where one of the
  // textures may take its file's size) or kRefuse.
  Text question;
  bool offersNewSize = false;
  // Every file matched to a texture was imported (nothing was refused).
  bool AllMatchedImported() const { return refused == 0 && !cancelled; }
};

}  // namespace quillet
