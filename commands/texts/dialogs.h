#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/texts/text_template.h"

namespace quillet {

// A kind of file a dialog offers: its name, pattern and extension.
struct FileFilter {
  TextTemplate name;           // "PNG Images (*.png)"
  std::string_view pattern;    // "*.png"
  std::string_view extension;  // "png"
};

// What a file dialog shows: its title, one filter, the extension added to a
// name typed without one, and a proposed file name; a save dialog may offer
// further kinds (`alsoOffered`), whose extension is added instead while one
// of them is chosen.
struct FileDialogRequest {
  TextTemplate title;
  TextTemplate filterName;         // "DirectDraw Surfaces (*.dds)"
  std::string_view filterPattern;  // "*.dds"
  std::string_view defaultExtension;
  std::string proposedName;
  std::vector<FileFilter> alsoOffered = {};
};

}  // namespace quillet

// The file dialogs that the front ends open before they run a command.
namespace quillet::dialogs {

inline constexpr TextTemplate kPackFilterName =
    QUILLET_TEXT("FileDialogs", "NFSU/U2/MW Texture Data Files (*.bin *.bun *.lzc *.tpk)");
inline constexpr std::string_view kPackFilterPattern = "*.bin *.bun *.lzc *.tpk";
inline constexpr TextTemplate kAllFilesFilterName = QUILLET_TEXT("FileDialogs", "All files (*)");
inline constexpr TextTemplate kDdsFilterName = QUILLET_TEXT("FileDialogs", "DirectDraw Surfaces (*.dds)");
inline constexpr TextTemplate kBmpFilterName = QUILLET_TEXT("FileDialogs", "Windows Bitmaps (*.bmp)");
inline constexpr TextTemplate kImportFilterName =
    QUILLET_TEXT("FileDialogs", "Images and DDS files (*.png *.tga *.bmp *.jpg *.jpeg *.dds)");
inline constexpr TextTemplate kPngFilterName = QUILLET_TEXT("FileDialogs", "PNG Images (*.png)");

// Packs, and files that hold packs among other chunks or compressed whole,
// are told by their content: any file may be one.
inline FileDialogRequest OpenPack() {
  return {QUILLET_TEXT("FileDialogs", "Open"), kPackFilterName, kPackFilterPattern, "bin", {},
          {{kAllFilesFilterName, "*", ""}}};
}
// The pack's present file name is proposed.
inline FileDialogRequest SavePackAs(const std::string& fileName) {
  return {QUILLET_TEXT("FileDialogs", "Save As"), kPackFilterName, kPackFilterPattern, "bin", fileName};
}
// The pack a new one is made like.
inline FileDialogRequest NewPackTemplate() {
  return {QUILLET_TEXT("FileDialogs", "Choose the Template Pack"),
          kPackFilterName,
          kPackFilterPattern,
          "bin",
          {},
          {{kAllFilesFilterName, "*", ""}}};
}
inline FileDialogRequest AddPicture() {
  return {QUILLET_TEXT("FileDialogs", "Add from Picture"),
          kImportFilterName,
          "*.png *.tga *.bmp *.jpg *.jpeg *.dds",
          "png",
          {}};
}
inline FileDialogRequest CopyFromPack() {
  return {QUILLET_TEXT("FileDialogs", "Open the Pack to Copy From"),
          kPackFilterName,
          kPackFilterPattern,
          "bin",
          {},
          {{kAllFilesFilterName, "*", ""}}};
}
inline FileDialogRequest ImportDds() {
  return {QUILLET_TEXT("FileDialogs", "Import"),
          kImportFilterName,
          "*.png *.tga *.bmp *.jpg *.jpeg *.dds",
          "dds",
          {}};
}
// The exports propose the texture's name, made safe for a file name by the
// caller (SafeFileNamePart): a name from a pack must not lead the dialog
// into another folder.
inline FileDialogRequest ExportDds(const std::string& textureName) {
  return {QUILLET_TEXT("FileDialogs", "Export"), kDdsFilterName, "*.dds", "dds", textureName + ".dds"};
}
inline FileDialogRequest ExportPng(const std::string& textureName) {
  return {QUILLET_TEXT("FileDialogs", "Export"), kPngFilterName, "*.png", "png", textureName + ".png"};
}
inline FileDialogRequest ExportBmp(const std::string& textureName) {
  return {QUILLET_TEXT("FileDialogs", "Export"), kBmpFilterName, "*.bmp", "bmp", textureName + ".bmp"};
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
