#include "commands/folder/pack_folder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "commands/folder/json_document.h"
#include "commands/folder/pack_json.h"
#include "commands/folder/texture_files.h"
#include "commands/packs/new_pack.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/size_messages.h"
#include "commands/textures/new_texture.h"
#include "commands/textures/safe_file_name.h"
#include "commands/textures/texture_lookup.h"
#include "common/ascii_case.h"
#include "common/file_io.h"
#include "common/hash_text.h"
#include "pack/block_contents.h"
#include "pack/codec_glue.h"
#include "pack/format_names.h"
#include "pack/pack_codes.h"
#include "pack/pack_reader.h"
#include "pack/record_readers.h"
#include "pack/record_writers.h"
#include "pack/texture_template.h"

namespace quillet {
namespace {

constexpr std::uint64_t kLargestPackJson = 64 * 1024 * 1024;
constexpr std::string_view kBlocksFolder = "blocks";
// Far more than the largest texture with all its levels (4096 x 4096 x 4
// bytes and a third more).
constexpr std::int64_t kLargestNewBlock = std::int64_t{256} << 20;

std::string_view BlockKindName(BlockKind kind) {
  switch (kind) {
    case BlockKind::Lz:
      return "lz";
    case BlockKind::Huffman:
      return "huffman";
    case BlockKind::Stored:
      return "stored";
    case BlockKind::Unknown:
      break;
  }
  return "unknown";
}

bool SameBytes(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

ByteSpan HeaderTailOf(ByteSpan copy) {
  const auto start = static_cast<std::size_t>(codes::kTextureHeaderLength - codes::kTextureHeaderTailLength);
  if (copy.size() < static_cast<std::size_t>(codes::kTextureHeaderLength)) return {};
  return copy.subspan(start, static_cast<std::size_t>(codes::kTextureHeaderTailLength));
}

// ---- Unpacking -------------------------------------------------------------

Json LayoutJson(const CTpkFile& pack) {
  Json chunks = Json::array();
  for (std::int32_t i = 0; i < pack.ChunkCount(); ++i) {
    const CTpkChunk& chunk = pack.GetChunk(i);
    chunks.push_back(Json{{"id", HashText(static_cast<std::uint32_t>(chunk.Id))}, {"length", chunk.Length}});
  }
  return Json{{"compressed", pack.CompressedData},
              {"headerChunk", !pack.InnerMeta},
              {"closingChunk", pack.NullEndChunk},
              {"chunks", std::move(chunks)}};
}

}  // namespace

UnpackResult UnpackPack(const Session& session, const std::filesystem::path& folder, ExportKind kind) {
  const CTpkFile& pack = *session.CurrentFile();
  RequireEmptyFolder(folder);
  UnpackResult result;
  FileNames names;
  FileNames blockNames;
  bool blocksFolderMade = false;
  Json textures = Json::array();
  for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
    const CTpkTexture& texture = pack.GetTexture(i);
    const std::string stem = TextureFileStem(texture.TexName, static_cast<std::uint32_t>(texture.Hash));
    Json entry = Json::object();
    // A plain texture of a format that does not decode holds its pixels all
    // the same.
    const DecodedTexture decoded = session.Decode(i);
    const CTpkTexture* pixels = decoded.texture         ? decoded.texture.get()
                                : texture.HoldsPixels() ? &texture
                                                        : nullptr;
    if (pixels != nullptr) {
      const WrittenTextureFile written = WriteTextureFile(*pixels, folder, stem, kind, names);
      entry["file"] = written.file;
      if (!written.paletteFile.empty()) entry["paletteFile"] = written.paletteFile;
      if (written.raw) result.notes.push_back(msg::UnpackedAsRawData(i, texture.TexName, written.file));
    } else {
      result.notes.push_back(msg::UnpackedOnlyBlock(i, texture.TexName));
    }
    WriteTextureFields(texture, pack.FileInfo.Platform, entry);
    if (pack.CompressedData && !texture.CmpDataView().empty()) {
      if (!blocksFolderMade) {
        std::error_code error;
        std::filesystem::create_directories(folder / Utf8Path(kBlocksFolder), error);
        blocksFolderMade = true;
      }
      const std::string name = std::string(kBlocksFolder) + "/" + blockNames.Take(stem, ".block");
      WriteOutputFile(folder / Utf8Path(name), texture.CmpDataView(), Durability::kUnsynced);
      entry["block"] = Json{{"file", name}, {"kind", BlockKindName(KindOfBlock(texture.CmpDataView()))}};
    }
    if (pack.BlocksCarryHeaderCopy())
      entry["headerTail"] = HexBytesText(HeaderTailOf(texture.AffixDataView()));
    textures.push_back(std::move(entry));
    ++result.textures;
  }
  Json root = Json::object();
  root["format"] = kPackJsonFormat;
  Json packFields = Json::object();
  WritePackFields(pack, packFields);
  root["pack"] = std::move(packFields);
  root["layout"] = LayoutJson(pack);
  root["textures"] = std::move(textures);
  WriteJsonFile(folder / Utf8Path(kPackJsonName), root);
  return result;
}

// ---- Packing ---------------------------------------------------------------

namespace {

void ReadChunks(const JsonValue& layout, CTpkFile& pack) {
  for (const JsonValue& item : layout.Member("chunks").Items()) {
    item.OnlyMembers({"id", "length"});
    CTpkChunk& chunk = pack.AddChunk();
    chunk.Id = static_cast<std::int32_t>(item.Member("id").Hex32());
    chunk.Length = static_cast<std::int32_t>(item.Member("length").Integer(0, INT32_MAX));
  }
}

// The header copy that ends the texture's block: the block's own where it
// holds the very fields and tail the JSON gives (so that bytes the model does
// not keep stay), else one made of the fields.
ByteArray HeaderCopyFor(const CTpkTexture& texture, ByteSpan tail, const std::optional<ByteArray>& decoded) {
  if (decoded && decoded->size() >= static_cast<std::size_t>(codes::kAffixLength)) {
    const ByteSpan copy = ByteSpan(*decoded).last(static_cast<std::size_t>(codes::kAffixLength));
    CTpkTexture fields;
    PackReader in(copy, 2 * codes::kAffixLength);
    ReadTextureHeader(in, fields);
    ReadPcFormatRecord(in, fields);
    if (fields.Header() == texture.Header() && fields.FmtNull1 == texture.FmtNull1 &&
        fields.FmtNull2 == texture.FmtNull2 && fields.FmtAlphaChannel == texture.FmtAlphaChannel &&
        fields.FmtD1 == texture.FmtD1 && fields.FmtD2 == texture.FmtD2 &&
        fields.FmtFormat == texture.FmtFormat && fields.FmtNull3 == texture.FmtNull3 &&
        fields.FmtNull4 == texture.FmtNull4 && SameBytes(HeaderTailOf(copy), tail)) {
      return ByteArray(copy.begin(), copy.end());
    }
  }
  return HeaderCopyOf(texture, tail);
}

// The bytes a texture puts into a plain pack's data area, where it puts them.
struct Region {
  std::int64_t start;
  ByteSpan bytes;
};

class DataAreaRegions {
 public:
  explicit DataAreaRegions(const CTpkFile& pack)
      : pack_(pack), converted_(static_cast<std::size_t>(pack.TextureCount())), regions_(converted_.size()) {
    for (std::int32_t i = 0; i < pack.TextureCount(); ++i) Refresh(i);
  }

  const std::vector<Region>& Of(std::int32_t index) const {
    return regions_[static_cast<std::size_t>(index)];
  }

  // After the texture moved.
  void Refresh(std::int32_t index) {
    const CTpkTexture& texture = pack_.GetTexture(index);
    const auto at = static_cast<std::size_t>(index);
    regions_[at] = {{texture.TexMemStart, texture.GetDataView(converted_[at])}};
    if (texture.TexPaletteLength > 0)
      regions_[at].push_back({texture.TexPaletteOffset, texture.PaletteView()});
  }

 private:
  const CTpkFile& pack_;
  std::vector<ByteArray> converted_;  // the row order of swizzled pixels, which the writer writes
  std::vector<std::vector<Region>> regions_;
};

// Whether the texture's regions would overwrite other bytes of an earlier
// texture's (the writer puts later textures over earlier ones).
bool OverwritesEarlier(const DataAreaRegions& regions, std::int32_t index) {
  const std::vector<Region>& mine = regions.Of(index);
  for (std::int32_t j = 0; j < index; ++j) {
    for (const Region& theirs : regions.Of(j)) {
      for (const Region& own : mine) {
        const std::int64_t from = std::max(own.start, theirs.start);
        const std::int64_t to = std::min(own.start + static_cast<std::int64_t>(own.bytes.size()),
                                         theirs.start + static_cast<std::int64_t>(theirs.bytes.size()));
        if (from >= to) continue;
        const ByteSpan a = own.bytes.subspan(static_cast<std::size_t>(from - own.start),
                                             static_cast<std::size_t>(to - from));
        const ByteSpan b = theirs.bytes.subspan(static_cast<std::size_t>(from - theirs.start),
                                                static_cast<std::size_t>(to - from));
        if (!SameBytes(a, b)) return true;
      }
    }
  }
  return false;
}

// The textures' names and hashes as the entries give them. A name belongs to
// one texture, since commands find textures by their names: an entry
// repeated (or given another's name) is refused. A hash another texture has
// too is allowed, with a note, as adding a texture warns of one.
class EntryNames {
 public:
  void Take(const JsonValue& entry, const std::string& name, std::uint32_t hash, const CTpkFile& pack,
            std::vector<Text>& notes) {
    const std::int32_t index = pack.TextureCount();
    // Without texture headers no texture has a name.
    if (pack.KeepsTextureHeaders()) {
      const auto [named, fresh] = names_.emplace(LowerAscii(name), index);
      if (!fresh) entry.Member("name").Fail(msg::EntryNameTaken(name, named->second));
    }
    const auto [hashed, fresh] = hashes_.emplace(hash, index);
    if (!fresh) notes.push_back(msg::EntryHashShared(index, name, hashed->first, hashed->second));
  }

 private:
  std::map<std::string, std::int32_t> names_;
  std::map<std::uint32_t, std::int32_t> hashes_;
};

// The length that raw pixel data of the texture have: in a compressed pack
// all its block holds before the palette (any length without one), in a
// plain pack its data length.
std::optional<std::size_t> RawDataLength(const CTpkFile& pack, const CTpkTexture& texture) {
  if (!pack.CompressedData) return static_cast<std::size_t>(std::max(texture.TexLength, 0));
  if (texture.TexPaletteLength <= 0) return std::nullopt;
  return static_cast<std::size_t>(
      std::max<std::int64_t>(std::int64_t{texture.TexPaletteOffset} - texture.TexMemStart, 0));
}

// Pixel data that stop short of the palette's place are followed by zeros
// up to it, as the block's decoded contents then hold them.
void FillRoomBeforePalette(CTpkTexture& texture) {
  const std::int64_t room = std::int64_t{texture.TexPaletteOffset} - texture.TexMemStart;
  const auto held = static_cast<std::int64_t>(texture.DataView().size());
  if (texture.TexPaletteLength <= 0 || room <= held) return;
  texture.ExtendData(ByteArray(static_cast<std::size_t>(room - held), 0));
}

// The pack's own fields of a short pack.json: its identifier, and its hash
// where given, else its identifier's where the template confirms that.
std::unique_ptr<CTpkFile> ShortPackFields(const JsonValue& fields, const CTpkFile& templ) {
  fields.OnlyMembers({"identifier", "hash"});
  const JsonValue identifierValue = fields.Member("identifier");
  const std::string identifier = identifierValue.String();
  if (identifier.empty()) identifierValue.Fail(msg::NewPackIdentifierEmpty());
  if (const auto refusal = PackInfoRefusal(templ.FileInfo.Platform, {identifier, {}, {}}))
    identifierValue.Fail(*refusal);
  std::optional<std::uint32_t> hash;
  if (const auto given = fields.Find("hash")) hash = given->Hex32();
  if (!hash) hash = HashOfNewIdentifier(templ, identifier);
  if (!hash) fields.Fail(msg::NewPackHashNeeded(identifier));
  return EmptyPackLike(templ, identifier, *hash);
}

// What a short entry asks of its texture but its file.
NewTextureRequest ShortEntrySpec(const JsonValue& entry, const CTpkFile& templ, const ImportOptions& options,
                                 std::int64_t& hashedByName) {
  NewTextureRequest request;
  const JsonValue name = entry.Member("name");
  request.name = name.String();
  if (const auto refusal = TextureNameRefusal(request.name)) name.Fail(*refusal);
  if (const auto hash = entry.Find("hash")) {
    request.hash = hash->Hex32();
  } else if (const auto ofName = HashOfNewName(templ, request.name)) {
    request.hash = *ofName;
    ++hashedByName;
  } else {
    entry.Fail(msg::HashNeededLikeTemplate(request.name));
  }
  if (const auto format = entry.Find("format")) {
    request.format = ReadFormat(*format);
    if (!PlatformTakesFormat(templ.FileInfo.Platform, *request.format))
      format->Fail(msg::kFormatNotOnPlatform);
  }
  if (const auto like = entry.Find("like")) {
    const TextureLookup lookup = FindTextureByArgument(templ, like->String());
    if (!lookup.index) like->Fail(lookup.refusal);
    request.like = lookup.index;
  }
  request.import = options;
  return request;
}

// A pack.json without "layout": each entry a picture or DDS file made into a
// new texture as add makes one, with the template's values.
BuiltPack BuildShortPack(const std::filesystem::path& folder, const JsonValue& root,
                         const ImportOptions& options, const PackTemplate& templ) {
  if (templ.pack == nullptr) root.Fail(msg::ShortPackJsonNeedsTemplate());
  if (const auto refusal = TemplateRefusal(*templ.pack, templ.title)) throw PackFolderError(*refusal);
  root.OnlyMembers({"format", "pack", "textures"});
  if (const auto format = root.Find("format"); format && format->Integer(0, INT32_MAX) != kPackJsonFormat)
    format->Fail(msg::kNewerPackJson);
  BuiltPack built;
  built.file = ShortPackFields(root.Member("pack"), *templ.pack);
  CTpkFile& pack = *built.file;
  const std::vector<JsonValue> entries = root.Member("textures").Items();
  if (entries.empty()) root.Member("textures").Fail(msg::kPackJsonNoTextures);
  EntryNames names;
  std::int64_t hashedByName = 0;
  for (const JsonValue& entry : entries) {
    entry.OnlyMembers({"file", "name", "hash", "format", "like"});
    const NewTextureRequest request = ShortEntrySpec(entry, *templ.pack, options, hashedByName);
    names.Take(entry, request.name, request.hash, pack, built.notes);
    const JsonValue file = entry.Member("file");
    MadeTexture made =
        MakeTextureFromPicture(*templ.pack, pack, FolderFile(folder, file), request, {}, false);
    if (!made.Done()) file.Fail(made.message);
    for (const Text& warning : made.warnings) built.notes.push_back(msg::AboutTexture(request.name, warning));
    if (!made.sizeBytesSet.empty())
      built.notes.push_back(msg::AddedSizeBytesSet(request.name, made.sizeBytesSet));
    pack.InsertTexture(pack.TextureCount(), std::move(made.texture));
  }
  if (hashedByName > 0) built.notes.push_back(msg::NameHashesTaken(hashedByName, templ.title));
  return built;
}

}  // namespace

BuiltPack BuildPackFromFolder(const std::filesystem::path& folder, const ImportOptions& options,
                              const PackTemplate& templ) {
  const JsonDocument document = ReadJsonDocument(folder / Utf8Path(kPackJsonName), kLargestPackJson);
  const JsonValue root(document);
  if (!root.Find("layout")) return BuildShortPack(folder, root, options, templ);
  if (templ.pack != nullptr) root.Member("layout").Fail(msg::FullPackJsonWithTemplate());
  root.OnlyMembers({"format", "pack", "layout", "textures"});
  const JsonValue format = root.Member("format");
  if (format.Integer(0, INT32_MAX) != kPackJsonFormat) format.Fail(msg::kNewerPackJson);

  BuiltPack built;
  built.file = std::make_unique<CTpkFile>();
  CTpkFile& pack = *built.file;
  ReadPackFields(root.Member("pack"), pack);
  const JsonValue layout = root.Member("layout");
  layout.OnlyMembers({"compressed", "headerChunk", "closingChunk", "chunks"});
  pack.CompressedData = layout.Member("compressed").Bool();
  pack.InnerMeta = !layout.Member("headerChunk").Bool();
  pack.NullEndChunk = layout.Member("closingChunk").Bool();
  ReadChunks(layout, pack);
  const std::int32_t platform = pack.FileInfo.Platform;
  const bool withCopy = pack.BlocksCarryHeaderCopy();

  std::vector<std::string_view> members = TextureFieldNames();
  members.insert(members.end(), {"file", "paletteFile", "block", "headerTail"});
  const std::vector<JsonValue> entries = root.Member("textures").Items();
  if (entries.empty()) root.Member("textures").Fail(msg::kPackJsonNoTextures);
  EntryNames names;
  for (const JsonValue& entry : entries) {
    entry.OnlyMembers(members);
    auto texture = std::make_unique<CTpkTexture>();
    if (!ReadTextureFields(entry, platform, *texture, pack.KeepsTextureHeaders()) &&
        !PlaceAtEnd(pack, *texture)) {
      throw PackFolderError(msg::kPackFolderAreaFull);
    }
    names.Take(entry, texture->TexName, static_cast<std::uint32_t>(texture->Hash), pack, built.notes);
    texture->DataIsDecompressed = true;

    std::optional<ByteArray> block;
    std::optional<ByteArray> decoded;
    const auto blockEntry = entry.Find("block");
    if (blockEntry && pack.CompressedData) {
      blockEntry->OnlyMembers({"file", "kind"});
      block = ReadNamedFile(folder, blockEntry->Member("file"));
      decoded = DecodeBlock(*block);
    }
    if (withCopy) {
      texture->SetAffixData(HeaderCopyFor(*texture, entry.Member("headerTail").HexBytes(20), decoded));
    }
    const auto file = entry.Find("file");
    if (!file && !block) entry.Fail(msg::kEntryWithoutFile);
    if (file) {
      // The texture as its block shows it, which a file that shows the same
      // picture leaves as it is.
      if (decoded) {
        if (auto parts = SplitBlockContents(*decoded, *texture, withCopy)) {
          texture->SetData(std::move(parts->pixels), true);
          texture->SetPalette(std::move(parts->palette));
        }
      }
      ReadTextureFile(folder, entry, *file, *texture, {options, RawDataLength(pack, *texture)});
    }
    if (block && (!file || (decoded && ContentsShowTexture(*decoded, *texture, withCopy)))) {
      texture->SetCmpData(std::move(*block));
      texture->RemoveDecompData();
      ++built.blocksKept;
    } else if (pack.CompressedData) {
      // The save makes a new block of the fields' size: the pixels, zeros up
      // to the palette and the palette's room.
      const std::int64_t contents =
          texture->TexPaletteLength > 0
              ? std::int64_t{texture->TexPaletteOffset} - texture->TexMemStart + texture->TexPaletteLength
              : texture->TexLength;
      if (contents > kLargestNewBlock) entry.Fail(msg::BlockTooLarge(contents));
      FillRoomBeforePalette(*texture);
      SetDecodedLength(pack, *texture);
    }
    pack.InsertTexture(pack.TextureCount(), std::move(texture));
  }

  // Blocks hold their own data, so only a plain pack's textures can meet in
  // the data area.
  if (!pack.CompressedData) {
    DataAreaRegions regions(pack);
    for (std::int32_t i = 0; i < pack.TextureCount(); ++i) {
      if (!OverwritesEarlier(regions, i)) continue;
      CTpkTexture& texture = pack.GetTexture(i);
      if (!PlaceAtEnd(pack, texture)) throw PackFolderError(msg::kPackFolderAreaFull);
      regions.Refresh(i);
      built.notes.push_back(msg::PlacedAfterOthers(i, texture.TexName));
    }
  }
  MarkUnknownFormats(pack);
  return built;
}

}  // namespace quillet
