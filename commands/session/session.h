#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "commands/session/reporter.h"
#include "commands/texts/edit_messages.h"
#include "commands/textures/image_import_options.h"
#include "common/byte_array.h"
#include "pack/codec_glue.h"
#include "pack/texture_resize.h"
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
  CommandResult() = default;
  CommandResult(Outcome outcome, Text message, std::vector<std::int32_t> changed = {}, Text question = {})
      : outcome(outcome),
        message(std::move(message)),
        changed(std::move(changed)),
        question(std::move(question)) {}

  Outcome outcome = Outcome::kDone;
  Text message;
  std::vector<std::int32_t> changed;
  // An import of a picture of another size with ResizeChoice::kAsk: the
  // question to ask ("Scale the image to W x H?"); on Yes the front end runs
  // the import again with ResizeChoice::kScale (or, offered by `newSize`,
  // kNewSize). Nothing was changed.
  Text question;
  // With the question: the picture's size, where the texture may take it
  // instead (the answer ResizeChoice::kNewSize).
  std::optional<TextureSize> newSize;
  // The list itself changed: textures were added, removed or moved.
  bool listChanged = false;
  // The texture to select afterwards (an added one, or one moved).
  std::optional<std::int32_t> select;
  // What the user is told besides ("NAME gets the hash 0x..."), not shown by
  // the command: the front end prints it or puts it in the status bar.
  Text note;
  // A save's line for the status bar: the file's name, its textures, its size
  // and its size before, and the note of what moved in a file of packs among
  // other chunks.
  Text savedLine;
  // The commands now work on another pack of the file (chosen, or the one an
  // undo step belongs to): every row is another.
  bool otherPack = false;

  bool Done() const { return outcome == Outcome::kDone; }
};

// A new name for a texture, and its hash where the user gives one.
struct TextureNaming {
  std::string name;  // UTF-8
  std::optional<std::uint32_t> hash;
  // Added to the refusal of a name without a hash where none can be worked
  // out: how this front end takes a hash ("--hash 0x...").
  std::string_view hashHint = {};
};

// The identifier of a new pack, and its hash where the user gives one.
struct NewPackNaming {
  std::string identifier;  // UTF-8
  std::optional<std::uint32_t> hash;
  // Added to the refusal of a pack without a hash where none can be worked
  // out: how this front end takes one ("--hash 0x...").
  std::string_view hashHint = {};
};

// How a picture becomes a new texture.
struct AddOptions {
  std::optional<std::int32_t> format;  // else the template's (like), else by the picture
  std::optional<std::int32_t> like;    // the texture whose unknown values it copies
  ImportOptions import;
};

// The pack's own fields to change; those not given stay.
struct PackInfoChange {
  std::optional<std::string> identifier;
  std::optional<std::string> filePath;
  std::optional<std::uint32_t> hash;
};

// One pack of the open file, as a chooser lists it.
struct PackEntry {
  std::int32_t index = 0;
  std::string identifier;  // UTF-8
  std::int32_t platform = 0;
  std::int32_t textureCount = 0;
  std::int64_t offset = 0;  // of its root chunk in the file (its contents, for a file compressed whole)
  bool changed = false;     // a save would write it anew
};

// Which pack of the file that is being opened the commands are to work on:
// its index, or nothing to open none (the chooser has said why).
using PackChooser = std::function<std::optional<std::int32_t>(const std::vector<PackEntry>& packs)>;

// The kinds of file a texture is exported as.
enum class ExportKind { kDds, kPng, kBmp };

// A texture as decoding shows it, made without changing the pack: the
// texture itself where it holds its pixels, else a decoded copy beside it.
// Null with the reason when it cannot be decoded.
struct DecodedTexture {
  std::shared_ptr<const CTpkTexture> texture;
  Text failure;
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
struct EditStep;
class EditHistory;
struct ImportResult;
struct ImportProgress;
class BundleFile;
struct ModPlan;

class Session {
 public:
  explicit Session(Reporter& reporter);
  ~Session();

  // How messages number textures: by index from 0 (the command line), or
  // as the window's rows from 1 ("#1").
  void NumberTexturesAsRows(bool asRows) { numberAsRows_ = asRows; }
  TextureNumber Number(std::int32_t index) const { return {index, numberAsRows_}; }

  // The opened pack, or null before the first successful open.
  CTpkFile* CurrentFile() { return currentFile_.get(); }
  const CTpkFile* CurrentFile() const { return currentFile_.get(); }
  // The opened pack, for code that keeps it beside the session (the
  // original pack a mod is taken back with).
  std::shared_ptr<const CTpkFile> SharedFile() const { return currentFile_; }

  // The window caption: "Quillet", or "Quillet - [title]" once a file is open.
  Text Caption() const;
  // What the caption names: the file (and the pack of a file of several),
  // or a new pack before its first save.
  Text Title() const;
  // The open pack's file name, as Save As proposes it.
  const std::string& FileTitle() const { return fileTitle_; }

  // Loads `path`; on success it becomes the current file, its textures are
  // marked as the list fill marks them and the status bar shows its facts. A
  // failure keeps the current file as it was. Of a file that holds several
  // packs, the pack that `choose` picks (by default the first) is loaded.
  CommandResult OpenFile(const std::filesystem::path& path, const PackChooser& choose = {});
  // Takes a pack made in memory (from a pack folder, say) as the current file,
  // as if opened from `path`, which is not read: its textures count as saved.
  void OpenBuilt(std::unique_ptr<CTpkFile> file, const std::filesystem::path& path);

  // A new pack like `templ` (a pack of another file, `templateTitle` naming
  // it) takes the open pack's place: no textures yet and no file until it
  // is saved (SaveFile; Save refuses). Its own fields and layout are the
  // template's but for its identifier and hash; a hash not given is its
  // identifier's where the template's is its own identifier's (with a
  // note), else it is refused. The textures added to it take their values
  // of unknown meaning, the hashes of their names and the bytes that follow
  // their size as the template's textures confirm them, for as long as it
  // is open. Refused for a template that keeps no texture headers.
  CommandResult StartNewPack(std::shared_ptr<const CTpkFile> templ, Text templateTitle,
                             const NewPackNaming& naming);
  // Whether the open pack is a new one not saved yet.
  bool IsNewPack() const;
  // The template of the open pack, where it was started like one; else null.
  const CTpkFile* TemplatePack() const { return templates_.get(); }

  // One texture written as a file of `kind` at `path`. The texture is decoded
  // for it, not changed.
  CommandResult ExportTexture(std::optional<std::int32_t> index, const std::filesystem::path& path,
                              ExportKind kind);
  // Why texture `index` cannot be exported as `kind` (BMP takes some formats
  // only), before a file is chosen; empty when it can.
  Text ExportRefusal(std::int32_t index, ExportKind kind) const;
  // Every texture as "NAME (HASH).dds" (or .png) into `folder`, stopping at
  // the first that cannot be written.
  CommandResult ExportAll(const std::filesystem::path& folder, ExportKind kind);
  // The same for the textures named, in their order.
  CommandResult ExportTextures(const std::vector<std::int32_t>& indexes, const std::filesystem::path& folder,
                               ExportKind kind);

  CommandResult FixPalette(std::optional<std::int32_t> index);

  // Takes the file at `path` (DDS or picture, told by content) into the
  // texture, converting it to the texture's format where needed. A refusal
  // or failure is shown and leaves the texture as it was. With
  // ResizeChoice::kNewSize a picture of another size gives the texture its
  // size (TakeImport); the note says what the texture is now.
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
  // Whether Revert has something to put back: not for a texture added since.
  bool CanRevert(std::int32_t index) const;

  // ---- The list of textures and the pack's own fields (session_edits.cpp) ----
  // The picture or DDS file at `path` as a new texture at the end of the
  // list, converted as Import does. The values whose meaning is not known
  // are copied from a template texture (options.like, else one of the same
  // format and size, same format, or the first) of the pack, or of the
  // template pack of a new one, with a warning when it differs in size or
  // format.
  CommandResult AddTexture(const std::filesystem::path& path, const TextureNaming& naming,
                           const AddOptions& options);
  // An exact copy of the texture at the end of the list under a new name and
  // hash, with a data area of its own.
  CommandResult DuplicateTexture(std::optional<std::int32_t> index, const TextureNaming& naming);
  // Textures of another pack of the same platform, with every field and their
  // data, at the end of the list. A name or hash this pack has already is
  // refused, unless `replace`: that texture then takes the copy's contents.
  CommandResult CopyTextures(const CTpkFile& from, const std::vector<std::int32_t>& indexes, bool replace);
  CommandResult RenameTexture(std::optional<std::int32_t> index, const TextureNaming& naming);
  // Refused when it would leave the pack without textures.
  CommandResult RemoveTextures(std::vector<std::int32_t> indexes);
  CommandResult MoveTexture(std::optional<std::int32_t> index, std::int32_t newIndex);
  CommandResult SetPackInfo(const PackInfoChange& change);
  // The hash a new name gets without one given: the hash of the name, where
  // the pack's textures (a new pack's template's) confirm that formula.
  // Nothing where they do not.
  std::optional<std::uint32_t> HashOfNewName(std::string_view name) const;

  // A texture's identity for as long as the session lasts, wherever it moves
  // in the list: for front ends that follow one texture (an external edit).
  std::uint64_t TextureId(std::int32_t index) const;
  // Nothing once the texture has left the list.
  std::optional<std::int32_t> TextureIndexOfId(std::uint64_t id) const { return IndexOf(id); }

  // Carries out the steps of a mod's plan (mod_plan.h) that are ready, and
  // with `force` those in conflict too, as one undo step; all or nothing.
  CommandResult RunModPlan(const ModPlan& plan, bool force);

  // ---- The packs of a file (session_packs.cpp) ----
  // A file may hold several packs, or its one pack among other chunks, or be
  // compressed whole. The commands work on the chosen pack; each pack keeps
  // its own changes, and one undo history holds the steps of all of them.
  // Whether the open file holds its packs so (a pack file alone does not).
  bool InBundle() const { return packs_ != nullptr; }
  // Null for a pack file alone.
  const BundleFile* Bundle() const;
  // The file's packs in file order; the one pack of a pack file alone.
  std::vector<PackEntry> Packs() const;
  std::int32_t ChosenPack() const;
  // Makes pack `index` the chosen one, loading it from the file unless it was
  // kept with its changes. A pack that cannot be loaded is named in a message
  // and the chosen pack stays.
  CommandResult ChoosePack(std::int32_t index);
  // The packs whose changes a save would write.
  std::vector<std::int32_t> ChangedPacks() const;
  // The next save writes the chosen pack anew, changed or not.
  void RewriteChosenPack();
  // `file` (built elsewhere, from a pack folder) takes the chosen pack's
  // place, to be written at the next save.
  void ReplaceChosenPack(std::unique_ptr<CTpkFile> file);

  // ---- Undo and redo (session_changes.cpp) ----
  // Keeps undo steps (none by default) of at most `byteLimit` bytes of
  // texture data in all; above it the oldest steps are dropped.
  void KeepUndoSteps(std::int64_t byteLimit);
  bool CanUndo() const;
  bool CanRedo() const;
  // The name of the step Undo or Redo would take back or do again ("Import
  // into CAR_SKIN"); empty when there is none.
  Text UndoName() const;
  Text RedoName() const;
  CommandResult Undo();
  CommandResult Redo();

  // Saves to the pack's own file, or to `path` (which then becomes the
  // pack's file). Afterwards no texture counts as changed. A pack without
  // textures is refused; Save of a new pack, which has no file yet, does
  // nothing. The result's
  // savedLine is the status line; its note says what moved in a file of
  // packs among other chunks.
  CommandResult Save();
  CommandResult SaveFile(const std::filesystem::path& path);
  // How the blocks that a save makes anew are compressed: the reference
  // (the codec library's encoder, as it always was) unless set.
  // A file compressed whole is written as a block at the same choice, or at
  // the LZ encoder's default level where none was set: the reference makes
  // a texture's block, not a whole file's.
  void SetCompression(Compression compression) { compression_ = compression; }
  Compression GetCompression() const { return compression_.value_or(Compression::kReference); }

  // Whether a save would write the texture (any texture) differently from
  // the file it was opened from or last saved to.
  // A texture added since counts as changed; so do a changed list and
  // changed pack fields for AnyChanged.
  bool IsChanged(std::int32_t index) const;
  bool AnyChanged() const;

  // The texture as decoding shows it, for the panel, the preview and the
  // thumbnails: read only, nothing is shown.
  DecodedTexture Decode(std::int32_t index) const;

  // The decoding of one texture's block into its pixel data and palette.
  // Shows its message and returns false when the data cannot be decoded; the
  // texture then keeps its old arrays and flag.
  bool EnsureDecompressed(CTpkTexture& texture);

 private:
  CTpkTexture* FindTexture(std::optional<std::int32_t> index);
  // What new textures copy their values of unknown meaning from: the new
  // pack's template, else the pack itself.
  const CTpkFile& Templates() const { return templates_ ? *templates_ : *currentFile_; }
  void TakeOpenedPack(std::shared_ptr<CTpkFile> file, const std::filesystem::path& path);
  struct PackState;
  struct FilePacks;
  // The members that describe the chosen pack, moved out, and back in.
  PackState TakeChosenState();
  void PutChosenState(PackState state);
  // Whether a save would write the chosen pack differently.
  bool ChosenPackChanged() const;
  // Whether the undo history holds steps of pack `index`.
  bool HistoryHolds(std::int32_t index) const;
  CommandResult OpenBundle(std::shared_ptr<const BundleFile> bundle, const std::filesystem::path& path,
                           const PackChooser& choose);
  // Writes every changed pack of the file; the message for what moved.
  Text SaveBundle(const std::filesystem::path& path);
  // The texture decoded for reading (with the status "Decompressing data..."
  // while it is, unless `quietStatus`); the failure shown. Null on failure.
  std::shared_ptr<const CTpkTexture> DecodeForReading(const CTpkTexture& texture, bool quietStatus = false);
  // Each texture is known by a serial number for as long as the session
  // lasts, wherever it moves in the list and while an undo step holds it.
  using Serial = std::uint64_t;
  class StepScope;
  class ImportAllRun;

  // Before a command changes texture `index`: its state is kept for Revert,
  // for telling later whether it changed, and for the undo step.
  void WillChange(std::int32_t index);
  // The first half of WillChange: the state as saved, for Revert.
  void KeepSavedState(std::int32_t index);
  // After it: whether a save now writes it differently; added to `result`.
  void HasChanged(std::int32_t index, CommandResult& result);
  // Every texture of a newly opened or saved pack counts as saved as it is.
  void TakeAsSaved();
  // After the list changed: the index of serials is made again when next
  // asked, so that removing many textures makes it once.
  void SerialsMoved() { serialIndexStale_ = true; }
  std::optional<std::int32_t> IndexOf(Serial serial) const;
  // The list edits, recorded in the undo step that is open.
  std::int32_t InsertTexture(std::int32_t index, std::unique_ptr<CTpkTexture> texture, Serial serial);
  std::unique_ptr<CTpkTexture> TakeTexture(std::int32_t index);
  void FlipStep(EditStep& step, bool undo, CommandResult& result);
  // The refusal of a new name (invalid, or another texture's), or nothing;
  // `self` is a texture that may keep its own name.
  std::optional<Text> NameRefusal(std::string_view name, std::optional<std::int32_t> self) const;
  // The new name's hash: the user's, or HashOfNewName with a note; nothing
  // after showing why not.
  std::optional<std::uint32_t> HashFor(const TextureNaming& naming, CommandResult& result);
  void WarnOfSharedHash(std::uint32_t hash, std::optional<std::int32_t> self);
  // Where the pack's blocks end with a copy of the texture's header: the
  // texture decoded before its fields change (false when it cannot be, the
  // message shown), and afterwards the copy made of its present fields
  // (RenewHeaderCopy); its block is made anew from its pixels at the save.
  bool HoldPixelsForHeaderCopy(CTpkTexture& texture);
  std::optional<CTpkTexture> CopyForThisPack(const CTpkFile& from, const CTpkTexture& source,
                                             CommandResult& result);
  // An import made into `made`, a copy of the texture's values, taken into
  // the texture: where it took another size, the texture's new size fields
  // with a place in the data area, the bytes the pack confirms to follow the
  // size set, its header copy and decoded length, and `note` saying so; then
  // its pixel data and palette, and at its old size the bytes it held past
  // its levels, as an import into the texture itself keeps them. Refused
  // (nothing shown, the texture as it was) where the data area has no room
  // for it, or the pack keeps no texture headers.
  ImportResult TakeImport(CTpkTexture& texture, const CTpkTexture& made, Text& note);
  // ImportFileIntoTexture into a texture of the pack; with
  // ResizeChoice::kNewSize into a copy of its values, then TakeImport.
  ImportResult ImportIntoTexture(const std::filesystem::path& path, CTpkTexture& texture,
                                 const ImportOptions& options, const ImportProgress& progress, Text& note);
  // After a texture held by its block was decoded for saving.
  void HasBeenDecoded(std::int32_t index, CommandResult& result);
  // Shows `message` and returns it as the result of a command that ended so.
  CommandResult Show(Outcome outcome, const Text& message, Icon icon = Icon::Warning);
  bool DecodingStep(CTpkTexture& texture);
  // New blocks for the textures of `file` decoded since it was loaded, made
  // on the cores at the compression the session is set to.
  void CompressAllTextures(CTpkFile& file);
  // The size of the pack's file as it was opened or last saved, for the
  // save's status line.
  void NoteFileSize(const std::filesystem::path& path);

  Reporter& reporter_;
  std::shared_ptr<CTpkFile> currentFile_;
  std::string fileTitle_;
  std::optional<std::uint64_t> fileSize_;
  std::optional<Compression> compression_;
  std::vector<Serial> serials_;  // of the textures in list order
  mutable std::unordered_map<Serial, std::int32_t> indexOfSerial_;
  mutable bool serialIndexStale_ = false;
  Serial nextSerial_ = 1;
  // The list and the pack's fields as they were opened or last saved.
  std::vector<Serial> savedSerials_;
  std::set<Serial> savedSet_;
  CTpkFileInfo savedInfo_;
  // Each texture a command may have changed, as it was before the first one.
  std::map<Serial, CTpkTexture> before_;
  std::set<Serial> changed_;
  std::unique_ptr<EditHistory> history_;
  EditStep* openStep_ = nullptr;  // the step of the command running
  bool numberAsRows_ = false;
  std::unique_ptr<FilePacks> packs_;  // null for a pack file alone
  // A new pack's template, and what names it; null for a pack that was opened.
  std::shared_ptr<const CTpkFile> templates_;
  Text templateTitle_;
};

}  // namespace quillet
