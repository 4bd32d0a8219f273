#include "commands/packs/new_pack.h"

#include <algorithm>
#include <vector>

#include "commands/texts/edit_messages.h"
#include "commands/texts/messages.h"
#include "common/ascii_case.h"
#include "common/text_1252.h"
#include "pack/pack_codes.h"
#include "pack/texture_names.h"

namespace quillet {
namespace {

// A pack text field holds its text and a terminating zero.
std::optional<Text> PackTextRefusal(const std::optional<std::string>& text, std::size_t width,
                                    msg::PackField field) {
  if (!text) return std::nullopt;
  if (DecodeWindows1252(EncodeWindows1252(*text)) != *text || text->find('\0') != std::string::npos) {
    return msg::PackFieldNotWindows1252(field);
  }
  if (EncodeWindows1252(*text).size() + 1 > width) {
    return msg::PackFieldTooLong(field, static_cast<std::int64_t>(width) - 1);
  }
  return std::nullopt;
}

// The length of the UTF-8 sequence that `lead` begins (1 for a byte that
// begins none).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

constexpr std::size_t kLongestName = static_cast<std::size_t>(codes::kTextureNameWidth - 1);

}  // namespace

std::optional<Text> PackInfoRefusal(std::int32_t platform, const PackInfoChange& change) {
  const codes::PlatformInfo* facts = codes::FindPlatform(platform);
  if (facts == nullptr) return msg::UnsupportedPlatform(platform);
  if (auto refusal = PackTextRefusal(change.identifier, facts->identifierWidth, msg::PackField::kIdentifier))
    return refusal;
  return PackTextRefusal(change.filePath, facts->filePathWidth, msg::PackField::kFilePath);
}

std::optional<Text> TemplateRefusal(const CTpkFile& templ, const Text& title) {
  if (!templ.KeepsTextureHeaders()) return msg::TemplateWithoutHeaders(title);
  // A texture to copy the values of unknown meaning from.
  if (templ.TextureCount() == 0) return msg::kNoTextures;
  return std::nullopt;
}

std::unique_ptr<CTpkFile> EmptyPackLike(const CTpkFile& templ, const std::string& identifier,
                                        std::uint32_t hash) {
  auto pack = std::make_unique<CTpkFile>();
  pack->FileInfo = templ.FileInfo;
  pack->FileInfo.Identifier = identifier;
  pack->FileInfo.Hash = static_cast<std::int32_t>(hash);
  pack->CompressedData = templ.CompressedData;
  pack->InnerMeta = templ.InnerMeta;
  pack->NullEndChunk = templ.NullEndChunk;
  for (std::int32_t i = 0; i < templ.ChunkCount(); ++i) {
    CTpkChunk& chunk = pack->AddChunk();
    chunk.Id = templ.GetChunk(i).Id;
    // The writer makes the table as long as the entries need, or as this
    // length where that is more: the template's entries are not this pack's.
    const bool table = static_cast<std::uint32_t>(chunk.Id) == codes::kCompressedInfoChunk;
    chunk.Length = table ? 0 : templ.GetChunk(i).Length;
  }
  return pack;
}

std::optional<std::uint32_t> HashOfNewIdentifier(const CTpkFile& templ, std::string_view identifier) {
  if (static_cast<std::uint32_t>(templ.FileInfo.Hash) != NameHash(templ.FileInfo.Identifier))
    return std::nullopt;
  return NameHash(identifier);
}

NameFromFile TextureNameFromFile(std::string_view stem, const std::set<std::string>& taken) {
  NameFromFile made;
  // Each character kept is one byte of the code page in the name's field.
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < stem.size();) {
    const std::size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(stem[at])), stem.size() - at);
    const std::string character(stem.substr(at, length));
    at += length;
    const bool fits = EncodeWindows1252(character).size() == 1 && !CheckTextureName(character);
    characters.push_back(fits ? character : std::string("_"));
    made.replaced = made.replaced || !fits;
  }
  if (characters.empty()) characters.push_back("TEXTURE");
  made.cut = characters.size() > kLongestName;
  const auto joined = [&characters](std::size_t count) {
    std::string name;
    for (std::size_t i = 0; i < std::min(count, characters.size()); ++i) name += characters[i];
    return name;
  };
  made.name = joined(kLongestName);
  for (int number = 2; taken.contains(LowerAscii(made.name)); ++number) {
    const std::string suffix = '_' + std::to_string(number);
    made.name = joined(kLongestName - suffix.size()) + suffix;
    made.numbered = true;
  }
  return made;
}

}  // namespace quillet
