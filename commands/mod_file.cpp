/*
 * Reads and writes a mod as a folder with one JSON file and the texture files it names.
 * ReadModFolder checks the members of the root and then passes each entry of "changes" to
 * ReadChange, which accepts only the members its kind allows; a bad value ends the reading, so no
 * half-read Mod is returned. WriteModFolder goes the other way and writes the texture files before
 * the JSON that names them. Both directions share kKindNames and the member names, so a change to
 * one usually needs the same change in the other.
 */
#include "commands/mod_file.h"

#include "commands/content_digest.h"
#include "commands/edit_messages.h"
#include "commands/folder_messages.h"
#include "commands/json_document.h"
#include "commands/pack_folder.h"
#include "commands/pack_json.h"
#include "commands/safe_file_name.h"
#include "commands/texture_files.h"
#include "common/file_io.h"
#include "pack/pack_codes.h"

namespace quillet {
namespace {

// 16 MiB, or 16,777,216 bytes: the limit ReadModFolder passes on when it reads the JSON.
constexpr std::uint64_t kLargestModJson = 16 * 1024 * 1024;
constexpr std::size_t kDigestLength = 16;

struct KindName {
  ModChange::Kind kind;
  std::string_view name;
};

// Used in both directions, by NameOf for writing and ReadKind for reading. A new kind needs a row
// here, or it is written with an empty name and cannot be read. The words are part of the file
// format: changing one makes existing mods unreadable.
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

// The match is exact, including upper and lower case. Fail has to leave by an exception, since no
// kind is left to return after it.
ModChange::Kind ReadKind(const JsonValue& value) {
  const std::string text = value.String();
  for (const KindName& entry : kKindNames) {
    if (entry.name == text) return entry.kind;
  }
  value.Fail(msg::kJsonExpectedChangeKind);
}

// Turns a failure to compute the digest into an empty result. ReadChange relies on this: an empty
// optional differs from every recorded digest, so such a texture is refused there by the ordinary
// comparison.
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

// Leaves out the platform, which is recorded once for the whole mod; ReadInfo puts it back from
// its parameter.
Json InfoJson(const CTpkFileInfo& info) {
  return Json{
      {"identifier", info.Identifier}, {"filePath", info.FilePath}, {"hash", msg::HashText(info.Hash)}};
}

CTpkFileInfo ReadInfo(const JsonValue& value, std::int32_t platform) {
  value.OnlyMembers({"identifier", "filePath", "hash"});
  CTpkFileInfo info;
  info.Platform = platform;
  info.Identifier = value.Member("identifier").String();
  info.FilePath = value.Member("filePath").String();
  // The hash is stored signed but written as unsigned hex. The cast keeps the 32 bits, so
  // 0xFFFFFFFF becomes -1.
  info.Hash = static_cast<std::int32_t>(value.Member("hash").Hex32());
  return info;
}

ModChange ReadChange(const JsonValue& item, const std::filesystem::path& folder, std::int32_t platform) {
  ModChange change;
  // Read before anything else, because the kind decides which members are allowed and required.
  change.kind = ReadKind(item.Member("change"));
  // Leaves early because this kind concerns the pack's info and not a texture: its entry has no
  // "texture" or "name", and reading them below would fail.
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
      // Read only for an added texture. In a replacement, "place" or "like" is passed over here
      // and then refused by OnlyMembers, whose list does not hold it.
      if (const auto place = item.Find("place"); place && add) {
        change.place = static_cast<std::int32_t>(place->Integer(0, INT32_MAX));
      }
      // An added texture described by the hash of another one and a file. It has no fields or
      // digest, so change.texture stays null and whoever uses the change must look at like and
      // file instead.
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
      // The hash stands in the entry and again in its fields, and the two must agree. The cast
      // compares the bits, since the texture's hash is signed and the change's is not.
      if (static_cast<std::uint32_t>(texture->Hash) != change.hash) {
        fields.Member("hash").Fail(msg::kJsonHashNotTexture);
      }
      texture->DataIsDecompressed = true;
      const JsonValue file = item.Member("file");
      // Comes after the fields, because it completes the texture they have described, and before
      // the digest, which needs the contents.
      ReadTextureFile(folder, item, file, *texture, {});
      // A file changed since the mod was made would put other contents into
      // packs than the mod says it does, and then its own checks would refuse
      // them: it is refused before anything is changed.
      if (ContentDigestOrNothing(*texture) != change.result) file.Fail(msg::kModFileNotRecorded);
      change.texture = std::move(texture);
      break;
    }
    // Never reached, since this kind has returned above; it keeps the switch complete for all
    // kinds.
    case ModChange::Kind::kSetInfo:
      break;
  }
  return change;
}

}  // namespace

Mod ReadModFolder(const std::filesystem::path& folder) {
  const JsonDocument document = ReadJsonDocument(folder / Utf8Path(kModJsonName), kLargestModJson);
  const JsonValue root(document);
  root.OnlyMembers({"format", "name", "author", "description", "target", "pack", "platform", "changes"});
  const JsonValue format = root.Member("format");
  if (format.Integer(0, INT32_MAX) != kModJsonFormat) format.Fail(msg::kNewerModJson);
  Mod mod;
  mod.name = root.Member("name").String();
  mod.author = root.Member("author").String();
  mod.description = root.Member("description").String();
  mod.target = root.Member("target").String();
  // An absent "pack" stays absent, and WriteModFolder then leaves the member out again.
  if (const auto pack = root.Find("pack")) mod.pack = pack->String();
  const JsonValue platform = root.Member("platform");
  mod.platform = static_cast<std::int32_t>(platform.Integer(0, INT32_MAX));
  // Checked before the changes are read, because their info and texture fields are read by this
  // platform.
  if (codes::FindPlatform(mod.platform) == nullptr) platform.Fail(msg::kJsonExpectedModPlatform);
  for (const JsonValue& item : root.Member("changes").Items()) {
    mod.changes.push_back(ReadChange(item, folder, mod.platform));
  }
  return mod;
}

void WriteModFolder(const Mod& mod, const std::filesystem::path& folder) {
  RequireEmptyFolder(folder);
  // One set of names for the whole mod, handed to every WriteTextureFile call, so names used for
  // one change are known when the next is written.
  FileNames names;
  Json changes = Json::array();
  for (const ModChange& change : mod.changes) {
    Json item = Json::object();
    item["change"] = NameOf(change.kind);
    if (change.kind == ModChange::Kind::kSetInfo) {
      item["before"] = InfoJson(change.infoBefore);
      item["after"] = InfoJson(change.infoAfter);
      changes.push_back(std::move(item));
      continue;
    }
    item["texture"] = msg::HashText(change.hash);
    item["name"] = change.name;
    // Left out when there is no digest, because ReadDigest would not accept an empty text.
    if (!change.original.empty()) item["original"] = change.original;
    if (change.kind == ModChange::Kind::kRename) {
      item["newName"] = change.newName;
      item["newHash"] = msg::HashText(change.newHash);
    }
    if (change.place) item["place"] = *change.place;
    // Set for textures that bring contents of their own. Removals and renames as ReadChange makes
    // them have none, so they get no file, fields or result.
    if (change.texture) {
      item["result"] = change.result;
      const WrittenTextureFile written =
          WriteTextureFile(*change.texture, folder, TextureFileStem(change.texture->TexName, change.hash),
                           ExportKind::kDds, names);
      // The name comes from what was really written, not from the stem asked for.
      item["file"] = written.file;
      if (!written.paletteFile.empty()) item["paletteFile"] = written.paletteFile;
      Json fields = Json::object();
      WriteTextureFields(*change.texture, mod.platform, fields);
      item["fields"] = std::move(fields);
    }
    changes.push_back(std::move(item));
  }
  Json root = Json::object();
  root["format"] = kModJsonFormat;
  root["name"] = mod.name;
  root["author"] = mod.author;
  root["description"] = mod.description;
  root["target"] = mod.target;
  if (mod.pack) root["pack"] = *mod.pack;
  root["platform"] = mod.platform;
  root["changes"] = std::move(changes);
  // Written last: the entries need the names of the texture files, and if one of those fails, the
  // folder has no JSON and cannot be taken for a complete mod.
  WriteJsonFile(folder / Utf8Path(kModJsonName), root);
}

}  // namespace quillet
