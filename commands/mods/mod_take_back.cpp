// What a mod's plan replaces, kept before it runs, and the changes that put
// it back: a mod of its own, made of the pack's textures as they were.
#include <algorithm>
#include <stdexcept>

#include "commands/mods/content_digest.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/folder_messages.h"
#include "commands/textures/texture_lookup.h"

namespace quillet {
namespace {

using Action = ModStep::Action;

// The digest of the texture of `hash` as the session's pack now holds it.
std::string DigestNow(const Session& session, std::uint32_t hash, std::int32_t& index) {
  const auto found = TextureWithHash(*session.CurrentFile(), hash);
  if (!found) throw TextError(msg::kModTextureMissing);
  index = *found;
  return ContentDigest(*DecodedCopyOf(session, index));
}

}  // namespace

// One step that runs, and what it finds: the texture it replaces, removes or
// renames, decoded, with its place.
struct TakeBack::Kept {
  Action action = Action::kNone;
  std::uint32_t hash = 0;  // of the texture after the step
  std::shared_ptr<const CTpkTexture> before;
  std::int32_t place = 0;
};

TakeBack::TakeBack(const Session& session, const ModPlan& plan, bool force)
    : info_(session.CurrentFile()->FileInfo) {
  const CTpkFile& pack = *session.CurrentFile();
  for (const ModStep& step : plan.steps) {
    if (!step.Runs(force) || step.action == Action::kNone) continue;
    Kept kept;
    kept.action = step.action;
    kept.hash = step.hash;
    if (step.action == Action::kRename) kept.hash = step.naming.hash.value_or(step.hash);
    const auto index = TextureWithHash(pack, step.hash);
    if (index && step.action != Action::kCopyIn && step.action != Action::kSetInfo) {
      kept.before = DecodedCopyOf(session, *index);
      kept.place = *index;
    }
    // Nothing to rename or remove is nothing to put back; a copy that
    // replaces no texture adds one.
    if (!kept.before && (step.action == Action::kRename || step.action == Action::kRemove)) continue;
    if (!kept.before && step.action == Action::kCopyReplacing) kept.action = Action::kCopyIn;
    kept_.push_back(std::move(kept));
  }
}

TakeBack::TakeBack(TakeBack&&) noexcept = default;
TakeBack& TakeBack::operator=(TakeBack&&) noexcept = default;
TakeBack::~TakeBack() = default;

std::vector<ModChange> TakeBack::Changes(const Session& session) const {
  std::vector<ModChange> info;
  std::vector<ModChange> removes;
  std::vector<ModChange> renames;
  std::vector<ModChange> replaces;
  std::vector<ModChange> adds;
  const CTpkFile& pack = *session.CurrentFile();
  for (const Kept& kept : kept_) {
    ModChange change;
    change.hash = kept.hash;
    std::int32_t index = 0;
    switch (kept.action) {
      case Action::kSetInfo:
        change.kind = ModChange::Kind::kSetInfo;
        change.infoBefore = pack.FileInfo;
        change.infoAfter = info_;
        info.push_back(change);
        continue;
      case Action::kCopyIn:
        change.kind = ModChange::Kind::kRemove;
        change.original = DigestNow(session, kept.hash, index);
        change.name = pack.GetTexture(index).TexName;
        removes.push_back(change);
        continue;
      case Action::kCopyReplacing:
        change.kind = ModChange::Kind::kReplace;
        change.original = DigestNow(session, kept.hash, index);
        change.name = pack.GetTexture(index).TexName;
        change.texture = kept.before;
        change.result = ContentDigest(*kept.before);
        replaces.push_back(change);
        continue;
      case Action::kRemove:
        change.kind = ModChange::Kind::kAdd;
        change.name = kept.before->TexName;
        change.texture = kept.before;
        change.result = ContentDigest(*kept.before);
        change.place = kept.place;
        adds.push_back(change);
        continue;
      case Action::kRename:
        change.kind = ModChange::Kind::kRename;
        change.original = DigestNow(session, kept.hash, index);
        change.name = pack.GetTexture(index).TexName;
        change.newName = kept.before->TexName;
        change.newHash = static_cast<std::uint32_t>(kept.before->Hash);
        renames.push_back(change);
        continue;
      case Action::kNone:
        continue;
    }
  }
  // Textures put back in their places from the first, so that each place
  // counts in the list as it was.
  std::stable_sort(adds.begin(), adds.end(),
                   [](const ModChange& a, const ModChange& b) { return *a.place < *b.place; });
  std::vector<ModChange> changes = std::move(info);
  for (std::vector<ModChange>* part : {&removes, &renames, &replaces, &adds}) {
    changes.insert(changes.end(), part->begin(), part->end());
  }
  return changes;
}

}  // namespace quillet
