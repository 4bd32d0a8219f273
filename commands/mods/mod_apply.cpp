// Mods checked against a pack, then applied or taken back.
#include <algorithm>

#include "commands/mods/content_digest.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/messages.h"
#include "commands/texts/mod_game_messages.h"
#include "commands/textures/decoded_copy.h"
#include "commands/textures/image_import.h"
#include "commands/textures/texture_lookup.h"
#include "common/ascii_case.h"
#include "pack/block_contents.h"

namespace quillet {
namespace {

using State = ModStep::State;
using Action = ModStep::Action;

// A texture that holds its pixels, of a pack or a mod, as one digest;
// nothing when it cannot be decoded.
std::optional<std::string> Digest(const CTpkFile& pack, const CTpkTexture& texture) {
  // Any std::exception on the way ends as "no digest" instead of stopping the whole plan. An empty
  // digest equals no recorded one, so a replace, remove or rename of a texture that cannot be
  // decoded becomes a conflict, never ready or done.
  try {
    if (texture.HoldsPixels()) return ContentDigest(texture);
    const std::optional<CTpkTexture> decoded = DecodedCopy(pack, texture);
    if (!decoded) return std::nullopt;
    return ContentDigest(*decoded);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> DigestAt(const CTpkFile& pack, std::optional<std::int32_t> index) {
  if (!index) return std::nullopt;
  return Digest(pack, pack.GetTexture(*index));
}

bool SameInfo(const CTpkFileInfo& a, const CTpkFileInfo& b) {
  // Platform is left out: a mod cannot change it, and CheckPlatformAndTarget blocks the plan where
  // it differs.
  return a.Identifier == b.Identifier && a.FilePath == b.FilePath && a.Hash == b.Hash;
}

PackInfoChange InfoChangeTo(const CTpkFileInfo& info) {
  return {info.Identifier, info.FilePath, static_cast<std::uint32_t>(info.Hash)};
}

// The line a change is listed with.
TextTemplate LineOf(ModChange::Kind kind) {
  // kSetInfo has no line here because it concerns the pack and not a texture; StepFor builds its
  // line with ModPackStepLine and does not ask this function.
  switch (kind) {
    case ModChange::Kind::kReplace:
      return msg::kModLineReplace;
    case ModChange::Kind::kAdd:
      return msg::kModLineAdd;
    case ModChange::Kind::kRemove:
      return msg::kModLineRemove;
    case ModChange::Kind::kRename:
      return msg::kModLineRename;
    case ModChange::Kind::kSetInfo:
      break;
  }
  return {};
}

// A step and its line; a step in conflict also gets the line of what
// forcing it does (`forcedHow`).
ModStep StepFor(const ModChange& change, State state, Action action, const Text& how,
                const Text& forcedHow = {}) {
  const auto line = [&change](const Text& what) {
    return change.kind == ModChange::Kind::kSetInfo
               ? msg::ModPackStepLine(what)
               : msg::ModStepLine(LineOf(change.kind), change.name, change.hash, what);
  };
  // forcedLine stays empty unless the step is in conflict, the one state in which ModStep::Line
  // reads it. The hash is the change's own; a caller that acts on another texture must set it
  // afterwards, as PlanTakeBack does for a rename.
  ModStep step;
  step.state = state;
  step.action = action;
  step.hash = change.hash;
  step.line = line(how);
  if (state == State::kConflict) step.forcedLine = line(forcedHow);
  return step;
}

// How a step stands: "will be replaced", "already replaced", or changed since.
Text StateText(State state, const msg::ModStateTexts& verb) {
  // A blocked step has no general wording, so it comes out empty here. Such steps go to StepFor
  // directly with the reason that blocks them.
  switch (state) {
    case State::kReady:
      return verb.willBe;
    case State::kDone:
      return verb.already;
    case State::kConflict:
      return msg::kModChangedSince;
    case State::kBlocked:
      break;
  }
  return {};
}

// A step whose line says how it stands, and, in conflict, that forcing it
// does it all the same.
ModStep StateStep(const ModChange& change, State state, Action action, const msg::ModStateTexts& verb) {
  // verb.forced is passed in every state, and StepFor uses it only for a conflict.
  return StepFor(change, state, action, StateText(state, verb), verb.forced);
}

// The pack's own fields changed from `from` to `to`.
ModStep InfoStep(const CTpkFile& pack, const ModChange& change, const CTpkFileInfo& from,
                 const CTpkFileInfo& to, const msg::ModStateTexts& verb) {
  // `to` is compared first, so a change whose two sides are equal counts as done. Fields that
  // match neither side were changed by something else. Taking back uses the same function with
  // `from` and `to` swapped.
  const State state = SameInfo(pack.FileInfo, to)     ? State::kDone
                      : SameInfo(pack.FileInfo, from) ? State::kReady
                                                      : State::kConflict;
  ModStep step = StateStep(change, state, Action::kSetInfo, verb);
  step.info = InfoChangeTo(to);
  return step;
}

// The texture a change puts into the pack, ready to be copied in: with the
// header copy's unkept tail of the texture it replaces (or the first), where
// the pack's blocks end with one and the mod brings none.
std::shared_ptr<const CTpkTexture> Incoming(const CTpkFile& pack, const CTpkTexture& texture,
                                            std::optional<std::int32_t> replaced) {
  // A plain copy is enough when the pack keeps no header copies or when the texture brings its own
  // tail. Otherwise the copy is altered, and the mod's own texture, which the caller still holds,
  // stays as it is.
  if (!pack.BlocksCarryHeaderCopy() || !texture.AffixDataView().empty()) {
    return std::make_shared<const CTpkTexture>(texture);
  }
  auto copy = std::make_shared<CTpkTexture>(texture);
  const CTpkTexture& templ = pack.GetTexture(replaced.value_or(0));
  RenewHeaderCopy(pack, *copy, templ.AffixDataView());
  return copy;
}

// An add that copies another texture's fields: that texture with the mod's
// name and hash and its file's pixels.
std::optional<CTpkTexture> AddedLike(const CTpkFile& pack, const ModChange& change, Text& failure) {
  // change.like must be set, as it is read without a check. Each return without a texture fills
  // failure first, and PlanChange shows that text as the reason of the blocked step.
  const auto like = TextureWithHash(pack, *change.like);
  if (!like) {
    failure = msg::ModLikeMissing(*change.like);
    return std::nullopt;
  }
  // A copy is changed and the pack's texture is left alone, since planning must not alter the
  // pack.
  std::optional<CTpkTexture> texture = DecodedCopy(pack, pack.GetTexture(*like));
  if (!texture) {
    failure = msg::kDecompressFailed;
    return std::nullopt;
  }
  texture->TexName = change.name;
  // The field is signed and the mod's hash is not; the cast keeps the 32 bits, so 0xFFFFFFFF is
  // stored as -1.
  texture->Hash = static_cast<std::int32_t>(change.hash);
  texture->SetCmpData(ByteArray{});
  const ImportResult imported = ImportFileIntoTexture(change.file, *texture, {}, {});
  if (imported.outcome != Outcome::kDone) {
    failure = imported.message;
    return std::nullopt;
  }
  return texture;
}

ModStep PlanChange(const CTpkFile& pack, const ModChange& change) {
  // The texture is looked up by hash, not by name. When the pack has none, both index and digest
  // are empty, and each case below decides what that means.
  const auto index = TextureWithHash(pack, change.hash);
  const auto digest = DigestAt(pack, index);
  switch (change.kind) {
    case ModChange::Kind::kReplace: {
      if (!index) return StepFor(change, State::kBlocked, Action::kNone, msg::kModTextureMissing);
      // Example: the mod records original A and result B. A texture with digest B is done, one
      // with A is ready, and one with C or without a digest is in conflict. The result is asked
      // first, so a change with A equal to B counts as done.
      const State state = digest == change.result     ? State::kDone
                          : digest == change.original ? State::kReady
                                                      : State::kConflict;
      ModStep step = StateStep(change, state, Action::kCopyReplacing, msg::kModReplaced);
      step.texture = Incoming(pack, *change.texture, index);
      return step;
    }
    case ModChange::Kind::kAdd: {
      std::shared_ptr<const CTpkTexture> texture = change.texture;
      std::string result = change.result;
      // The texture is built from one in this very pack, so its digest is known only now. It takes
      // the place of the recorded result, which lets a second apply find the added texture and
      // report it as done.
      if (change.like) {
        Text failure;
        const std::optional<CTpkTexture> made = AddedLike(pack, change, failure);
        if (!made) return StepFor(change, State::kBlocked, Action::kNone, failure);
        texture = std::make_shared<const CTpkTexture>(*made);
        result = ContentDigest(*made);
      }
      // The hash is already in the pack. The same contents mean the mod was applied before; others
      // are a conflict, and forcing it replaces that texture where it stands instead of adding a
      // second one with the same hash.
      if (index) {
        const State state = digest == result ? State::kDone : State::kConflict;
        ModStep step =
            StepFor(change, state, Action::kCopyReplacing,
                    state == State::kDone ? StateText(state, msg::kModAdded) : Text(msg::kModHashTaken),
                    msg::kModHashTakenForced);
        step.texture = Incoming(pack, *texture, index);
        return step;
      }
      // The name is taken by a texture with another hash. This is blocked and not a conflict, so
      // forcing does not get past it.
      if (const auto named = TextureNamed(pack, change.name)) {
        return StepFor(change, State::kBlocked, Action::kNone, msg::ModNameTaken(*named));
      }
      ModStep step = StateStep(change, State::kReady, Action::kCopyIn, msg::kModAdded);
      step.texture = Incoming(pack, *texture, std::nullopt);
      step.moveTo = change.place;
      return step;
    }
    case ModChange::Kind::kRemove: {
      // A texture that is gone already is the wanted result, so its absence is done and not an
      // error.
      if (!index) return StateStep(change, State::kDone, Action::kRemove, msg::kModRemoved);
      const State state = digest == change.original ? State::kReady : State::kConflict;
      return StateStep(change, state, Action::kRemove, msg::kModRemoved);
    }
    case ModChange::Kind::kRename: {
      // The new hash is asked before index is tested: after a rename the old hash is gone, and
      // testing index first would report a finished rename as a missing texture. Hash and name
      // must both fit for the step to be done.
      const auto renamed = TextureWithHash(pack, change.newHash);
      if (renamed && SameNameIgnoringCase(pack.GetTexture(*renamed).TexName, change.newName)) {
        return StateStep(change, State::kDone, Action::kNone, msg::kModRenamed);
      }
      if (!index) return StepFor(change, State::kBlocked, Action::kNone, msg::kModTextureMissing);
      // A rename leaves the pixels alone, so the texture must still show what the mod recorded
      // before it.
      const State state = digest == change.original ? State::kReady : State::kConflict;
      ModStep step = StateStep(change, state, Action::kRename, msg::kModRenamed);
      step.naming = {change.newName, change.newHash};
      return step;
    }
    case ModChange::Kind::kSetInfo:
      return InfoStep(pack, change, change.infoBefore, change.infoAfter, msg::kModSet);
  }
  return {};
}

// The same change taken back, with the original pack's textures and fields.
ModStep PlanTakeBack(const CTpkFile& pack, const ModChange& change,
                     const std::shared_ptr<const CTpkFile>& original) {
  const auto index = TextureWithHash(pack, change.hash);
  const auto digest = DigestAt(pack, index);
  const auto originalIndex = TextureWithHash(*original, change.hash);
  // Decoding is put off until a case asks for it, as only replaced and removed textures need the
  // original. A null result means either that the original has no such texture or that it cannot
  // be decoded.
  const auto decodedOriginal = [&]() -> std::shared_ptr<const CTpkTexture> {
    if (!originalIndex) return nullptr;
    const CTpkTexture& texture = original->GetTexture(*originalIndex);
    if (texture.HoldsPixels()) return std::make_shared<const CTpkTexture>(texture);
    std::optional<CTpkTexture> decoded = DecodedCopy(*original, texture);
    return decoded ? std::make_shared<const CTpkTexture>(std::move(*decoded)) : nullptr;
  };
  switch (change.kind) {
    case ModChange::Kind::kReplace: {
      if (!index) return StepFor(change, State::kBlocked, Action::kNone, msg::kModTextureMissing);
      const std::shared_ptr<const CTpkTexture> before = decodedOriginal();
      if (!before) return StepFor(change, State::kBlocked, Action::kNone, msg::kModOriginalMissing);
      const std::string original = ContentDigest(*before);
      // Guards against the wrong original: a pack of the right platform may still hold other
      // contents under this hash, and putting those back would not restore what the mod changed.
      if (original != change.original) {
        return StepFor(change, State::kBlocked, Action::kNone, msg::kModOriginalDiffers);
      }
      // The mirror of the test in PlanChange: here the original's digest means done and the mod's
      // result means ready.
      const State state = digest == original        ? State::kDone
                          : digest == change.result ? State::kReady
                                                    : State::kConflict;
      ModStep step = StateStep(change, state, Action::kCopyReplacing, msg::kModPutBack);
      step.texture = before;
      return step;
    }
    case ModChange::Kind::kAdd: {
      if (!index) return StateStep(change, State::kDone, Action::kRemove, msg::kModRemoved);
      // An add made from another texture's fields has no recorded digest to rely on, since
      // PlanChange works its result out from the pack. Such a texture is therefore in conflict
      // whenever it is present, and is removed only when forced.
      const State state = !change.like && digest == change.result ? State::kReady : State::kConflict;
      return StateStep(change, state, Action::kRemove, msg::kModRemoved);
    }
    case ModChange::Kind::kRemove: {
      if (index) return StateStep(change, State::kDone, Action::kNone, msg::kModPutBack);
      const std::shared_ptr<const CTpkTexture> before = decodedOriginal();
      if (!before) return StepFor(change, State::kBlocked, Action::kNone, msg::kModOriginalMissing);
      if (ContentDigest(*before) != change.original) {
        return StepFor(change, State::kBlocked, Action::kNone, msg::kModOriginalDiffers);
      }
      ModStep step = StateStep(change, State::kReady, Action::kCopyIn, msg::kModPutBack);
      step.texture = before;
      // The place is the texture's index in the original pack: one that stood third there gets
      // moveTo 2.
      step.moveTo = originalIndex;
      return step;
    }
    case ModChange::Kind::kRename: {
      const auto renamed = TextureWithHash(pack, change.newHash);
      // The renamed texture must be there under its new hash and name. If it is not, but the old
      // hash and name are, the rename has been taken back already; if neither is found, there is
      // nothing to rename.
      if (!renamed || !SameNameIgnoringCase(pack.GetTexture(*renamed).TexName, change.newName)) {
        if (index && SameNameIgnoringCase(pack.GetTexture(*index).TexName, change.name)) {
          return StateStep(change, State::kDone, Action::kNone, msg::kModRenamedBack);
        }
        return StepFor(change, State::kBlocked, Action::kNone, msg::kModTextureMissing);
      }
      // Taken from the texture at the new hash. The digest computed at the top belongs to the old
      // hash, which after the rename usually finds nothing.
      const State state = DigestAt(pack, renamed) == change.original ? State::kReady : State::kConflict;
      ModStep step = StateStep(change, state, Action::kRename, msg::kModRenamedBack);
      // StateStep set the old hash, but the texture is now found under the new one. The line was
      // built before this, so it still shows the change's own name and hash.
      step.hash = change.newHash;
      step.naming = {change.name, change.hash};
      return step;
    }
    case ModChange::Kind::kSetInfo:
      return InfoStep(pack, change, change.infoAfter, change.infoBefore, msg::kModSetBack);
  }
  return {};
}

void CheckPlatformAndTarget(const Session& session, const ModFile& file, ModPlan& plan) {
  // The session must have a file open; the pointer is followed without a check.
  const CTpkFile& pack = *session.CurrentFile();
  // The blocked step also ends planning: PlanApply and PlanUnapply ask CanRun(true) next and
  // return without looking at single changes.
  if (file.platform != pack.FileInfo.Platform) {
    ModStep step;
    step.state = State::kBlocked;
    step.line = msg::ModOtherPlatform(file.platform, pack.FileInfo.Platform);
    plan.steps.push_back(step);
  }
  // The file name of the path: a game folder's mod names the file by it.
  const std::string target = file.path.substr(file.path.rfind('/') + 1);
  // "data/cars.bin" gives "cars.bin". Without a slash rfind returns npos, and npos + 1 wraps to 0,
  // so the whole path is taken. A different name is only a warning, as the file may have been
  // renamed.
  if (!target.empty() && !SameNameIgnoringCase(target, session.FileTitle())) {
    plan.warnings.push_back(msg::ModOtherTarget(target, session.FileTitle()));
  }
}

}  // namespace

const ModFile* ModFileFor(const Session& session, const Mod& mod, Text& refusal) {
  // This format needs no matching, so its first file is taken whatever it is called; at() throws
  // if there is none. The pointer returned here and below leads into mod, which must outlive it.
  if (mod.format == kModJsonFormat) return &mod.files.at(0);
  std::vector<const ModFile*> fitting;
  for (const ModFile& file : mod.files) {
    const std::string name = file.path.substr(file.path.rfind('/') + 1);
    // Outside a bundle the file name alone decides. Inside one, the pack's identifier must match
    // too, and a mod file that names no pack is compared as an empty name.
    const bool samePack =
        !session.InBundle() ||
        SameNameIgnoringCase(file.pack.value_or(""), session.CurrentFile()->FileInfo.Identifier);
    if (SameNameIgnoringCase(name, session.FileTitle()) && samePack) fitting.push_back(&file);
  }
  // Exactly one match wins. A mod with a single file is taken even if it does not match, and
  // CheckPlatformAndTarget then warns about the name. What is left is none or several of many, and
  // only then is refusal filled.
  if (fitting.size() == 1) return fitting[0];
  if (fitting.empty() && mod.files.size() == 1) return &mod.files[0];
  refusal = msg::GameModFileNotFound(mod.name, static_cast<std::int64_t>(mod.files.size()),
                                     session.FileTitle(), fitting.size() > 1);
  return nullptr;
}

bool ModPlan::CanRun(bool force) const {
  // Forcing lifts conflicts but not blocked steps, so CanRun(true) asks only whether something is
  // blocked. A plan without steps can run, yet ChangesAnything is false for it.
  return std::none_of(steps.begin(), steps.end(), [force](const ModStep& step) {
    return step.state == State::kBlocked || (step.state == State::kConflict && !force);
  });
}

bool ModPlan::ChangesAnything(bool force) const {
  return std::any_of(steps.begin(), steps.end(), [force](const ModStep& step) { return step.Runs(force); });
}

ModPlan PlanApply(const Session& session, const Mod& mod, const ModFile& file) {
  ModPlan plan;
  plan.title = msg::StepApplyMod(mod.name);
  CheckPlatformAndTarget(session, file, plan);
  // At this point only the platform can have blocked the plan. Stopping here shows that one reason
  // instead of a line for each change.
  if (!plan.CanRun(true)) return plan;
  // Each change is checked against the pack as it is now, not as the steps before it will leave
  // it.
  for (const ModChange& change : file.changes)
    plan.steps.push_back(PlanChange(*session.CurrentFile(), change));
  return plan;
}

ModPlan PlanUnapply(const Session& session, const Mod& mod, const ModFile& file,
                    const std::shared_ptr<const CTpkFile>& original) {
  ModPlan plan;
  plan.title = msg::StepUnapplyMod(mod.name);
  CheckPlatformAndTarget(session, file, plan);
  // The textures put back come from the original: it must be a pack of the
  // mod's platform, and each of them the one the mod recorded.
  if (original->FileInfo.Platform != file.platform) {
    // Added without returning first, so that a pack and an original which are both of another
    // platform are both reported.
    ModStep step;
    step.state = State::kBlocked;
    step.line = msg::ModOriginalOtherPlatform(file.platform, original->FileInfo.Platform);
    plan.steps.push_back(step);
  }
  if (!plan.CanRun(true)) return plan;
  // Runs backwards, so that the change made last is taken back first.
  for (auto change = file.changes.rbegin(); change != file.changes.rend(); ++change) {
    plan.steps.push_back(PlanTakeBack(*session.CurrentFile(), *change, original));
  }
  return plan;
}

}  // namespace quillet
