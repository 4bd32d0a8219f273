/*
 * Stores textures as files in a folder and takes such files back into textures. Writing tries a
 * picture file first and keeps a DDS only after importing it again and comparing the result;
 * otherwise the raw bytes go out, with any palette in a second file. Reading chooses its way by
 * extension, so the extension given on writing is what brings raw data back unconverted. File
 * names from JSON pass one check that keeps them inside the folder, while new names come from a
 * FileNames that the textures of one folder have to share.
 */
#include "commands/folder/texture_files.h"

#include <algorithm>
#include <system_error>

#include "commands/folder/pack_folder.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/messages.h"
#include "commands/textures/image_import.h"
#include "common/ascii_case.h"
#include "common/file_io.h"
#include "texture/conversion_error.h"
#include "texture/dds_export.h"
#include "texture/dds_import.h"
#include "texture/image_file.h"
#include "texture/png_export.h"

namespace quillet {
namespace {

// This form of std::equal takes both ends, so lengths are compared too: a palette that is merely
// the start of the other does not pass.
bool SameBytes(ByteSpan a, ByteSpan b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }

// Whether importing the DDS file gives back exactly the texture's pixel data
// and palette.
bool DdsCarriesExactly(const DdsFile& dds, const CTpkTexture& texture) {
  if (dds.unknownFormat) return false;
  // Starts from a copy without pixels or palette, so that whatever is compared below came out of
  // the DDS file.
  CTpkTexture back = texture.WithPixels({}, {});
  try {
    if (ImportDDS(ByteSpan(dds.bytes), back)) return false;
  } catch (const ConversionError&) {
    return false;
  }
  return back.HoldsSameData(texture) && SameBytes(back.PaletteView(), texture.PaletteView());
}

}  // namespace

std::filesystem::path Utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string FileNames::Take(const std::string& stem, std::string_view extension) {
  // The extension is part of the name compared, so a texture's ".data" and ".palette" files are
  // numbered independently of each other. After "SKY.dds", asking for "sky" with ".dds" gives "sky
  // 2.dds".
  for (int n = 1;; ++n) {
    std::string name = stem + (n == 1 ? "" : " " + std::to_string(n)) + std::string(extension);
    if (taken_.insert(LowerAscii(name)).second) return name;
  }
}

WrittenTextureFile WriteTextureFile(const CTpkTexture& texture, const std::filesystem::path& folder,
                                    const std::string& stem, ExportKind kind, FileNames& names,
                                    Durability durability) {
  const auto write = [durability](const std::filesystem::path& path, ByteSpan bytes) {
    WriteOutputFile(path, bytes, durability);
  };
  WrittenTextureFile written;
  try {
    if (kind == ExportKind::kPng) {
      // The picture is made before a name is taken, so a failed conversion uses up no name when
      // the raw files follow.
      const ByteArray png = MakePng(texture);
      written.file = names.Take(stem, ".png");
      write(folder / Utf8Path(written.file), png);
      return written;
    }
    const DdsFile dds = MakeDds(texture);
    if (DdsCarriesExactly(dds, texture)) {
      written.file = names.Take(stem, ".dds");
      write(folder / Utf8Path(written.file), dds.bytes);
      return written;
    }
  } catch (const ConversionError&) {
  } catch (const ImageError&) {
  }
  // As the pack stores them: an Xbox P8 texture's in the swizzled order,
  // which row order does not give back where the data end inside a level,
  // and which does not hold every row a texture was given there.
  if (!texture.SwizzledOrderHoldsAll()) throw PackFolderError(msg::NoRawDataHoldsTexture(texture.TexName));
  written.raw = true;
  written.file = names.Take(stem, kRawDataExtension);
  write(folder / Utf8Path(written.file), texture.DataView());
  if (!texture.PaletteView().empty()) {
    written.paletteFile = names.Take(stem, ".palette");
    write(folder / Utf8Path(written.paletteFile), texture.PaletteView());
  }
  return written;
}

std::filesystem::path FolderFile(const std::filesystem::path& folder, const JsonValue& value) {
  const std::string text = value.String();
  const std::filesystem::path relative = Utf8Path(text);
  // On Windows "C:x" and "\x" count as relative although they leave the folder, hence the two root
  // tests. The loop refuses ".." wherever it stands, even in "a/../b.dds".
  bool inside =
      !text.empty() && relative.is_relative() && !relative.has_root_name() && !relative.has_root_directory();
  for (const auto& part : relative) inside = inside && part != "..";
  if (!inside) value.Fail(msg::kJsonExpectedFileInside);
  return folder / relative;
}

ByteArray ReadNamedFile(const std::filesystem::path& folder, const JsonValue& value) {
  return ReadFileBytes(FolderFile(folder, value));
}

void ReadTextureFile(const std::filesystem::path& folder, const JsonValue& entry, const JsonValue& file,
                     CTpkTexture& texture, const TextureFileReading& reading) {
  const std::filesystem::path path = FolderFile(folder, file);
  if (path.extension() == Utf8Path(kRawDataExtension)) {
    ByteArray data = ReadFileBytes(path);
    if (reading.rawLength && data.size() != *reading.rawLength) {
      file.Fail(msg::RawDataLengthDiffers(data.size(), static_cast<std::int64_t>(*reading.rawLength)));
    }
    texture.SetData(std::move(data), true);
    if (const auto palette = entry.Find("paletteFile")) texture.SetPalette(ReadNamedFile(folder, *palette));
    return;
  }
  ByteArray bytes;
  try {
    bytes = ReadImageFileBytes(path);
  } catch (const FileError& error) {
    // A picture that cannot be read is reported against its JSON member; for raw data above, the
    // FileError passes on as it is.
    file.Fail(msg::ImportFailed(DisplayPath(path), FailureText(error)));
  } catch (const ImageError& error) {
    file.Fail(FailureText(error));
  }
  // The texture shows what it holds until the file is taken in.
  const CTpkTexture* shown = texture.DataView().empty() ? nullptr : &texture;
  bool unchanged = false;
  const ImportResult imported =
      ImportFileBytes(path, std::move(bytes), texture, shown, reading.options, unchanged);
  if (imported.outcome != Outcome::kDone) file.Fail(imported.message);
}

void RequireEmptyFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // Asked before MakeOutputFolder, after which the folder is there either way.
  const bool existed = std::filesystem::exists(folder, error);
  MakeOutputFolder(folder);
  // When is_empty fails it returns false, so an existing folder that cannot be listed is refused
  // as well.
  if (existed && !std::filesystem::is_empty(folder, error))
    throw PackFolderError(msg::FolderNotEmpty(DisplayPath(folder)));
}

}  // namespace quillet
