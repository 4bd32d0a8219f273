#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "commands/session/session.h"
#include "commands/textures/image_import_options.h"
#include "pack/tpk_file.h"

// A pack as a folder that people edit and keep in version control: one file
// per texture (a DDS file in the texture's own format, or a picture), the
// stored block of each texture of a compressed pack under blocks/, and
// pack.json with the pack's fields, its chunk layout and every texture's
// fields in list order.
namespace quillet {

inline constexpr std::string_view kPackJsonName = "pack.json";
inline constexpr std::int64_t kPackJsonFormat = 1;

// A folder that cannot be unpacked into or packed from; the message names
// the file or folder and what is wrong.
class PackFolderError : public TextError {
 public:
  using TextError::TextError;
};

struct UnpackResult {
  std::int32_t textures = 0;
  std::vector<Text> notes;  // textures written as raw data, or only as their block
};

// Writes the opened pack of `session` into `folder`, which must not exist or
// be empty. Each texture becomes a DDS file of its own format, or with
// ExportKind::kPng a PNG picture; a texture that neither carries exactly (a
// format without DDS form) is written as its raw pixel data and palette.
// Throws PackFolderError, FileError and CodecUnavailable.
UnpackResult UnpackPack(const Session& session, const std::filesystem::path& folder, ExportKind kind);

// The pack a short pack.json is made like, and what names it in messages
// ("demo.bin", "demo.bun, pack 1: GLOBAL").
struct PackTemplate {
  const CTpkFile* pack = nullptr;
  Text title;
};

struct BuiltPack {
  std::unique_ptr<CTpkFile> file;
  std::int32_t blocksKept = 0;  // stored blocks taken as they are
  std::vector<Text> notes;
};

// The pack that `folder` describes. A DDS file of exactly the texture's
// format is taken byte for byte, any other file converted as Import does;
// a texture of a compressed pack whose file still shows what its stored
// block holds keeps the block, others get a new one when the pack is saved.
// A texture without data and palette offsets, or whose data would overwrite
// another texture's different bytes in a plain pack, is placed after all
// others. Throws JsonFileError, PackFolderError, FileError and
// CodecUnavailable.
//
// A short pack.json (one without "layout") gives the pack's identifier and
// hash and per texture its file and name (and, where wanted, its hash,
// format and the texture of the template it is like); every other value
// comes from `templ`: the pack's own fields and layout, each texture's values
// of unknown meaning from a texture of the template as add chooses one, the
// hash of a name and the bytes that follow the size where the template
// confirms them. A short pack.json without a template, or a full one with
// one, is refused.
BuiltPack BuildPackFromFolder(const std::filesystem::path& folder, const ImportOptions& options,
                              const PackTemplate& templ = {});

}  // namespace quillet
