// A mod made from the difference of two states of a pack.
#include <algorithm>
#include <stdexcept>

#include "commands/compare/pack_compare.h"
#include "commands/mods/content_digest.h"
#include "commands/mods/mod_plan.h"
#include "commands/texts/folder_messages.h"

namespace quillet {
namespace {

using Kind = TextureDifference::Kind;

// The digest is taken over the decoded copy, the same way the undo side computes it, so a recorded
// "original" can be compared with what a pack holds later. Throws where the texture cannot be
// decoded.
std::string DigestOf(const Session& session, std::int32_t index) {
  return ContentDigest(*DecodedCopyOf(session, index));
}

// The same texture under another name and hash: every other field alike
// (where the data lie aside).
bool SameButNamed(const CTpkTexture& a, const CTpkTexture& b) {
  // The copy drops the pixels and takes the name and the two data positions from `b`, so none of
  // these can make the headers differ. Pixels are not compared here: the caller must also compare
  // digests.
  CTpkTexture x = a.WithPixels({}, {});
  x.TexName = b.TexName;
  x.TexMemStart = b.TexMemStart;
  x.TexPaletteOffset = b.TexPaletteOffset;
  return x.Header() == b.Header() && x.Format() == b.Format();
}

// Fills in only what identifies the texture. The caller adds the digests, the texture, the place
// or the new name, depending on the kind.
ModChange TextureChange(ModChange::Kind kind, const CTpkTexture& texture) {
  ModChange change;
  change.kind = kind;
  change.hash = static_cast<std::uint32_t>(texture.Hash);
  change.name = texture.TexName;
  return change;
}

}  // namespace

std::shared_ptr<const CTpkTexture> DecodedCopyOf(const Session& session, std::int32_t index) {
  DecodedTexture decoded = session.Decode(index);
  if (!decoded.texture) {
    throw TextError(msg::ModTextureUndecodable(session.FileTitle(), index,
                                               session.CurrentFile()->GetTexture(index).TexName));
  }
  return std::make_shared<const CTpkTexture>(*decoded.texture);
}

MadeMod MakeMod(const Session& original, const Session& changed, const ModInfo& info) {
  const CTpkFile& a = *original.CurrentFile();
  const CTpkFile& b = *changed.CurrentFile();
  // A mod's textures and fields describe packs of one platform: one made
  // across two would apply to neither.
  if (a.FileInfo.Platform != b.FileInfo.Platform) {
    throw TextError(msg::ModAcrossPlatforms(original.FileTitle(), a.FileInfo.Platform, changed.FileTitle(),
                                            b.FileInfo.Platform));
  }
  // `removed` and `added` below point into this comparison's textures, so it has to stay alive and
  // unchanged until the end of the function.
  const PackComparison comparison = ComparePacks(a, b);
  MadeMod made;
  made.mod.name = info.name;
  made.mod.author = info.author;
  made.mod.description = info.description;
  ModFile& file = made.mod.files.emplace_back();
  file.path = info.target;
  file.pack = info.pack;
  file.platform = b.FileInfo.Platform;

  // The pack's own fields first, then removals and renames before the
  // replacements and additions that may take their names.
  const CTpkFileInfo& infoA = a.FileInfo;
  const CTpkFileInfo& infoB = b.FileInfo;
  // Any one of these three fields differing records both field sets whole, not just the field that
  // differs.
  if (infoA.Identifier != infoB.Identifier || infoA.FilePath != infoB.FilePath || infoA.Hash != infoB.Hash) {
    ModChange change;
    change.kind = ModChange::Kind::kSetInfo;
    change.infoBefore = infoA;
    change.infoAfter = infoB;
    file.changes.push_back(change);
  }
  if (infoA.HeadLinkNull1 != infoB.HeadLinkNull1 || infoA.HeadLinkNull2 != infoB.HeadLinkNull2 ||
      infoA.HeadLinkUnk1 != infoB.HeadLinkUnk1) {
    made.notes.push_back(msg::kModLeavesPackFields);
  }

  std::vector<const TextureDifference*> removed;
  std::vector<const TextureDifference*> added;
  std::vector<ModChange> renames;
  std::vector<ModChange> replaces;
  for (const TextureDifference& d : comparison.textures) {
    if (d.kind == Kind::kRemoved) removed.push_back(&d);
    if (d.kind == Kind::kAdded) added.push_back(&d);
    // A moved texture can also have changed: it gets its note here and still goes on to the checks
    // below, while one that only moved stops at the next line.
    if (d.kind == Kind::kMoved || d.moved) made.notes.push_back(msg::ModLeavesMove(d.name));
    if (d.kind != Kind::kChanged || (d.fields.empty() && !d.pixelsDiffer)) continue;
    const CTpkTexture& before = a.GetTexture(d.indexA);
    // With the name as the one difference, the hash stays as it was and no texture data needs to
    // go into the mod.
    if (!d.pixelsDiffer && d.fields == std::vector<std::string>{"TexName"}) {
      ModChange change = TextureChange(ModChange::Kind::kRename, before);
      change.original = DigestOf(original, d.indexA);
      change.newName = b.GetTexture(d.indexB).TexName;
      change.newHash = change.hash;
      renames.push_back(change);
      continue;
    }
    ModChange change = TextureChange(ModChange::Kind::kReplace, before);
    // `original` is the digest of the contents the change starts from, `result` that of the
    // contents it leaves.
    change.original = DigestOf(original, d.indexA);
    change.texture = DecodedCopyOf(changed, d.indexB);
    change.result = ContentDigest(*change.texture);
    replaces.push_back(change);
  }

  // A texture removed and one added with the same contents and fields but
  // the name and hash is the same texture renamed.
  std::vector<ModChange> removals;
  // Each added texture pairs with at most one removed texture, because a match is erased from
  // `added`. If X is removed and Y and Z are added with the same contents, X becomes a rename to
  // the first of the two in the list, and the other stays an addition.
  for (const TextureDifference* gone : removed) {
    const std::string digest = DigestOf(original, gone->indexA);
    const auto renamed = std::find_if(added.begin(), added.end(), [&](const TextureDifference* d) {
      // The header check comes first because the digest decodes the texture again for each
      // candidate, and `&&` skips that where the headers already differ.
      return SameButNamed(a.GetTexture(gone->indexA), b.GetTexture(d->indexB)) &&
             DigestOf(changed, d->indexB) == digest;
    });
    ModChange change = TextureChange(ModChange::Kind::kRemove, a.GetTexture(gone->indexA));
    change.original = digest;
    if (renamed != added.end()) {
      // Has to be read before the erase below, which invalidates `renamed`.
      const CTpkTexture& now = b.GetTexture((*renamed)->indexB);
      change.kind = ModChange::Kind::kRename;
      change.newName = now.TexName;
      change.newHash = static_cast<std::uint32_t>(now.Hash);
      renames.push_back(change);
      added.erase(renamed);
    } else {
      removals.push_back(change);
    }
  }
  file.changes.insert(file.changes.end(), removals.begin(), removals.end());
  file.changes.insert(file.changes.end(), renames.begin(), renames.end());
  file.changes.insert(file.changes.end(), replaces.begin(), replaces.end());
  // What is left in `added` matched no removed texture. These go last, when the names they take
  // have been freed, and `place` is the index in the changed pack, not the original one.
  for (const TextureDifference* d : added) {
    ModChange change = TextureChange(ModChange::Kind::kAdd, b.GetTexture(d->indexB));
    change.place = d->indexB;
    change.texture = DecodedCopyOf(changed, d->indexB);
    change.result = ContentDigest(*change.texture);
    file.changes.push_back(change);
  }
  return made;
}

}  // namespace quillet
