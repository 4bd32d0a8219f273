// The packs of a file that holds several, or its pack among other chunks, or
// is compressed whole: choosing one, keeping each pack's changes, and saving
// the whole file.
#include "commands/session/session_packs.h"

#include <algorithm>

#include "commands/packs/pack_lookup.h"
#include "commands/session/edit_history.h"
#include "commands/texts/bundle_messages.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "commands/texts/texture_list_text.h"
#include "common/file_io.h"
#include "pack/bundle_save.h"

namespace quillet {
namespace {

// Identifier, platform and texture count come from the loaded pack as it now stands, so unsaved
// edits show in the entry; index, offset and the changed mark are the caller's to work out.
PackEntry EntryOf(std::int32_t index, const CTpkFile& pack, std::int64_t offset, bool changed) {
  return {index, pack.FileInfo.Identifier, pack.FileInfo.Platform, pack.TextureCount(), offset, changed};
}

}  // namespace

// Null when no file is open and also when the file is one pack alone, since packs_ exists just for
// the other kinds of file.
const BundleFile* Session::Bundle() const { return packs_ ? packs_->file.get() : nullptr; }

std::int32_t Session::ChosenPack() const { return packs_ ? packs_->chosen : 0; }

// Comparing the serial lists finds textures added, removed or put in another order, and comparing
// the info finds edits to the pack's own values. Edits inside a texture show in neither, so
// changed_ is asked last.
bool Session::ChosenPackChanged() const {
  if (!currentFile_) return false;
  if (serials_ != savedSerials_ || currentFile_->FileInfo != savedInfo_) return true;
  // With the list as saved, every changed texture is in it.
  return !changed_.empty();
}

bool Session::HistoryHolds(std::int32_t index) const { return history_ && history_->HoldsStepOf(index); }

// Each entry comes from the most recent source there is: the session's members for the chosen
// pack, the kept state for one left with edits or undo steps, and the file's summary for the rest.
// Offsets are those in the file as opened or last saved, so an edit does not shift them before a
// save.
std::vector<PackEntry> Session::Packs() const {
  std::vector<PackEntry> packs;
  if (!packs_) {
    if (currentFile_) packs.push_back(EntryOf(0, *currentFile_, 0, ChosenPackChanged()));
    return packs;
  }
  const BundleFile& file = *packs_->file;
  for (std::int32_t k = 0; k < file.PackCount(); ++k) {
    const std::int64_t offset = file.Place(k).offset;
    // Taken into account in all three branches below, because a pack marked for rewriting must
    // count as changed even where comparing its state finds no difference.
    const bool rewrite = packs_->rewrite.contains(k);
    if (k == packs_->chosen) {
      packs.push_back(EntryOf(k, *currentFile_, offset, rewrite || ChosenPackChanged()));
    } else if (const auto kept = packs_->kept.find(k); kept != packs_->kept.end()) {
      packs.push_back(EntryOf(k, *kept->second.file, offset, rewrite || kept->second.Changed()));
    } else {
      // The summary spares loading a pack just to list it.
      const PackSummary& summary = file.Summary(k);
      packs.push_back({k, summary.identifier, summary.platform, summary.textureCount, offset, rewrite});
    }
  }
  return packs;
}

std::vector<std::int32_t> Session::ChangedPacks() const {
  std::vector<std::int32_t> changed;
  for (const PackEntry& entry : Packs()) {
    if (entry.changed) changed.push_back(entry.index);
  }
  return changed;
}

// The mark belongs to the index and not to the pack's state, so it outlasts choosing another pack
// and goes when SaveBundle has written the file. For a file that is one pack alone this does
// nothing.
void Session::RewriteChosenPack() {
  if (packs_) packs_->rewrite.insert(packs_->chosen);
}

// Leaves the session without a current file: the caller must put another pack in before anything
// reads currentFile_ again. ChoosePack does so at once, with PutChosenState or a newly loaded
// pack.
Session::PackState Session::TakeChosenState() {
  // The order must follow the fields of PackState. serials and savedSerials have the same type, so
  // swapping them would still compile.
  PackState state{std::move(currentFile_), std::move(serials_),   std::move(savedSerials_),
                  std::move(savedSet_),    std::move(savedInfo_), std::move(before_),
                  std::move(changed_)};
  serials_.clear();
  SerialsMoved();
  return state;
}

// The counterpart of TakeChosenState: a member added to one must be added to the other and to
// PackState, or it would stay behind with the wrong pack.
void Session::PutChosenState(PackState state) {
  currentFile_ = std::move(state.file);
  serials_ = std::move(state.serials);
  savedSerials_ = std::move(state.savedSerials);
  savedSet_ = std::move(state.savedSet);
  savedInfo_ = std::move(state.savedInfo);
  before_ = std::move(state.before);
  changed_ = std::move(state.changed);
  SerialsMoved();
}

// Without a chooser the first pack is opened. Declining the choice, a pack that fails to load and
// a pack without textures all return before TakeOpenedPack, so the session's pack is not replaced
// in those cases.
CommandResult Session::OpenBundle(std::shared_ptr<const BundleFile> bundle, const std::filesystem::path& path,
                                  const PackChooser& choose) {
  std::int32_t index = 0;
  if (choose) {
    const std::optional<std::int32_t> chosen = choose(PackEntries(*bundle));
    if (!chosen) {
      reporter_.SetStatus({});
      return {Outcome::kRefused, {}, {}, {}};
    }
    index = *chosen;
  }
  std::shared_ptr<CTpkFile> pack;
  try {
    pack = bundle->LoadPack(index);
  } catch (const BundleError& error) {
    reporter_.SetStatus({});
    return Show(Outcome::kFailed, BundleFailureText(error, DisplayPath(path)));
  }
  if (pack->TextureCount() == 0) {
    reporter_.SetStatus({});
    return Show(Outcome::kRefused, msg::kNoTextures);
  }
  TakeOpenedPack(std::move(pack), path);
  // A fresh FilePacks, so that kept states and rewrite marks of a file opened before, which go by
  // index alone, cannot be taken for this file's packs.
  packs_ = std::make_unique<FilePacks>();
  packs_->file = std::move(bundle);
  packs_->chosen = index;
  reporter_.SetStatus(PackStatusText(*currentFile_));
  return {};
}

CommandResult Session::ChoosePack(std::int32_t index) {
  if (!packs_ || index == packs_->chosen || index < 0 || index >= packs_->file->PackCount()) {
    return {Outcome::kCancelled, {}, {}, {}};
  }
  // The pack comes first: one that cannot be loaded leaves everything as it was.
  std::optional<PackState> kept;
  std::shared_ptr<CTpkFile> loaded;
  // A kept state is preferred to the file's bytes, as it holds the edits. It leaves the map here
  // because the chosen pack lives in the session's members alone; no early return follows on this
  // path, so it cannot get lost.
  if (const auto found = packs_->kept.find(index); found != packs_->kept.end()) {
    kept = std::move(found->second);
    packs_->kept.erase(found);
  } else {
    try {
      loaded = packs_->file->LoadPack(index);
    } catch (const BundleError& error) {
      return Show(Outcome::kFailed, BundleFailureText(error, DisplayPath(currentFile_->OriginalFilename)));
    }
    if (loaded->TextureCount() == 0) return Show(Outcome::kRefused, msg::kNoTextures);
  }
  const std::int32_t left = packs_->chosen;
  // Copied now, because TakeChosenState moves currentFile_ away.
  const std::filesystem::path path = currentFile_->OriginalFilename;
  // Must be worked out before the state is taken, as ChosenPackChanged reads the members. A pack
  // with no edits, no rewrite mark and no undo step is dropped, and is loaded from the file again
  // when next chosen.
  const bool keep = ChosenPackChanged() || packs_->rewrite.contains(left) || HistoryHolds(left);
  PackState leaving = TakeChosenState();
  if (keep) packs_->kept.emplace(left, std::move(leaving));
  if (kept) {
    PutChosenState(std::move(*kept));
  } else {
    currentFile_ = std::move(loaded);
    TakeAsSaved();
    MarkUnknownFormats(*currentFile_);
    currentFile_->OriginalFilename = path;
  }
  packs_->chosen = index;
  reporter_.SetStatus(PackStatusText(*currentFile_));
  CommandResult result;
  result.otherPack = true;
  result.listChanged = true;
  return result;
}

// TakeAsSaved makes the new contents the state to compare with, so the rewrite mark is what gets
// them into the next save. The undo history is cleared whole, steps of other packs included. The
// path is carried over from the old pack.
void Session::ReplaceChosenPack(std::unique_ptr<CTpkFile> file) {
  const std::filesystem::path path = currentFile_->OriginalFilename;
  currentFile_ = std::move(file);
  serials_.clear();
  TakeAsSaved();
  if (history_) history_->Clear();
  MarkUnknownFormats(*currentFile_);
  currentFile_->OriginalFilename = path;
  RewriteChosenPack();
}

// Needs packs_ to be set. Marks and kept states are reset after SaveBundleFile has returned, so a
// save that throws leaves them for another try.
Text Session::SaveBundle(const std::filesystem::path& path) {
  FilePacks& packs = *packs_;
  std::vector<PackRewrite> rewrites;
  if (ChosenPackChanged() || packs.rewrite.contains(packs.chosen)) {
    CompressAllTextures(*currentFile_);
    // The rewrites borrow plain pointers; currentFile_ and the kept states own the packs and must
    // stay in place until SaveBundleFile returns.
    rewrites.push_back({packs.chosen, currentFile_.get()});
  }
  for (auto& [index, state] : packs.kept) {
    if (!state.Changed() && !packs.rewrite.contains(index)) continue;
    CompressAllTextures(*state.file);
    rewrites.push_back({index, state.file.get()});
  }
  reporter_.SetStatus(msg::kSaving);
  const BundleSaved saved =
      SaveBundleFile(path, *packs.file, rewrites, compression_.value_or(Compression::kDefault));

  // What was saved counts as unchanged from now on; a pack kept only for its
  // changes goes back to being bytes of the file.
  const bool huffmanAsLz = packs.file->Block() == BlockKind::Huffman && saved.file->Block() == BlockKind::Lz;
  // Replaced after the comparison above, which needs the block kind of the old file. Later loads
  // and offsets then come from the file just written.
  packs.file = saved.file;
  packs.rewrite.clear();
  // Resets the packs kept aside; the chosen one is reset by TakeAsSaved in SaveFile.
  for (auto it = packs.kept.begin(); it != packs.kept.end();) {
    PackState& state = it->second;
    state.savedSerials = state.serials;
    state.savedSet = std::set<Serial>(state.serials.begin(), state.serials.end());
    state.savedInfo = state.file->FileInfo;
    state.before.clear();
    state.changed.clear();
    state.file->OriginalFilename = path;
    // A pack with steps in the undo history stays, now counted as unchanged, so that those steps
    // still find it.
    it = HistoryHolds(it->first) ? std::next(it) : packs.kept.erase(it);
  }

  Text note;
  for (const BundleMove& move : saved.moves) {
    const Text moved = msg::BundleMoved(move.pack, move.distance, move.chunks);
    note = note.empty() ? moved : msg::TwoSentences(note, moved);
  }
  if (note.empty()) note = msg::kBundleNothingMoved;
  if (huffmanAsLz) note = msg::TwoSentences(note, msg::BundleHuffmanSavedAsLz(DisplayPath(path.filename())));
  return note;
}

}  // namespace quillet
