#pragma once

#include <array>
#include <string_view>

#include "commands/text_template.h"

// The texts of the desktop programs' windows: captions, menus, column
// headings, folder pickers, the agreement and the About window. The messages
// that commands show live in commands/messages.h.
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
// P is "&Preview"'s in the same menu.
inline constexpr std::string_view kTexExportAllPng = "Export All as P&NG...";
inline constexpr std::string_view kTexImportAll = "Import All from &Folder...";
inline constexpr std::string_view kTexPreview = "&Preview";
// T is "&Texture"'s on the same menu bar.
inline constexpr std::string_view kMenuTools = "T&ools";
inline constexpr std::string_view kToolFixPalette = "&Fix Palette (Red <-> Blue)";
inline constexpr std::string_view kToolExportBmp = "&Export as BMP (A8R8G8B8/P8)";
inline constexpr std::string_view kMenuHacker = "&Hacker";
inline constexpr std::string_view kHackerProcess = "Process";
inline constexpr std::string_view kMenuHelp = "&Help";
inline constexpr std::string_view kHelpAbout = "&About";

// A recent pack whose file is gone, its path in %1.
inline constexpr TextTemplate kRecentPackGone = QUILLET_TEXT(
    "MainWindow",
    "%1 is not there any more: it was moved, renamed or deleted, and leaves Open Recent. Open it where it is "
    "now with File > Open.");

// Items added to the menus: the recent packs, Revert and the View menu.
inline constexpr std::string_view kFileRecent = "Open &Recent";
inline constexpr std::string_view kTexRevert = "&Revert";
inline constexpr std::string_view kMenuView = "&View";
inline constexpr std::string_view kViewThumbnails = "&Thumbnails";
inline constexpr std::string_view kViewPanel = "Texture &Panel";
inline constexpr std::string_view kFind = "&Find";

// Making new content: the Edit menu, the list's commands and the pack's
// fields. Undo and Redo carry the name of their step ("&Undo Import into
// CAR_SKIN").
inline constexpr std::string_view kMenuEdit = "&Edit";
inline constexpr std::string_view kEditUndo = "&Undo";
inline constexpr std::string_view kEditRedo = "&Redo";
// With the name of the step to undo or redo in %1.
inline constexpr TextTemplate kEditUndoStep = QUILLET_TEXT("MainWindow", "&Undo %1");
inline constexpr TextTemplate kEditRedoStep = QUILLET_TEXT("MainWindow", "&Redo %1");
inline constexpr std::string_view kTexAdd = "Add from Pic&ture...";
inline constexpr std::string_view kTexDuplicate = "&Duplicate...";
inline constexpr std::string_view kTexRename = "Rena&me";
inline constexpr std::string_view kTexRemove = "Remo&ve";
inline constexpr std::string_view kTexMoveUp = "Move &Up";
inline constexpr std::string_view kTexMoveDown = "Move Do&wn";
inline constexpr std::string_view kTexCopyFrom = "&Copy from Another Pack...";
inline constexpr std::string_view kFileProperties = "Pack &Properties...";
// The names of the textures to go in %1.
inline constexpr TextTemplate kRemoveQuestion = QUILLET_TEXT("MainWindow", "Remove %1 from the pack?");
// More textures than the question names: "A, B and 3 more".
inline constexpr PluralTemplate kNamesAndMore =
    QUILLET_TEXT_N("MainWindow", "%1 and %n more", "%1 and %n more");
inline constexpr std::string_view kAddTitle = "Add Texture";
inline constexpr std::string_view kDuplicateTitle = "Duplicate Texture";
inline constexpr std::string_view kNameLabel = "&Name:";
inline constexpr std::string_view kHashLabel = "&Hash:";
inline constexpr std::string_view kFormatLabel = "&Format:";
inline constexpr std::string_view kFormatAutomatic = "Automatic (DXT1, or with alpha DXT5)";
inline constexpr std::string_view kHashPlaceholder = "0x and 8 hexadecimal digits";
inline constexpr std::string_view kPropertiesTitle = "Pack Properties";
inline constexpr std::string_view kIdentifierLabel = "&Identifier:";
inline constexpr std::string_view kFilePathLabel = "File &path:";
inline constexpr std::string_view kPackHashLabel = "&Hash:";
inline constexpr std::string_view kCopyTitle = "Copy from Another Pack";
inline constexpr std::string_view kCopyReplace = "&Replace textures of the same name or hash";
inline constexpr std::string_view kCopyHint = "Select the textures to copy into the open pack.";
// A texture of the other pack: its name, width, height and format.
inline constexpr TextTemplate kCopyItem = QUILLET_TEXT("CopyTextures", "%1\n%2 \xC3\x97 %3, %4");
inline constexpr std::string_view kHashNotValid = "A hash is written 0x and 8 hexadecimal digits.";

// Editing a texture in another program, and the program's preferences.
inline constexpr std::string_view kTexEditExternally = "Edit in E&xternal Editor...";
inline constexpr std::string_view kEditPreferences = "&Preferences...";
inline constexpr std::string_view kPreferencesTitle = "Preferences";
inline constexpr std::string_view kEditorLabel = "&External editor:";
inline constexpr std::string_view kEditorBrowse = "&Browse...";
inline constexpr std::string_view kEditorPlaceholder = "The system's program for PNG files";
inline constexpr std::string_view kEditorChooseTitle = "External Editor";
inline constexpr std::string_view kSystemEditor = "the program for PNG files";
// How a save compresses the textures that changed.
inline constexpr std::string_view kCompressionLabel = "&Compression of changed textures:";
inline constexpr std::string_view kCompressionReference = "as the reference encoder (largest, byte for byte)";
inline constexpr std::string_view kCompressionSmaller = "smaller";
inline constexpr std::string_view kCompressionSmallest = "smallest";
// The texture's name in %1, the editor's in %2.
inline constexpr TextTemplate kEditingStatus = QUILLET_TEXT("MainWindow", "Editing %1 in %2");
inline constexpr TextTemplate kEditorNotStarted =
    QUILLET_TEXT("MainWindow", "%2 could not be started to edit %1.");
// An editor's save that the import refuses or warns about: the texture's
// name in %1, the editor's in %2, the import's message in %3.
inline constexpr TextTemplate kEditorSaveMessage =
    QUILLET_TEXT("MainWindow", "Taking in what %2 saved of %1:\n%3");
// An edit that ends: the texture's name in %1, the editor's in %2.
inline constexpr TextTemplate kEditorFailed =
    QUILLET_TEXT("MainWindow",
                 "%2 ended with an error (exit code %3) while it edited %1: nothing more is taken in from "
                 "it. If it cannot edit PNG files, choose another editor in Edit > Preferences.");
inline constexpr TextTemplate kEditorCrashed =
    QUILLET_TEXT("MainWindow", "%2 ended abnormally while it edited %1: nothing more is taken in from it.");
inline constexpr TextTemplate kEditorFileDeleted =
    QUILLET_TEXT("MainWindow",
                 "The file in which %2 edited %1 was deleted (%3): nothing more is taken in from it. Choose "
                 "Edit in External Editor again to go on.");
// The names of the textures being edited in %1, counted by %n.
inline constexpr PluralTemplate kEditsOpenQuestion = QUILLET_TEXT_N(
    "MainWindow",
    "%1 are open in an external editor: what it saves from now on will not be taken in. Close anyway?",
    "%1 is open in an external editor: what it saves from now on will not be taken in. Close anyway?");

// The third answer to the question of a picture of another size than its
// texture (%1 and %2: the picture's width and height), and of files of other
// sizes than their textures.
inline constexpr TextTemplate kUsePictureSize = QUILLET_TEXT("MainWindow", "Use the picture's size, %1 \xC3\x97 %2");
inline constexpr std::string_view kUsePicturesSizes = "Use the pictures' sizes";
// The same for changes to several packs of one file: %1 the file's name, %n
// the number of packs.
inline constexpr PluralTemplate kSavePacksChangesQuestion = QUILLET_TEXT_N(
    "MainWindow", "Save the changes to %n packs of %1?", "Save the changes to %n pack of %1?");

// The chooser above the list of a file that holds several packs.
inline constexpr std::string_view kPackChooserLabel = "&Pack:";

// The question before unsaved changes would be lost, the pack's file name in
// %1.
inline constexpr TextTemplate kSaveChangesQuestion = QUILLET_TEXT("MainWindow", "Save changes to %1?");

// A new pack made like a template pack: File > New Pack Like... and its
// dialog; what the empty list of a new pack says, its name in %1.
inline constexpr TextTemplate kFileNewPackLike = QUILLET_TEXT("MainWindow", "&New Pack Like...");
inline constexpr TextTemplate kNewPackTitle = QUILLET_TEXT("NewPack", "New Pack Like");
inline constexpr TextTemplate kNewPackTemplateLabel = QUILLET_TEXT("NewPack", "Template:");
inline constexpr TextTemplate kNewPackPackLabel = QUILLET_TEXT("NewPack", "&Pack:");
inline constexpr TextTemplate kNewPackIdentifierLabel = QUILLET_TEXT("NewPack", "&Identifier:");
inline constexpr TextTemplate kNewPackHashLabel = QUILLET_TEXT("NewPack", "&Hash:");
inline constexpr TextTemplate kNewPackExplained = QUILLET_TEXT(
    "NewPack",
    "Every other value of the new pack is the template's: its platform, file path and layout, and each "
    "texture's values of unknown meaning, from a texture of the template of the same format and size.");
inline constexpr TextTemplate kNewPackEmptyHint = QUILLET_TEXT(
    "MainWindow",
    "%1 has no textures yet. Drop pictures here, or add them with Texture > Add from Picture. A pack keeps at "
    "least one texture: add one before you save it.");

// The filter field above the list and the count in the status bar ("3 of 19
// textures").
inline constexpr std::string_view kFilterPlaceholder = "Find by name or hash (Ctrl+F)";
// In the empty list before a pack is open.
inline constexpr std::string_view kEmptyListHint = "Open a texture pack (Ctrl+O) or drop one here";
inline constexpr PluralTemplate kFilterCount =
    QUILLET_TEXT_N("MainWindow", "%1 of %n textures", "%1 of %n texture");

// The panel beside the list.
inline constexpr std::string_view kPanelActualSize = "1:1";
inline constexpr std::string_view kPanelLevel = "Level";
inline constexpr std::string_view kPanelNoTexture = "No texture selected";
// The texture's facts, one a line.
inline constexpr TextTemplate kPanelFormat = QUILLET_TEXT("MainWindow", "Format: %1");
inline constexpr TextTemplate kPanelSize = QUILLET_TEXT("MainWindow", "Size: %1 x %2");
inline constexpr TextTemplate kPanelLevels = QUILLET_TEXT("MainWindow", "Levels: %1");
inline constexpr PluralTemplate kPanelDataSize =
    QUILLET_TEXT_N("MainWindow", "Data size: %n bytes", "Data size: %n byte");
inline constexpr TextTemplate kPanelBlock = QUILLET_TEXT("MainWindow", "Block: %1");
inline constexpr std::string_view kPanelChanged = "Changed: yes";
inline constexpr std::string_view kPanelUnchanged = "Changed: no";
inline constexpr std::string_view kBlockLz = "LZ";
inline constexpr std::string_view kBlockHuffman = "Huffman";
inline constexpr std::string_view kBlockStored = "stored";
inline constexpr std::string_view kBlockUnknown = "unknown";
inline constexpr std::string_view kBlockDecoded = "decoded, made anew on save";
inline constexpr std::string_view kBlockNone = "none (plain pack)";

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

// The About window. The version label takes the version text, the questions
// label the place of the README that is shipped with the programs.
inline constexpr std::string_view kAboutCaption = "About";
inline constexpr std::string_view kAboutName = "Quillet";
inline constexpr TextTemplate kAboutVersion = QUILLET_TEXT("About", "Version %1");
inline constexpr std::string_view kAboutCredit = "Made by the Quillet developers";
inline constexpr std::string_view kAboutLicence = "Free software under the GNU GPL, version 3 or later";
inline constexpr TextTemplate kAboutQuestions = QUILLET_TEXT("About", "Questions: read %1");
// Where the README is looked for, in order: beside the program (the zip, the
// build folder), then where the package installs it. Where none is found, the
// place it should be.
inline constexpr std::string_view kReadmeName = "README.md";
inline constexpr std::string_view kInstalledReadme = QUILLET_DOC_DIR "/README.md";
#ifdef _WIN32
inline constexpr std::string_view kReadmePlace = "README.md beside the program";
#else
inline constexpr std::string_view kReadmePlace = kInstalledReadme;
#endif
inline constexpr std::string_view kAboutNoHelp = "(Only comments and suggestions, I can't provide help)";
inline constexpr std::string_view kViewAgreement = "View User Agreement";
inline constexpr std::string_view kOk = "OK";

// The captions of the folder pickers.
inline constexpr std::string_view kSelectExportFolder = "Select a folder to export to:";
inline constexpr std::string_view kSelectImportFolder = "Select a folder to import from:";

}  // namespace quillet::app::text
