#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "commands/folder/json_document.h"
#include "commands/session/session.h"
#include "commands/textures/image_import_options.h"
#include "common/file_io.h"
#include "pack/tpk_texture.h"

// The files of textures in a pack folder or a mod: written so that reading
// them back gives the very pixel data and palette, and read back by the names
// their JSON gives.
namespace quillet {

inline constexpr std::string_view kRawDataExtension = ".data";

std::filesystem::path Utf8Path(std::string_view utf8);

// Makes `folder` where it is missing (in a folder that exists, as outputs
// go); refuses one that holds anything (PackFolderError), so that nothing of
// the user's is overwritten. Throws FileError when it cannot be made.
void RequireEmptyFolder(const std::filesystem::path& folder);

// File names that differ from every other one taken, ignoring case as
// Windows does: "SKY (FF).dds", "SKY (FF) 2.dds".
class FileNames {
 public:
  std::string Take(const std::string& stem, std::string_view extension);

 private:
  std::set<std::string> taken_;
};

struct WrittenTextureFile {
  std::string file;
  std::string paletteFile;  // raw data only, where the texture has a palette
  bool raw = false;
};

// Writes a texture that holds its pixels into `folder`: a DDS file of its own
// format (ExportKind::kPng: a PNG picture), or, where no such file gives its
// pixel data and palette back exactly, the raw pixel data (".data", as the
// pack stores them: an Xbox P8 texture's in the swizzled order) and palette
// (".palette"). Throws FileError, and PackFolderError for an Xbox P8 texture
// whose rows that order does not hold whole.
WrittenTextureFile WriteTextureFile(const CTpkTexture& texture, const std::filesystem::path& folder,
                                    const std::string& stem, ExportKind kind, FileNames& names,
                                    Durability durability = Durability::kUnsynced);

// A file named by a JSON value: a relative path inside `folder`; a path that
// would lead out of it is refused (JsonFileError).
std::filesystem::path FolderFile(const std::filesystem::path& folder, const JsonValue& value);
ByteArray ReadNamedFile(const std::filesystem::path& folder, const JsonValue& value);

// How a texture's file is taken in.
struct TextureFileReading {
  ImportOptions options;
  // The length raw pixel data must have; nothing where any length goes.
  std::optional<std::size_t> rawLength;
};

// Fills the texture's pixel data and palette from the file `file` names
// (and, for raw data, the palette file `entry` names), reading each file
// once: raw data as they are, a DDS file of exactly its format byte for
// byte, anything else converted as Import does, unless its picture is
// exactly what the texture shows already (the pixels it holds stay then).
// Pixel data it holds past those the file gives stay as well. Throws
// JsonFileError naming the file's member with the reason, and FileError.
void ReadTextureFile(const std::filesystem::path& folder, const JsonValue& entry, const JsonValue& file,
                     CTpkTexture& texture, const TextureFileReading& reading);

}  // namespace quillet
