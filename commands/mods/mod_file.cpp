/*
 * Turns a mod's folder into a Mod in memory and back. Reading runs downwards from ReadModFolder:
 * the format number picks one pack or a list of files, ReadFileChanges takes the platform, and
 * ReadChange checks a change and loads its texture before it is added. Writing goes the same way
 * through FileChangesJson, which writes texture files as it meets them and returns the JSON that
 * names them. Both directions must agree on the members of a change kind, since the reader refuses
 * those outside its lists.
 */
#include "commands/mods/mod_file.h"

#include <algorithm>

#include "commands/folder/json_document.h"
#include "commands/folder/pack_folder.h"
#include "commands/folder/pack_json.h"
#include "commands/folder/texture_files.h"
#include "commands/mods/content_digest.h"
#include "commands/mods/mod_game_path.h"
#include "commands/texts/edit_messages.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/mod_game_messages.h"
#include "commands/textures/safe_file_name.h"
#include "common/ascii_case.h"
#include "common/file_io.h"
#include "common/hash_text.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

constexpr std::uint64_t kLargestModJson = 16 * 1024 * 1024;
// Counted in bytes, not characters: 16 bytes make 32 hex digits.
constexpr std::size_t kDigestLength = 16;

struct KindName {
  ModChange::Kind kind;
  std::string_view name;
};

// Read in both directions, by NameOf and ReadKind. A new Kind needs a row here, or it is written
// with an empty name that ReadKind then rejects.
constexpr KindName kKindNames[] = {
    {ModChange::Kind::kReplace, "replace"},  {ModChange::Kind::kAdd, "add"},
    {ModChange::Kind::kRemove, "remove"},    {ModChange::Kind::kRename, "rename"},
    {ModChange::Kind::kSetInfo, "set-info"},
};

std::string_view NameOf(ModChange::Kind kind) {
  for (const KindName& entry : kKindNames) {
    if (entry.kind == kind) return entry.name;
  }
  return {};
}

ModChange::Kind ReadKind(const JsonValue& value) {
  const std::string text = value.String();
  for (const KindName& entry : kKindNames) {
    if (entry.name == text) return entry.kind;
  }
  // Fail has to throw here, as no return value follows it.
  value.Fail(msg::kJsonExpectedChangeKind);
}

// An empty result never equals a recorded digest, so ReadChange refuses a texture whose digest
// cannot be computed, with the same message as for changed contents.
std::optional<std::string> ContentDigestOrNothing(const CTpkTexture& texture) {
  try {
    return ContentDigest(texture);
  } catch (const std::exception&) {
    return std::nullopt;  // an Xbox P8 texture of no level count
  }
}

std::string ReadDigest(const JsonValue& change, std::string_view key) {
  const JsonValue value = change.Member(key);
  // Read as bytes to check the digits; kept as the text.
  (void)value.HexBytes(kDigestLength);
  return value.String();
}

Json InfoJson(const CTpkFileInfo& info) {
  return Json{{"identifier", info.Identifier}, {"filePath", info.FilePath}, {"hash", HashText(info.Hash)}};
}

// The platform is not among the members of "before" and "after"; it comes from the pack's own
// entry, so InfoJson leaves it out.
CTpkFileInfo ReadInfo(const JsonValue& value, std::int32_t platform) {
  value.OnlyMembers({"identifier", "filePath", "hash"});
  CTpkFileInfo info;
  info.Platform = platform;
  info.Identifier = value.Member("identifier").String();
  info.FilePath = value.Member("filePath").String();
  // The cast keeps the 32 bits: ffffffff is stored as -1.
  info.Hash = static_cast<std::int32_t>(value.Member("hash").Hex32());
  return info;
}

ModChange ReadChange(const JsonValue& item, const std::filesystem::path& folder, std::int32_t platform) {
  ModChange change;
  // The kind is read first because it decides which other members the change may have.
  change.kind = ReadKind(item.Member("change"));
  if (change.kind == ModChange::Kind::kSetInfo) {
    item.OnlyMembers({"change", "before", "after"});
    change.infoBefore = ReadInfo(item.Member("before"), platform);
    change.infoAfter = ReadInfo(item.Member("after"), platform);
    return change;
  }
  change.hash = item.Member("texture").Hex32();
  change.name = item.Member("name").String();
  switch (change.kind) {
    case ModChange::Kind::kRemove:
      item.OnlyMembers({"change", "texture", "name", "original"});
      change.original = ReadDigest(item, "original");
      break;
    case ModChange::Kind::kRename:
      item.OnlyMembers({"change", "texture", "name", "original", "newName", "newHash"});
      change.original = ReadDigest(item, "original");
      change.newName = item.Member("newName").String();
      change.newHash = item.Member("newHash").Hex32();
      break;
    case ModChange::Kind::kAdd:
    case ModChange::Kind::kReplace: {
      const bool add = change.kind == ModChange::Kind::kAdd;
      // A "place" on a replace is not taken here and fails at OnlyMembers below, whose list has it
      // for adds alone. A "like" on a replace fails there too.
      if (const auto place = item.Find("place"); place && add) {
        change.place = static_cast<std::int32_t>(place->Integer(0, INT32_MAX));
      }
      // An add by "like" carries no fields and no digest of its result, so texture stays null and
      // result empty, and only the path of its file is kept.
      if (const auto like = item.Find("like"); like && add) {
        item.OnlyMembers({"change", "texture", "name", "like", "file", "place"});
        change.like = like->Hex32();
        change.file = FolderFile(folder, item.Member("file"));
        break;
      }
      std::vector<std::string_view> members = {"change", "texture", "name",        "original",
                                               "result", "file",    "paletteFile", "fields"};
      if (add) members.push_back("place");
      item.OnlyMembers(members);
      if (!add) change.original = ReadDigest(item, "original");
      change.result = ReadDigest(item, "result");
      auto texture = std::make_shared<CTpkTexture>();
      const JsonValue fields = item.Member("fields");
      fields.OnlyMembers(TextureFieldNames());
      (void)ReadTextureFields(fields, platform, *texture, true);
      // The hash stands twice in the JSON, in "texture" and among the fields, and both must agree:
      // with "texture" at 0000abcd, a field of 0000abce is refused.
      if (static_cast<std::uint32_t>(texture->Hash) != change.hash) {
        fields.Member("hash").Fail(msg::kJsonHashNotTexture);
      }
      texture->DataIsDecompressed = true;
      const JsonValue file = item.Member("file");
      ReadTextureFile(folder, item, file, *texture, {});
      // A file changed since the mod was made would put other contents into
      // packs than the mod says it does, and then its own checks would refuse
      // them: it is refused before anything is changed.
      if (ContentDigestOrNothing(*texture) != change.result) file.Fail(msg::kModFileNotRecorded);
      change.texture = std::move(texture);
      break;
    }
    case ModChange::Kind::kSetInfo:
      break;
  }
  return change;
}

// The changes of one pack: the top level of a mod of one pack, or an item of
// a game folder's mod's "files".
ModFile ReadFileChanges(const JsonValue& value, const std::filesystem::path& folder) {
  // The path is left empty and the members of `value` go unchecked here: both callers do these
  // parts, since the two formats differ in them.
  ModFile file;
  if (const auto pack = value.Find("pack")) file.pack = pack->String();
  const JsonValue platform = value.Member("platform");
  file.platform = static_cast<std::int32_t>(platform.Integer(0, INT32_MAX));
  if (codes::FindPlatform(file.platform) == nullptr) platform.Fail(msg::kJsonExpectedModPlatform);
  for (const JsonValue& item : value.Member("changes").Items()) {
    file.changes.push_back(ReadChange(item, folder, file.platform));
  }
  return file;
}

// A mod of a game folder: each item names a file by its path, and a pack of
// it at most once.
std::vector<ModFile> ReadGameFiles(const JsonValue& files, const std::filesystem::path& folder) {
  std::vector<ModFile> read;
  for (const JsonValue& item : files.Items()) {
    item.OnlyMembers({"path", "pack", "platform", "changes"});
    const JsonValue path = item.Member("path");
    const std::string text = path.String();
    // Refused before ReadFileChanges reads the texture files of the item.
    if (const auto refusal = GamePathRefusal(text)) path.Fail(*refusal);
    ModFile file = ReadFileChanges(item, folder);
    file.path = text;
    for (const ModFile& earlier : read) {
      // A missing pack counts as an empty name. With packs "A" and "B" one path may come twice,
      // but "a" after "A" is refused. A path once without a pack and once with one passes here;
      // PlanChanges refuses it if both turn out to be the same pack.
      if (SameNameIgnoringCase(earlier.path, file.path) &&
          SameNameIgnoringCase(earlier.pack.value_or(""), file.pack.value_or(""))) {
        path.Fail(msg::GameFileTwice(file.path, file.pack.value_or("")));
      }
    }
    read.push_back(std::move(file));
  }
  return read;
}

// Writes the texture files as a side effect, so call it once for a ModFile and with the same
// `names` throughout the mod: its packs share one folder, and separate sets could give two
// textures the same file name.
Json FileChangesJson(const ModFile& file, const std::filesystem::path& folder, FileNames& names,
                     Durability durability) {
  Json changes = Json::array();
  for (const ModChange& change : file.changes) {
    Json item = Json::object();
    item["change"] = NameOf(change.kind);
    if (change.kind == ModChange::Kind::kSetInfo) {
      item["before"] = InfoJson(change.infoBefore);
      item["after"] = InfoJson(change.infoAfter);
      changes.push_back(std::move(item));
      continue;
    }
    item["texture"] = HashText(change.hash);
    item["name"] = change.name;
    // Empty for an add, where ReadChange does not allow the member.
    if (!change.original.empty()) item["original"] = change.original;
    if (change.kind == ModChange::Kind::kRename) {
      item["newName"] = change.newName;
      item["newHash"] = HashText(change.newHash);
    }
    if (change.like) {
      // The picture is taken as the mod's own folder holds it.
      item["like"] = HashText(*change.like);
      const std::string name =
          names.Take(TextureFileStem(change.name, change.hash), DisplayPath(change.file.extension()));
      WriteOutputFile(folder / Utf8Path(name), ReadFileBytes(change.file), durability);
      item["file"] = name;
    }
    if (change.place) item["place"] = *change.place;
    // ReadChange leaves this null for a remove, a rename and an add by "like", so for a mod it
    // read only one of the two branches writes "file".
    if (change.texture) {
      item["result"] = change.result;
      const WrittenTextureFile written =
          WriteTextureFile(*change.texture, folder, TextureFileStem(change.texture->TexName, change.hash),
                           ExportKind::kDds, names, durability);
      item["file"] = written.file;
      if (!written.paletteFile.empty()) item["paletteFile"] = written.paletteFile;
      Json fields = Json::object();
      WriteTextureFields(*change.texture, file.platform, fields);
      item["fields"] = std::move(fields);
    }
    changes.push_back(std::move(item));
  }
  return changes;
}

}  // namespace

std::int64_t Mod::ChangeCount() const {
  std::int64_t count = 0;
  for (const ModFile& file : files) count += static_cast<std::int64_t>(file.changes.size());
  return count;
}

// A path counts where it first appears: for a.bin, A.BIN and b.bin the additions are 1, 0 and 1,
// giving 2. Several packs of the same file thus count once.
std::int64_t Mod::FileCount() const {
  std::int64_t count = 0;
  for (auto file = files.begin(); file != files.end(); ++file) {
    const bool earlier = std::any_of(files.begin(), file, [&](const ModFile& other) {
      return SameNameIgnoringCase(other.path, file->path);
    });
    count += earlier ? 0 : 1;
  }
  return count;
}

Mod ReadModFolder(const std::filesystem::path& folder) {
  const JsonDocument document = ReadJsonDocument(folder / Utf8Path(kModJsonName), kLargestModJson);
  const JsonValue root(document);
  const JsonValue format = root.Member("format");
  Mod mod;
  mod.format = format.Integer(0, INT32_MAX);
  // Compared before the member checks, so a mod of an unknown format is refused for its format and
  // not for a member this reader does not know.
  if (mod.format != kModJsonFormat && mod.format != kGameModJsonFormat) format.Fail(msg::kNewerModJson);
  if (mod.format == kModJsonFormat) {
    root.OnlyMembers({"format", "name", "author", "description", "target", "pack", "platform", "changes"});
  } else {
    root.OnlyMembers({"format", "name", "author", "description", "files"});
  }
  mod.name = root.Member("name").String();
  mod.author = root.Member("author").String();
  mod.description = root.Member("description").String();
  if (mod.format == kModJsonFormat) {
    ModFile file = ReadFileChanges(root, folder);
    file.path = root.Member("target").String();
    mod.files.push_back(std::move(file));
  } else {
    mod.files = ReadGameFiles(root.Member("files"), folder);
  }
  return mod;
}

void WriteModFolder(const Mod& mod, const std::filesystem::path& folder, Durability durability) {
  // Comes first so that nothing already in the folder can be overwritten or mistaken for part of
  // the mod.
  RequireEmptyFolder(folder);
  FileNames names;
  Json root = Json::object();
  root["format"] = mod.format;
  root["name"] = mod.name;
  root["author"] = mod.author;
  root["description"] = mod.description;
  if (mod.format == kModJsonFormat) {
    // A mod of format 1 needs an entry here: at() throws on an empty list, and entries after the
    // first are not written.
    const ModFile& file = mod.files.at(0);
    root["target"] = file.path;
    if (file.pack) root["pack"] = *file.pack;
    root["platform"] = file.platform;
    root["changes"] = FileChangesJson(file, folder, names, durability);
  } else {
    Json files = Json::array();
    for (const ModFile& file : mod.files) {
      Json item = Json::object();
      item["path"] = file.path;
      if (file.pack) item["pack"] = *file.pack;
      item["platform"] = file.platform;
      item["changes"] = FileChangesJson(file, folder, names, durability);
      files.push_back(std::move(item));
    }
    root["files"] = std::move(files);
  }
  // Written last, when the files it names are there: a failure before this leaves a folder without
  // mod.json, which ReadModFolder cannot read.
  WriteJsonFile(folder / Utf8Path(kModJsonName), root, durability);
}

}  // namespace quillet
