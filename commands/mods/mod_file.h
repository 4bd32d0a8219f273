#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_io.h"
#include "pack/tpk_file.h"

// A mod: a folder with mod.json and the texture files it uses, which changes
// packs from one state into another and can be checked, applied and taken
// back. Each change names its texture by hash and records the digest
// (ContentDigest) of the contents it expects and of those it leaves.
namespace quillet {

inline constexpr std::string_view kModJsonName = "mod.json";
// A mod of one pack, applied to a pack file named on the command line.
inline constexpr std::int64_t kModJsonFormat = 1;
// A mod of the packs of several files of a game folder, installed into it.
inline constexpr std::int64_t kGameModJsonFormat = 2;

struct ModChange {
  enum class Kind { kReplace, kAdd, kRemove, kRename, kSetInfo };
  Kind kind = Kind::kReplace;
  std::uint32_t hash = 0;  // the texture it changes; for kAdd the new texture's
  std::string name;        // that texture's name, for messages
  std::string original;    // digest of the contents expected before (kReplace, kRemove, kRename)
  std::string result;      // digest of the contents after (kReplace, kAdd)
  // kReplace and kAdd: the texture as the change leaves it, with every field
  // and its data from the mod's file. For an add that copies another
  // texture's fields (`like`), those are filled in when the mod is applied.
  std::shared_ptr<const CTpkTexture> texture;
  std::optional<std::uint32_t> like;
  std::filesystem::path file;  // the file of an add that copies `like`'s fields
  // kAdd: the texture's place in the list of the pack the mod was made of,
  // where applying it puts it (or at the end of a shorter list).
  std::optional<std::int32_t> place;
  // kRename: the texture's new name and hash.
  std::string newName;
  std::uint32_t newHash = 0;
  // kSetInfo: the pack's own fields before and after.
  CTpkFileInfo infoBefore;
  CTpkFileInfo infoAfter;
};

// The changes a mod makes to one pack: of a pack file, or of one pack of a
// file that holds several.
struct ModFile {
  // In a mod of one pack, the file name of the pack it is made for (another
  // only gives a warning); in a mod of a game folder, the file's path
  // relative to that folder, its folders parted by '/' (GamePathRefusal
  // holds it to the folder).
  std::string path;
  // The identifier of the pack, where the file holds packs among other
  // chunks: the pack the changes apply to in such a file.
  std::optional<std::string> pack;
  std::int32_t platform = 0;
  std::vector<ModChange> changes;
};

struct Mod {
  std::int64_t format = kModJsonFormat;
  std::string name;
  std::string author;
  std::string description;
  // One in a mod of one pack; one for each pack a mod of a game folder
  // changes, in the order they are checked and installed.
  std::vector<ModFile> files;

  std::int64_t ChangeCount() const;
  // The files it changes: those of its paths that differ (ignoring case).
  std::int64_t FileCount() const;
};

// Reads mod.json of `folder` (of either format) and the files it names, each
// of which must hold the contents whose digest the mod recorded. Throws
// JsonFileError naming the line and field, and FileError.
Mod ReadModFolder(const std::filesystem::path& folder);

// Writes the mod into `folder`, which must not exist or be empty: mod.json
// and a file for each texture it replaces or adds (with kSynced, each on the
// disk before the call returns). Throws PackFolderError and FileError.
void WriteModFolder(const Mod& mod, const std::filesystem::path& folder,
                    Durability durability = Durability::kUnsynced);

}  // namespace quillet
