#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "commands/image_import_options.h"
#include "commands/reporter.h"
#include "common/byte_array.h"
#include "pack/tpk_file.h"

namespace quillet {

// How a command ended. Front ends that keep going (the desktop programs)
// ignore it; the command line turns it into its exit status.
enum class Outcome {
  kDone,       // the command did its work
  kCancelled,  // the user cancelled a dialog, or nothing was selected
  kRefused,    // a refusal was shown: the file or texture does not fit
  kFailed,     // an error was shown: decoding, reading or writing failed
};

// The opened pack and every command that works on it: the part of the main
// window that is not the window. Messages, status texts, progress and file
// choices go through the Reporter. A texture is named by its 0-based index;
// an empty index (no row selected) makes a texture command do nothing.
class Session {
 public:
  explicit Session(Reporter& reporter) : reporter_(reporter) {}

  // The opened pack, or null before the first successful open.
  CTpkFile* CurrentFile() { return currentFile_.get(); }
  const CTpkFile* CurrentFile() const { return currentFile_.get(); }

  // The window caption: "Quillet", or "Quillet - [title]" once a file is open.
  std::string Caption() const;

  // Open: asks for a pack, then opens it.
  Outcome OpenCommand();
  // Loads `path`; on success it becomes the current file, its textures are
  // marked as the list fill marks them and the status bar shows its facts. A
  // failure keeps the current file as it was.
  Outcome OpenFile(const std::filesystem::path& path);

  // Texture commands.
  Outcome Export(std::optional<std::int32_t> index);
  Outcome ExportAll();
  Outcome FixPalette(std::optional<std::int32_t> index);
  // Import: asks for a file (DDS or picture), then ImportFile; a picture of
  // another size is scaled when the user agrees.
  Outcome Import(std::optional<std::int32_t> index);
  // Takes the file at `path` (DDS or picture, told by content) into the
  // texture, converting it to the texture's format where needed: the same
  // checks and messages as Import, which asks for the file. A file dropped on
  // a texture's row comes here. A refusal or failure is shown and leaves the
  // texture as it was.
  Outcome ImportFile(std::optional<std::int32_t> index, const std::filesystem::path& path,
                     const ImportOptions& options);
  Outcome ExportBmp(std::optional<std::int32_t> index);
  // The top level as a PNG file, and every texture as "NAME (HASH).png".
  Outcome ExportPng(std::optional<std::int32_t> index);
  Outcome ExportAllPng();
  // Import All from Folder: every file of the folder named for a texture
  // ("NAME (HASH).ext", "NAME.ext" or "HASH.ext") taken in, one line per file.
  // The command asks for the folder and shows the lines as a summary.
  Outcome ImportAllCommand();
  ImportAllReport ImportAll(const std::filesystem::path& folder, const ImportOptions& options);
  // The decoding step of the preview: the texture to show, or null when the
  // command ended. A texture decoded only for showing counts as held by its
  // block again afterwards.
  CTpkTexture* PrepareForPreview(std::optional<std::int32_t> index);

  // Decodes every texture, so that the next save makes every block anew.
  Outcome DecodeAll();

  // Save commands.
  Outcome Save();
  Outcome SaveAs();
  Outcome SaveFile(const std::filesystem::path& path);

  // The decoding of one texture's block into its pixel data and palette.
  // Shows its message and returns false when the data cannot be decoded; the
  // texture then keeps its old arrays and flag.
  bool EnsureDecompressed(CTpkTexture& texture);

 private:
  CTpkTexture* FindTexture(std::optional<std::int32_t> index);
  bool DecodingStep(CTpkTexture& texture);
  void CompressAllTextures();
  void CompressTexture(CTpkTexture& texture, std::int32_t index);
  bool WriteExport(const std::filesystem::path& path, ByteSpan bytes);
  Outcome ExportAllAs(bool png);

  Reporter& reporter_;
  std::shared_ptr<CTpkFile> currentFile_;
  std::string fileTitle_;
};

}  // namespace quillet
