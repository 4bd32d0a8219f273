// The commands that change the list of textures and the pack's own fields.
#include <algorithm>

#include "commands/packs/new_pack.h"
#include "commands/session/edit_history.h"
#include "commands/session/session.h"
#include "commands/session/session_step.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "commands/texts/size_messages.h"
#include "commands/textures/decoded_copy.h"
#include "commands/textures/image_import.h"
#include "commands/textures/new_texture.h"
#include "commands/textures/texture_lookup.h"
#include "common/ascii_case.h"
#include "pack/block_contents.h"
#include "pack/pack_codes.h"
#include "pack/texture_names.h"
#include "pack/texture_template.h"

namespace quillet {

// Rules on the name itself come before the clash with another texture. A rename passes its own
// index as `self` for the look-up; a new texture has no index yet and passes none.
std::optional<Text> Session::NameRefusal(std::string_view name, std::optional<std::int32_t> self) const {
  if (auto refusal = TextureNameRefusal(name)) return refusal;
  if (const auto other = TextureNamed(*currentFile_, name, self)) return msg::NameTaken(name, Number(*other));
  return std::nullopt;
}

std::optional<std::uint32_t> Session::HashOfNewName(std::string_view name) const {
  if (!currentFile_) return std::nullopt;
  // The namespace is spelled out because the member of the same name hides the free function here;
  // without it the call would not find the two-argument one.
  return quillet::HashOfNewName(Templates(), name);
}

// A hash given by the caller wins and leaves no note. Otherwise the hash comes from the name, and
// the note says so. When neither gives one, `result` becomes the refusal, so callers hand in the
// very result they will return and return it at once on nothing.
std::optional<std::uint32_t> Session::HashFor(const TextureNaming& naming, CommandResult& result) {
  if (naming.hash) return naming.hash;
  const auto hash = HashOfNewName(naming.name);
  if (!hash) {
    Text refusal = templates_ ? msg::HashNeededLikeTemplate(naming.name) : msg::HashNeeded(naming.name);
    if (!naming.hashHint.empty())
      refusal = msg::TwoSentences(refusal, Text::Verbatim(std::string(naming.hashHint)));
    result = Show(Outcome::kRefused, refusal);
    return std::nullopt;
  }
  result.note = msg::HashOfName(naming.name, *hash);
  return hash;
}

// A shared hash is only warned of here, unlike a name already taken, which NameRefusal turns into
// a refusal. The warning does not stop the command.
void Session::WarnOfSharedHash(std::uint32_t hash, std::optional<std::int32_t> self) {
  if (const auto other = TextureWithHash(*currentFile_, hash, self)) {
    reporter_.ShowMessage(msg::HashShared(hash, Number(*other), currentFile_->GetTexture(*other).TexName),
                          Icon::Warning);
  }
}

// Where blocks end with a copy of the header, a new name or hash makes the old block wrong, so the
// pixels must be held outside it before those fields change. Other packs skip the decoding and get
// true; false means that decoding failed.
bool Session::HoldPixelsForHeaderCopy(CTpkTexture& texture) {
  return !currentFile_->BlocksCarryHeaderCopy() || DecodingStep(texture);
}

CommandResult Session::AddTexture(const std::filesystem::path& path, const TextureNaming& naming,
                                  const AddOptions& options) {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  const CTpkFile& templates = Templates();
  // `like` counts in the template pack, not in the pack that gets the texture, so it is checked
  // against the count of the former.
  if (options.like && (*options.like < 0 || *options.like >= templates.TextureCount())) {
    return {Outcome::kCancelled, {}, {}, {}};
  }
  if (!currentFile_->KeepsTextureHeaders()) return Show(Outcome::kRefused, msg::kNoTextureHeaders);
  if (const auto refusal = NameRefusal(naming.name, std::nullopt)) return Show(Outcome::kRefused, *refusal);
  CommandResult result;
  const auto hash = HashFor(naming, result);
  if (!hash) return result;

  reporter_.SetStatus(msg::kImporting);
  const ImportProgress progress{[this] { reporter_.SetStatus(msg::kConverting); },
                                [this](std::int64_t done, std::int64_t total) {
                                  reporter_.SetProgress(done, total);
                                  // False only when the total is above zero and a cancel was
                                  // requested: a report of 0 of 0 goes on even then, one of 10 of
                                  // 200 does not.
                                  return total <= 0 || !reporter_.CancelRequested();
                                }};
  MadeTexture made = MakeTextureFromPicture(
      templates, *currentFile_, path, {naming.name, *hash, options.format, options.like, options.import},
      progress, numberAsRows_);
  reporter_.SetStatus({});
  if (!made.Done()) {
    if (!made.message.empty()) reporter_.ShowMessage(made.message, Icon::Warning);
    return {made.outcome, made.message, {}, {}};
  }
  for (const Text& warning : made.warnings) reporter_.ShowMessage(warning, Icon::Warning);
  if (!made.sizeBytesSet.empty()) {
    const Text set = msg::AddedSizeBytesSet(naming.name, made.sizeBytesSet);
    // HashFor may already have left a note about the hash, so the new sentence is joined to it
    // rather than replacing it.
    result.note = result.note.empty() ? set : msg::TwoSentences(result.note, set);
  }
  WarnOfSharedHash(*hash, std::nullopt);

  // Opened only once the texture is made, so the refusals and failures above leave no step. It
  // must be open before InsertTexture, which records its edit only in an open step.
  const StepScope step(*this, msg::StepAdd(naming.name));
  const std::int32_t index =
      InsertTexture(currentFile_->TextureCount(), std::move(made.texture), nextSerial_++);
  // The fresh serial is not among the saved ones, so the texture counts as changed but has nothing
  // to revert to. In a pack of 5 textures it lands at index 5.
  result.changed = {index};
  result.listChanged = true;
  result.select = index;
  return result;
}

CommandResult Session::DuplicateTexture(std::optional<std::int32_t> index, const TextureNaming& naming) {
  const CTpkTexture* source = FindTexture(index);
  if (source == nullptr) return {Outcome::kCancelled, {}, {}, {}};
  if (!currentFile_->KeepsTextureHeaders()) return Show(Outcome::kRefused, msg::kNoTextureHeaders);
  if (const auto refusal = NameRefusal(naming.name, std::nullopt)) return Show(Outcome::kRefused, *refusal);
  CommandResult result;
  const auto hash = HashFor(naming, result);
  if (!hash) return result;
  // All the work is done on a copy that the pack does not hold yet, so a failed decoding or a full
  // data area leaves both the pack and the source untouched.
  auto copy = std::make_unique<CTpkTexture>(*source);
  if (!HoldPixelsForHeaderCopy(*copy)) return {Outcome::kFailed, msg::kDecompressFailed, {}, {}};
  copy->TexName = naming.name;
  copy->Hash = static_cast<std::int32_t>(*hash);
  if (!PlaceAtEnd(*currentFile_, *copy)) return Show(Outcome::kRefused, msg::kDataAreaFull);
  // Comes after the name, the hash and the place are set, so that the header copy is renewed from
  // the final values.
  RenewHeaderCopy(*currentFile_, *copy);
  WarnOfSharedHash(*hash, std::nullopt);

  const StepScope step(*this, msg::StepDuplicate(source->TexName));
  const std::int32_t added = InsertTexture(currentFile_->TextureCount(), std::move(copy), nextSerial_++);
  result.changed = {added};
  result.listChanged = true;
  result.select = added;
  return result;
}

// A texture of `from` as this pack holds it: every field and its data, with
// a data area of its own. Its block comes along where both packs lay blocks
// out alike; else, and wherever a block ends with a copy of the header that
// now changes, it is decoded and its block made anew at the save. Nothing,
// with `result` saying why, when it cannot be.
std::optional<CTpkTexture> Session::CopyForThisPack(const CTpkFile& from, const CTpkTexture& source,
                                                    CommandResult& result) {
  const bool sameLayout = from.CompressedData == currentFile_->CompressedData &&
                          from.BlocksCarryHeaderCopy() == currentFile_->BlocksCarryHeaderCopy();
  // Two compressed packs without header copies share a layout, so the block is taken over as it
  // is. If both carry header copies the layout is the same too, yet a new block is needed, because
  // the copied header changes.
  const bool newBlock = !sameLayout || currentFile_->BlocksCarryHeaderCopy();
  std::optional<CTpkTexture> copy;
  // Decoding is needed only when the block must be made anew and still holds the pixels; a source
  // that already holds its pixels is simply copied.
  if (!newBlock || !from.HeldByBlock(source)) {
    copy = source;
  } else {
    copy = DecodedCopy(from, source);
  }
  if (!copy) {
    result = Show(Outcome::kFailed, msg::kDecompressFailed);
    return std::nullopt;
  }
  if (newBlock) {
    // The emptied block and the flag go together: the texture now stands on its pixels, and no
    // block in the other pack's layout stays behind.
    copy->SetCmpData(ByteArray{});
    copy->DataIsDecompressed = true;
    if (!currentFile_->BlocksCarryHeaderCopy()) copy->SetAffixData(ByteArray{});
  }
  // A plain pack holds the data length of pixels, which its file gives back:
  // bytes that a block held past them, up to its palette, have no place
  // there, and pixel data a block held short of it are followed by zeros.
  const auto dataLength = static_cast<std::size_t>(std::max(copy->TexLength, 0));
  // With a length of 100, data of 120 bytes lose the last 20, and data of 80 bytes gain 20 zeros.
  // A negative length was raised to 0 first, as the cast to an unsigned size would turn it into a
  // huge one.
  if (!currentFile_->CompressedData && copy->DataView().size() != dataLength) {
    ByteArray pixels = copy->GetData(true);
    pixels.resize(dataLength, 0);
    copy->SetData(std::move(pixels), true);
  }
  // Marked as the pack's own textures are when it is opened.
  if (codes::FindPixelFormat(copy->FmtFormat) == nullptr) copy->FmtFormatUnknown = true;
  if (!PlaceAtEnd(*currentFile_, *copy)) {
    result = Show(Outcome::kRefused, msg::kDataAreaFull);
    return std::nullopt;
  }
  RenewHeaderCopy(*currentFile_, *copy);
  if (newBlock) SetDecodedLength(*currentFile_, *copy);
  return copy;
}

// Works in two passes over the same indexes: the first only checks and notes in `replaced` which
// texture each copy takes the place of, if any; the second makes the copies and puts them in.
// Without `replace`, any name or hash already in the pack refuses the whole command.
CommandResult Session::CopyTextures(const CTpkFile& from, const std::vector<std::int32_t>& indexes,
                                    bool replace) {
  if (!currentFile_ || indexes.empty()) return {Outcome::kCancelled, {}, {}, {}};
  if (from.FileInfo.Platform != currentFile_->FileInfo.Platform) {
    return Show(Outcome::kRefused, msg::kOtherPlatform);
  }
  if (!currentFile_->KeepsTextureHeaders()) return Show(Outcome::kRefused, msg::kNoTextureHeaders);
  if (!from.KeepsTextureHeaders()) return Show(Outcome::kRefused, msg::kCopyFromNoTextureHeaders);
  // Every clash is found before anything changes: all or nothing. A name
  // and a hash go to one texture: the copies share none among themselves,
  // and each replaces at most one texture, which no other copy replaces.
  std::vector<std::optional<std::int32_t>> replaced;
  for (std::size_t n = 0; n < indexes.size(); ++n) {
    const std::int32_t i = indexes[n];
    if (i < 0 || i >= from.TextureCount()) return {Outcome::kCancelled, {}, {}, {}};
    const CTpkTexture& source = from.GetTexture(i);
    for (std::size_t m = 0; m < n; ++m) {
      const CTpkTexture& earlier = from.GetTexture(indexes[m]);
      // Asked before the hash and name, since a texture listed twice would also clash with itself
      // and get the less fitting message. Reading `earlier` is in range because its index passed
      // the check on an earlier turn.
      if (indexes[m] == i) return Show(Outcome::kRefused, msg::CopiedTwice(source.TexName, i));
      if (earlier.Hash == source.Hash || SameNameIgnoringCase(earlier.TexName, source.TexName)) {
        return Show(Outcome::kRefused, msg::CopiesClash(earlier.TexName, indexes[m], source.TexName, i));
      }
    }
    const auto sameHash = TextureWithHash(*currentFile_, static_cast<std::uint32_t>(source.Hash));
    const auto sameName = TextureNamed(*currentFile_, source.TexName);
    if (!replace && sameName)
      return Show(Outcome::kRefused, msg::CopyNameTaken(source.TexName, Number(*sameName)));
    if (!replace && sameHash) {
      return Show(
          Outcome::kRefused,
          msg::CopyHashTaken(source.TexName, static_cast<std::uint32_t>(source.Hash), Number(*sameHash)));
    }
    // If the hash belongs to texture 3 and the name to texture 7, replacing either one would leave
    // the other sharing a hash or name with the copy.
    if (sameHash && sameName && *sameHash != *sameName) {
      return Show(Outcome::kRefused, msg::CopyReplacesTwo(source.TexName, *sameHash, *sameName));
    }
    const auto target = sameHash ? sameHash : sameName;
    // Two copies that differ in both name and hash can still meet here: one matches texture 4 by
    // its hash, the other the same texture by its name.
    if (target && std::find(replaced.begin(), replaced.end(), target) != replaced.end()) {
      return Show(Outcome::kRefused, msg::CopiesReplaceOne(source.TexName, *target));
    }
    replaced.push_back(target);
  }

  StepScope step(*this, msg::StepCopy(static_cast<std::int64_t>(indexes.size()),
                                      from.GetTexture(indexes.front()).TexName));
  CommandResult result;
  // The places in `replaced` stay right throughout, because a replacement keeps its index and new
  // textures are added only at the end.
  for (std::size_t n = 0; n < indexes.size() && result.Done(); ++n) {
    std::optional<CTpkTexture> copy = CopyForThisPack(from, from.GetTexture(indexes[n]), result);
    if (!copy) {
      step.TakeBack(result);  // all or nothing
      break;
    }
    if (replaced[n]) {
      // The old state must be kept before it is overwritten, and compared after. The serial stays
      // with the place, so Revert and undo bring back the texture that was replaced.
      WillChange(*replaced[n]);
      currentFile_->GetTexture(*replaced[n]) = std::move(*copy);
      HasChanged(*replaced[n], result);
      result.select = *replaced[n];
    } else {
      const std::int32_t index = InsertTexture(
          currentFile_->TextureCount(), std::make_unique<CTpkTexture>(std::move(*copy)), nextSerial_++);
      result.changed.push_back(index);
      result.listChanged = true;
      result.select = index;
    }
  }
  return result;
}

CommandResult Session::RenameTexture(std::optional<std::int32_t> index, const TextureNaming& naming) {
  CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return {Outcome::kCancelled, {}, {}, {}};
  if (!currentFile_->KeepsTextureHeaders()) return Show(Outcome::kRefused, msg::kNoTextureHeaders);
  if (const auto refusal = NameRefusal(naming.name, index)) return Show(Outcome::kRefused, *refusal);
  CommandResult result;
  const auto hash = HashFor(naming, result);
  if (!hash) return result;
  // The step's name is built here, while the texture still has its old name.
  const StepScope step(*this, msg::StepRename(texture->TexName, naming.name));
  // Must come before the decoding below, which already alters the texture; kept later, the state
  // for undo would be the decoded one.
  WillChange(*index);
  // A failed decoding leaves the texture as it was.
  if (!HoldPixelsForHeaderCopy(*texture)) {
    // The recorded state then equals the present one, so the closing step drops it and no undo
    // step is left.
    result = {Outcome::kFailed, msg::kDecompressFailed, {}, {}};
  } else {
    texture->TexName = naming.name;
    texture->Hash = static_cast<std::int32_t>(*hash);
    RenewHeaderCopy(*currentFile_, *texture);
    WarnOfSharedHash(*hash, index);
  }
  // Runs on both paths and only after `result` may have been replaced, since it adds to the list
  // of changed textures in it.
  HasChanged(*index, result);
  return result;
}

CommandResult Session::RemoveTextures(std::vector<std::int32_t> indexes) {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  // Sorting lets the range check look at the two ends only, and dropping repeats keeps the count
  // below honest: 7, 2, 7, 4 becomes 2, 4, 7.
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  if (indexes.empty() || indexes.front() < 0 || indexes.back() >= currentFile_->TextureCount()) {
    return {Outcome::kCancelled, {}, {}, {}};
  }
  // A pack keeps at least one texture, which also means that the selection worked out at the end
  // is never negative.
  if (static_cast<std::int32_t>(indexes.size()) == currentFile_->TextureCount()) {
    return Show(Outcome::kRefused, msg::kLastTexture);
  }
  const StepScope step(*this, msg::StepRemove(static_cast<std::int64_t>(indexes.size()),
                                              currentFile_->GetTexture(indexes.front()).TexName));
  // From the end, so that the indexes still to go stay where they were.
  for (auto i = indexes.rbegin(); i != indexes.rend(); ++i) TakeTexture(*i);
  CommandResult result;
  result.listChanged = true;
  // Selects what moved into the first gap, or the new last texture. Of 8 textures, removing 2, 4
  // and 7 leaves 5 and selects 2; removing 6 and 7 leaves 6 and selects 5.
  result.select = std::min(indexes.front(), currentFile_->TextureCount() - 1);
  return result;
}

// `newIndex` is the place the texture has once the move is done: with A, B, C, D, moving 0 to 2
// gives B, C, A, D.
CommandResult Session::MoveTexture(std::optional<std::int32_t> index, std::int32_t newIndex) {
  const CTpkTexture* texture = FindTexture(index);
  if (texture == nullptr) return {Outcome::kCancelled, {}, {}, {}};
  const std::int32_t count = currentFile_->TextureCount();
  if (newIndex < 0 || newIndex >= count) return Show(Outcome::kRefused, msg::NoSuchPlace(newIndex, count));
  CommandResult result;
  result.select = newIndex;
  // Moving a texture to its own place succeeds and selects it, but makes no step and reports no
  // change to the list.
  if (newIndex == *index) return result;
  const StepScope step(*this, msg::StepMove(texture->TexName));
  currentFile_->MoveTexture(*index, newIndex);
  // The serials must follow the same move as the textures, or each one between the two places
  // would name its neighbour in undo steps and change marks.
  const Serial serial = serials_[static_cast<std::size_t>(*index)];
  serials_.erase(serials_.begin() + *index);
  serials_.insert(serials_.begin() + newIndex, serial);
  SerialsMoved();
  // Holds the move as it was made; FlipStep runs it backwards and swaps the two ends, so the same
  // edit serves for undo and then for redo.
  if (openStep_ != nullptr) openStep_->edits.emplace_back(MoveEdit{*index, newIndex});
  result.listChanged = true;
  return result;
}

CommandResult Session::SetPackInfo(const PackInfoChange& change) {
  if (!currentFile_) return {Outcome::kCancelled, {}, {}, {}};
  if (const auto refusal = PackInfoRefusal(currentFile_->FileInfo.Platform, change))
    return Show(Outcome::kRefused, *refusal);
  // The changes go into a copy first, so that values equal to the present ones can be told apart
  // and leave without a step.
  CTpkFileInfo info = currentFile_->FileInfo;
  if (change.identifier) info.Identifier = *change.identifier;
  if (change.filePath) info.FilePath = *change.filePath;
  if (change.hash) info.Hash = static_cast<std::int32_t>(*change.hash);
  if (info == currentFile_->FileInfo) return {};
  const StepScope step(*this, msg::kStepPackProperties);
  // Takes the old values, so it must come before the assignment below; undo and redo then swap
  // them with the pack's.
  if (openStep_ != nullptr) openStep_->edits.emplace_back(InfoEdit{currentFile_->FileInfo});
  currentFile_->FileInfo = std::move(info);
  return {};
}

}  // namespace quillet
