#pragma once

#include <array>
#include <string_view>

// The texts of the desktop programs' windows: captions, menus, column
// headings, the agreement and the About window. The messages that commands
// show live in common/messages.h.
namespace quillet::app::text {

// Menus and their items; "&" marks the access key.
inline constexpr std::string_view kMenuFile = "&File";
inline constexpr std::string_view kFileOpen = "&Open";
inline constexpr std::string_view kFileSave = "&Save";
inline constexpr std::string_view kFileSaveAs = "Save &As";
inline constexpr std::string_view kFileExit = "E&xit";
inline constexpr std::string_view kMenuTexture = "&Texture";
inline constexpr std::string_view kTexExport = "&Export";
inline constexpr std::string_view kTexExportAll = "Export &All";
inline constexpr std::string_view kTexImport = "&Import";
inline constexpr std::string_view kTexExportAllPng = "Export All as &PNG...";
inline constexpr std::string_view kTexImportAll = "Import All from &Folder...";
inline constexpr std::string_view kTexPreview = "&Preview";
inline constexpr std::string_view kMenuTools = "&Tools";
inline constexpr std::string_view kToolFixPalette = "&Fix Palette (Red <-> Blue)";
inline constexpr std::string_view kToolExportBmp = "&Export as BMP (A8R8G8B8/P8)";
inline constexpr std::string_view kMenuHacker = "&Hacker";
inline constexpr std::string_view kHackerProcess = "Process";
inline constexpr std::string_view kMenuHelp = "&Help";
inline constexpr std::string_view kHelpAbout = "&About";

// Headings of the texture list, in column order.
inline constexpr std::array<std::string_view, 6> kColumnHeadings = {"#",     "Name",   "Hash",
                                                                    "Width", "Height", "Format"};

// The agreement window.
inline constexpr std::string_view kAgreementCaption = "User Agreement";
inline constexpr std::string_view kReadCarefully = "READ THIS CAREFULLY";
inline constexpr std::string_view kDontShowAgain = "Don't Show Again";
inline constexpr std::string_view kContinue = "Continue";
inline constexpr std::string_view kExit = "Exit";
// Ten lines, each ended by CR LF.
inline constexpr std::string_view kAgreement =
    "By using this program, you agree not to distribute BIN files saved by \r\n"
    "this program except in *one or more* of the following cases:\r\n"
    "\r\n"
    "1. You are creating a full game mod.\r\n"
    "2. You have modified atleast 80% of the textures in the BIN file.\r\n"
    "3. The produced BIN file is smaller than 2 megabytes in size.\r\n"
    "\r\n"
    "Please distribute DDS files of textures rather than complete BIN files.\r\n"
    "\r\n"
    "You can disable this screen after running this program 3 times :)\r\n";

// The About window. "#" in the version label becomes the version text.
inline constexpr std::string_view kAboutCaption = "About";
inline constexpr std::string_view kAboutName = "Quillet";
inline constexpr std::string_view kAboutVersion = "Version #";
inline constexpr std::string_view kAboutCredit = "Made by the Quillet developers";
inline constexpr std::string_view kAboutContact = "Contact: see the project's page";
inline constexpr std::string_view kAboutQuestions = "Questions: READ THE README.HTM FILE!";
inline constexpr std::string_view kAboutNoHelp = "(Only comments and suggestions, I can't provide help)";
inline constexpr std::string_view kViewAgreement = "View User Agreement";
inline constexpr std::string_view kOk = "OK";

}  // namespace quillet::app::text
