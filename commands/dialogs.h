#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/text_template.h"

namespace quillet {

// A kind of file a dialog offers: its name, pattern and extension.
struct FileFilter {
  std::string_view name;       // "PNG Images (*.png)"
  std::string_view pattern;    // "*.png"
  std::string_view extension;  // "png"
};

// What a file dialog shows: its title, one filter, the extension added to a
// name typed without one, and a proposed file name; a save dialog may offer
// further kinds (`alsoOffered`), whose extension is added instead while one
// of them is chosen.
struct FileDialogRequest {
  std::string_view title;
  std::string_view filterName;     // "DirectDraw Surfaces (*.dds)"
  std::string_view filterPattern;  // "*.dds"
  std::string_view defaultExtension;
  std::string proposedName;
  std::vector<FileFilter> alsoOffered = {};
};

}  // namespace quillet

// The file dialogs that the front ends open before they run a command.
namespace quillet::dialogs {

inline constexpr std::string_view kPackFilterName = "NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)";
inline constexpr std::string_view kPackFilterPattern = "*.bin *.bun *.lzc *.tpk";
inline constexpr std::string_view kAllFilesFilterName = "All files (*)";
inline constexpr std::string_view kDdsFilterName = "DirectDraw Surfaces (*.dds)";
inline constexpr std::string_view kBmpFilterName = "Windows Bitmaps (*.bmp)";
inline constexpr std::string_view kImportFilterName =
    "Images and DDS files (*.png *.tga *.bmp *.jpg *.jpeg *.dds)";
inline constexpr std::string_view kPngFilterName = "PNG Images (*.png)";

// Packs, and files that hold packs among other chunks or compressed whole,
// are told by their content: any file may be one.
inline FileDialogRequest OpenPack() {
  return {"Open", kPackFilterName, kPackFilterPattern, "bin", {}, {{kAllFilesFilterName, "*", ""}}};
}
// The pack's present file name is proposed.
inline FileDialogRequest SavePackAs(const std::string& fileName) {
  return {"Save As", kPackFilterName, kPackFilterPattern, "bin", fileName};
}
// The pack a new one is made like.
inline FileDialogRequest NewPackTemplate() {
  return {QUILLET_TEXT("Dialogs", "Choose the Template Pack").source, kPackFilterName, kPackFilterPattern, "bin", {},
          {{kAllFilesFilterName, "*", ""}}};
}
inline FileDialogRequest AddPicture() {
  return {"Add from Picture", kImportFilterName, "*.png *.tga *.bmp *.jpg *.jpeg *.dds", "png", {}};
}
inline FileDialogRequest CopyFromPack() {
  return {"Open the Pack to Copy From",    kPackFilterName, kPackFilterPattern, "bin", {},
          {{kAllFilesFilterName, "*", ""}}};
}
inline FileDialogRequest ImportDds() {
  return {"Import", kImportFilterName, "*.png *.tga *.bmp *.jpg *.jpeg *.dds", "dds", {}};
}
// The exports propose the texture's name, made safe for a file name by the
// caller (SafeFileNamePart): a name from a pack must not lead the dialog
// into another folder.
inline FileDialogRequest ExportDds(const std::string& textureName) {
  return {"Export", kDdsFilterName, "*.dds", "dds", textureName + ".dds"};
}
inline FileDialogRequest ExportPng(const std::string& textureName) {
  return {"Export", kPngFilterName, "*.png", "png", textureName + ".png"};
}
inline FileDialogRequest ExportBmp(const std::string& textureName) {
  return {"Export", kBmpFilterName, "*.bmp", "bmp", textureName + ".bmp"};
}
// Export: DDS first (the texture's own data), then PNG, and BMP where the
// texture's format has a bitmap form. The kind written follows the chosen
// name's extension.
inline FileDialogRequest ExportAnyKind(const std::string& textureName, bool withBmp) {
  FileDialogRequest request = ExportDds(textureName);
  request.alsoOffered.push_back({kPngFilterName, "*.png", "png"});
  if (withBmp) request.alsoOffered.push_back({kBmpFilterName, "*.bmp", "bmp"});
  return request;
}

}  // namespace quillet::dialogs
