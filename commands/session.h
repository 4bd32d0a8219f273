#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/image_import_options.h"
#include "commands/reporter.h"
#include "common/byte_array.h"
#include "pack/tpk_file.h"

namespace quillet {

// How a command ended. Front ends that keep going (the desktop programs)
// ignore it; the command line turns it into its exit status.
enum class Outcome {
  kDone,       // the command did its work
  kCancelled,  // nothing was selected, the user declined, or a question must be asked first
  kRefused,    // a refusal was shown: the file or texture does not fit
  kFailed,     // an error was shown: decoding, reading or writing failed
};

// What a command did: how it ended, the message it showed for that (empty
// when it showed none), and the textures whose saved form it changed.
struct CommandResult {
  Outcome outcome = Outcome::kDone;
  std::string message;
  std::vector<std::int32_t> changed;
  // An import of a picture of another size with ResizeChoice::kAsk: the
  // question to ask ("Scale the image to W x H?"); on Yes the front end runs
  // the import again with ResizeChoice::kScale. Nothing was changed.
  std::string question;

  bool Done() const { return outcome == Outcome::kDone; }
};

// The kinds of file a texture is exported as.
enum class ExportKind { kDds, kPng, kBmp };

// A texture as decoding shows it, made without changing the pack: the
// texture itself where it holds its pixels, else a decoded copy beside it.
// Null with the reason when it cannot be decoded.
struct DecodedTexture {
  std::shared_ptr<const CTpkTexture> texture;
  std::string failure;
};

// The opened pack and every command that works on it: the part of the main
// window that is not the window. A command takes everything it needs (paths,
// options, the user's answers) and returns what it did; it shows its
// messages, status texts and progress through the Reporter, and never asks.
// A texture is named by its 0-based index; an empty index (no row selected)
// makes a texture command do nothing.
//
// The session knows which textures its commands changed since the pack was
// opened or last saved (IsChanged), and how each was before, for Revert.
class Session {
 public:
  explicit Session(Reporter& reporter) : reporter_(reporter) {}

  // The opened pack, or null before the first successful open.
  CTpkFile* CurrentFile() { return currentFile_.get(); }
  const CTpkFile* CurrentFile() const { return currentFile_.get(); }

  // The window caption: "Quillet", or "Quillet - [title]" once a file is open.
  std::string Caption() const;
  // The open pack's file name, as Save As proposes it.
  const std::string& FileTitle() const { return fileTitle_; }

  // Loads `path`; on success it becomes the current file, its textures are
  // marked as the list fill marks them and the status bar shows its facts. A
  // failure keeps the current file as it was.
  CommandResult OpenFile(const std::filesystem::path& path);

  // One texture written as a file of `kind` at `path`. The texture is decoded
  // for it, not changed.
  CommandResult ExportTexture(std::optional<std::int32_t> index, const std::filesystem::path& path,
                              ExportKind kind);
  // Why texture `index` cannot be exported as `kind` (BMP takes some formats
  // only), before a file is chosen; empty when it can.
  std::string ExportRefusal(std::int32_t index, ExportKind kind) const;
  // Every texture as "NAME (HASH).dds" (or .png) into `folder`, stopping at
  // the first that cannot be written.
  CommandResult ExportAll(const std::filesystem::path& folder, ExportKind kind);

  CommandResult FixPalette(std::optional<std::int32_t> index);

  // Takes the file at `path` (DDS or picture, told by content) into the
  // texture, converting it to the texture's format where needed. A refusal
  // or failure is shown and leaves the texture as it was.
  CommandResult ImportFile(std::optional<std::int32_t> index, const std::filesystem::path& path,
                           const ImportOptions& options);
  // Import All from Folder: every file of the folder named for a texture
  // ("NAME (HASH).ext", "NAME.ext" or "HASH.ext") taken in, one line per file.
  // Throws FileError when the folder cannot be read.
  ImportAllReport ImportAll(const std::filesystem::path& folder, const ImportOptions& options);

  // Decodes every texture, so that the next save makes every block anew.
  CommandResult DecodeAll();

  // Puts the texture back as it was when the pack was opened or last saved.
  CommandResult Revert(std::optional<std::int32_t> index);

  // Saves to the pack's own file, or to `path` (which then becomes the
  // pack's file). Afterwards no texture counts as changed.
  CommandResult Save();
  CommandResult SaveFile(const std::filesystem::path& path);

  // Whether a save would write the texture (any texture) differently from
  // the file it was opened from or last saved to.
  bool IsChanged(std::int32_t index) const { return changed_.contains(index); }
  bool AnyChanged() const { return !changed_.empty(); }

  // The texture as decoding shows it, for the panel, the preview and the
  // thumbnails: read only, nothing is shown.
  DecodedTexture Decode(std::int32_t index) const;

  // The decoding of one texture's block into its pixel data and palette.
  // Shows its message and returns false when the data cannot be decoded; the
  // texture then keeps its old arrays and flag.
  bool EnsureDecompressed(CTpkTexture& texture);

 private:
  CTpkTexture* FindTexture(std::optional<std::int32_t> index);
  // The texture decoded for reading (with the status "Decompressing data..."
  // while it is, unless `quietStatus`); the failure shown. Null on failure.
  std::shared_ptr<const CTpkTexture> DecodeForReading(const CTpkTexture& texture, bool quietStatus = false);
  // Before a command changes texture `index`: its state is kept for Revert
  // and for telling later whether it changed.
  void WillChange(std::int32_t index);
  // After it: whether a save now writes it differently; added to `result`.
  void HasChanged(std::int32_t index, CommandResult& result);
  // After a texture held by its block was decoded for saving.
  void HasBeenDecoded(std::int32_t index, CommandResult& result);
  // Shows `message` and returns it as the result of a command that ended so.
  CommandResult Show(Outcome outcome, std::string_view message, Icon icon = Icon::Warning);
  bool DecodingStep(CTpkTexture& texture);
  void CompressAllTextures();
  void CompressTexture(CTpkTexture& texture, std::int32_t index);
  bool WriteExport(const std::filesystem::path& path, ByteSpan bytes, std::string& failure);

  Reporter& reporter_;
  std::shared_ptr<CTpkFile> currentFile_;
  std::string fileTitle_;
  // Each texture a command may have changed, as it was before the first one.
  std::map<std::int32_t, CTpkTexture> before_;
  std::set<std::int32_t> changed_;
};

}  // namespace quillet
