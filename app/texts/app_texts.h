#pragma once

#include <array>
#include <string_view>

#include "commands/texts/text_template.h"

// The texts of the desktop programs' windows: captions, menus, column
// headings, folder pickers, the agreement and the About window. The messages
// that commands show live in commands/texts/messages.h.
namespace quillet::app::text {

// Menus and their items; "&" marks the access key.
inline constexpr TextTemplate kMenuFile = QUILLET_TEXT("MainWindow", "&File");
inline constexpr TextTemplate kFileOpen = QUILLET_TEXT("MainWindow", "&Open");
inline constexpr TextTemplate kFileSave = QUILLET_TEXT("MainWindow", "&Save");
inline constexpr TextTemplate kFileSaveAs = QUILLET_TEXT("MainWindow", "Save &As");
inline constexpr TextTemplate kFileExit = QUILLET_TEXT("MainWindow", "E&xit");
inline constexpr TextTemplate kMenuTexture = QUILLET_TEXT("MainWindow", "&Texture");
inline constexpr TextTemplate kTexExport = QUILLET_TEXT("MainWindow", "&Export");
inline constexpr TextTemplate kTexExportAll = QUILLET_TEXT("MainWindow", "Export &All");
inline constexpr TextTemplate kTexImport = QUILLET_TEXT("MainWindow", "&Import");
// P is "&Preview"'s in the same menu.
inline constexpr TextTemplate kTexExportAllPng = QUILLET_TEXT("MainWindow", "Export All as P&NG...");
inline constexpr TextTemplate kTexImportAll = QUILLET_TEXT("MainWindow", "Import All from &Folder...");
inline constexpr TextTemplate kTexPreview = QUILLET_TEXT("MainWindow", "&Preview");
// T is "&Texture"'s on the same menu bar.
inline constexpr TextTemplate kMenuTools = QUILLET_TEXT("MainWindow", "T&ools");
inline constexpr TextTemplate kToolFixPalette = QUILLET_TEXT("MainWindow", "&Fix Palette (Red <-> Blue)");
inline constexpr TextTemplate kToolExportBmp = QUILLET_TEXT("MainWindow", "&Export as BMP (A8R8G8B8/P8)");
inline constexpr TextTemplate kMenuHacker = QUILLET_TEXT("MainWindow", "&Hacker");
inline constexpr TextTemplate kHackerProcess = QUILLET_TEXT("MainWindow", "Process");
inline constexpr TextTemplate kMenuHelp = QUILLET_TEXT("MainWindow", "&Help");
inline constexpr TextTemplate kHelpAbout = QUILLET_TEXT("MainWindow", "&About");

// A recent pack whose file is gone, its path in %1.
inline constexpr TextTemplate kRecentPackGone = QUILLET_TEXT(
    "MainWindow",
    "%1 is not there any more: it was moved, renamed or deleted, and leaves Open Recent. Open it where it is "
    "now with File > Open.");

// Items added to the menus: the recent packs, Revert and the View menu.
inline constexpr TextTemplate kFileRecent = QUILLET_TEXT("MainWindow", "Open &Recent");
inline constexpr TextTemplate kTexRevert = QUILLET_TEXT("MainWindow", "&Revert");
inline constexpr TextTemplate kMenuView = QUILLET_TEXT("MainWindow", "&View");
inline constexpr TextTemplate kViewThumbnails = QUILLET_TEXT("MainWindow", "&Thumbnails");
inline constexpr TextTemplate kViewPanel = QUILLET_TEXT("MainWindow", "Texture &Panel");
inline constexpr TextTemplate kFind = QUILLET_TEXT("MainWindow", "&Find");

// Making new content: the Edit menu, the list's commands and the pack's
// fields. Undo and Redo carry the name of their step ("&Undo Import into
// CAR_SKIN").
inline constexpr TextTemplate kMenuEdit = QUILLET_TEXT("MainWindow", "&Edit");
inline constexpr TextTemplate kEditUndo = QUILLET_TEXT("MainWindow", "&Undo");
inline constexpr TextTemplate kEditRedo = QUILLET_TEXT("MainWindow", "&Redo");
// With the name of the step to undo or redo in %1.
inline constexpr TextTemplate kEditUndoStep = QUILLET_TEXT("MainWindow", "&Undo %1");
inline constexpr TextTemplate kEditRedoStep = QUILLET_TEXT("MainWindow", "&Redo %1");
inline constexpr TextTemplate kTexAdd = QUILLET_TEXT("MainWindow", "Add from Pic&ture...");
inline constexpr TextTemplate kTexDuplicate = QUILLET_TEXT("MainWindow", "&Duplicate...");
inline constexpr TextTemplate kTexRename = QUILLET_TEXT("MainWindow", "Rena&me");
inline constexpr TextTemplate kTexRemove = QUILLET_TEXT("MainWindow", "Remo&ve");
inline constexpr TextTemplate kTexMoveUp = QUILLET_TEXT("MainWindow", "Move &Up");
inline constexpr TextTemplate kTexMoveDown = QUILLET_TEXT("MainWindow", "Move Do&wn");
inline constexpr TextTemplate kTexCopyFrom = QUILLET_TEXT("MainWindow", "&Copy from Another Pack...");
inline constexpr TextTemplate kFileProperties = QUILLET_TEXT("MainWindow", "Pack &Properties...");
// The names of the textures to go in %1.
inline constexpr TextTemplate kRemoveQuestion = QUILLET_TEXT("MainWindow", "Remove %1 from the pack?");
// More textures than the question names: "A, B and 3 more".
inline constexpr PluralTemplate kNamesAndMore =
    QUILLET_TEXT_N("MainWindow", "%1 and %n more", "%1 and %n more");
inline constexpr TextTemplate kAddTitle = QUILLET_TEXT("MainWindow", "Add Texture");
inline constexpr TextTemplate kDuplicateTitle = QUILLET_TEXT("MainWindow", "Duplicate Texture");
inline constexpr TextTemplate kNameLabel = QUILLET_TEXT("MainWindow", "&Name:");
inline constexpr TextTemplate kHashLabel = QUILLET_TEXT("MainWindow", "&Hash:");
inline constexpr TextTemplate kFormatLabel = QUILLET_TEXT("MainWindow", "&Format:");
inline constexpr TextTemplate kFormatAutomatic =
    QUILLET_TEXT("MainWindow", "Automatic (DXT1, or with alpha DXT5)");
inline constexpr TextTemplate kHashPlaceholder = QUILLET_TEXT("MainWindow", "0x and 8 hexadecimal digits");
inline constexpr TextTemplate kPropertiesTitle = QUILLET_TEXT("MainWindow", "Pack Properties");
inline constexpr TextTemplate kIdentifierLabel = QUILLET_TEXT("MainWindow", "&Identifier:");
inline constexpr TextTemplate kFilePathLabel = QUILLET_TEXT("MainWindow", "File &path:");
inline constexpr TextTemplate kPackHashLabel = QUILLET_TEXT("MainWindow", "&Hash:");
inline constexpr TextTemplate kCopyTitle = QUILLET_TEXT("MainWindow", "Copy from Another Pack");
inline constexpr TextTemplate kCopyReplace =
    QUILLET_TEXT("MainWindow", "&Replace textures of the same name or hash");
inline constexpr TextTemplate kCopyHint =
    QUILLET_TEXT("MainWindow", "Select the textures to copy into the open pack.");
// A texture of the other pack: its name, width, height and format.
inline constexpr TextTemplate kCopyItem = QUILLET_TEXT("CopyTextures", "%1\n%2 \xC3\x97 %3, %4");
inline constexpr TextTemplate kHashNotValid =
    QUILLET_TEXT("MainWindow", "A hash is written 0x and 8 hexadecimal digits.");

// Editing a texture in another program, and the program's preferences.
inline constexpr TextTemplate kTexEditExternally = QUILLET_TEXT("MainWindow", "Edit in E&xternal Editor...");
inline constexpr TextTemplate kEditPreferences = QUILLET_TEXT("MainWindow", "&Preferences...");
inline constexpr TextTemplate kPreferencesTitle = QUILLET_TEXT("MainWindow", "Preferences");
inline constexpr TextTemplate kEditorLabel = QUILLET_TEXT("MainWindow", "&External editor:");
inline constexpr TextTemplate kEditorBrowse = QUILLET_TEXT("MainWindow", "&Browse...");
inline constexpr TextTemplate kEditorPlaceholder =
    QUILLET_TEXT("MainWindow", "The system's program for PNG files");
inline constexpr TextTemplate kEditorChooseTitle = QUILLET_TEXT("MainWindow", "External Editor");
inline constexpr TextTemplate kSystemEditor = QUILLET_TEXT("MainWindow", "the program for PNG files");
// How a save compresses the textures that changed.
inline constexpr TextTemplate kCompressionLabel =
    QUILLET_TEXT("MainWindow", "&Compression of changed textures:");
inline constexpr TextTemplate kCompressionReference =
    QUILLET_TEXT("MainWindow", "as the reference encoder (largest, byte for byte)");
inline constexpr TextTemplate kCompressionSmaller = QUILLET_TEXT("MainWindow", "smaller");
inline constexpr TextTemplate kCompressionSmallest = QUILLET_TEXT("MainWindow", "smallest");
// The language of the windows.
inline constexpr TextTemplate kLanguageLabel = QUILLET_TEXT("Preferences", "&Language:");
inline constexpr TextTemplate kLanguageAtNextStart =
    QUILLET_TEXT("Preferences", "Another language takes effect when Quillet is started again.");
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
inline constexpr TextTemplate kUsePictureSize =
    QUILLET_TEXT("MainWindow", "Use the picture's size, %1 \xC3\x97 %2");
inline constexpr TextTemplate kUsePicturesSizes = QUILLET_TEXT("MainWindow", "Use the pictures' sizes");
// The same for changes to several packs of one file: %1 the file's name, %n
// the number of packs.
inline constexpr PluralTemplate kSavePacksChangesQuestion =
    QUILLET_TEXT_N("MainWindow", "Save the changes to %n packs of %1?", "Save the changes to %n pack of %1?");

// The chooser above the list of a file that holds several packs.
inline constexpr TextTemplate kPackChooserLabel = QUILLET_TEXT("MainWindow", "&Pack:");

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
inline constexpr TextTemplate kNewPackEmptyHint =
    QUILLET_TEXT("MainWindow",
                 "%1 has no textures yet. Drop pictures here, or add them with Texture > Add from Picture. A "
                 "pack keeps at "
                 "least one texture: add one before you save it.");

// The filter field above the list and the count in the status bar ("3 of 19
// textures").
inline constexpr TextTemplate kFilterPlaceholder =
    QUILLET_TEXT("MainWindow", "Find by name or hash (Ctrl+F)");
// In the empty list before a pack is open.
inline constexpr TextTemplate kEmptyListHint =
    QUILLET_TEXT("MainWindow", "Open a texture pack (Ctrl+O) or drop one here");
inline constexpr PluralTemplate kFilterCount =
    QUILLET_TEXT_N("MainWindow", "%1 of %n textures", "%1 of %n texture");

// The panel beside the list.
inline constexpr std::string_view kPanelActualSize = "1:1";
inline constexpr TextTemplate kPanelLevel = QUILLET_TEXT("MainWindow", "Level");
inline constexpr TextTemplate kPanelNoTexture = QUILLET_TEXT("MainWindow", "No texture selected");
// The texture's facts, one a line.
inline constexpr TextTemplate kPanelFormat = QUILLET_TEXT("MainWindow", "Format: %1");
inline constexpr TextTemplate kPanelSize = QUILLET_TEXT("MainWindow", "Size: %1 x %2");
inline constexpr TextTemplate kPanelLevels = QUILLET_TEXT("MainWindow", "Levels: %1");
inline constexpr PluralTemplate kPanelDataSize =
    QUILLET_TEXT_N("MainWindow", "Data size: %n bytes", "Data size: %n byte");
inline constexpr TextTemplate kPanelBlock = QUILLET_TEXT("MainWindow", "Block: %1");
inline constexpr TextTemplate kPanelChanged = QUILLET_TEXT("MainWindow", "Changed: yes");
inline constexpr TextTemplate kPanelUnchanged = QUILLET_TEXT("MainWindow", "Changed: no");
inline constexpr std::string_view kBlockLz = "LZ";
inline constexpr std::string_view kBlockHuffman = "Huffman";
inline constexpr TextTemplate kBlockStored = QUILLET_TEXT("MainWindow", "stored");
inline constexpr TextTemplate kBlockUnknown = QUILLET_TEXT("MainWindow", "unknown");
inline constexpr TextTemplate kBlockDecoded = QUILLET_TEXT("MainWindow", "decoded, made anew on save");
inline constexpr TextTemplate kBlockNone = QUILLET_TEXT("MainWindow", "none (plain pack)");

// Headings of the texture list, in column order.
inline constexpr std::array<TextTemplate, 6> kColumnHeadings = {
    QUILLET_TEXT("MainWindow", "#"),      QUILLET_TEXT("MainWindow", "Name"),
    QUILLET_TEXT("MainWindow", "Hash"),   QUILLET_TEXT("MainWindow", "Width"),
    QUILLET_TEXT("MainWindow", "Height"), QUILLET_TEXT("MainWindow", "Format")};

// The agreement window.
inline constexpr TextTemplate kAgreementCaption = QUILLET_TEXT("MainWindow", "User Agreement");
inline constexpr TextTemplate kReadCarefully = QUILLET_TEXT("MainWindow", "READ THIS CAREFULLY");
inline constexpr TextTemplate kDontShowAgain = QUILLET_TEXT("MainWindow", "Don't Show Again");
inline constexpr TextTemplate kContinue = QUILLET_TEXT("MainWindow", "Continue");
inline constexpr TextTemplate kExit = QUILLET_TEXT("MainWindow", "Exit");
// Ten lines, each ended by CR LF. The terms on which packs saved by the
// program may be passed on stay in English in every language: a
// translation could change what they allow.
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
inline constexpr TextTemplate kAboutCaption = QUILLET_TEXT("MainWindow", "About");
inline constexpr std::string_view kAboutName = "Quillet";
inline constexpr TextTemplate kAboutVersion = QUILLET_TEXT("About", "Version %1");
inline constexpr TextTemplate kAboutCredit = QUILLET_TEXT("MainWindow", "Made by the Quillet developers");
inline constexpr TextTemplate kAboutLicence =
    QUILLET_TEXT("MainWindow", "Free software under the GNU GPL, version 3 or later");
inline constexpr TextTemplate kAboutQuestions = QUILLET_TEXT("About", "Questions: read %1");
// Where the README is looked for, in order: beside the program (the zip, the
// build folder), then where the package installs it. Where none is found, the
// place it should be.
inline constexpr std::string_view kReadmeName = "README.md";
inline constexpr std::string_view kInstalledReadme = QUILLET_DOC_DIR "/README.md";
// Where it should be on Windows; elsewhere the place it is installed.
inline constexpr TextTemplate kReadmeBesideProgram =
    QUILLET_TEXT("MainWindow", "README.md beside the program");
inline constexpr TextTemplate kAboutNoHelp =
    QUILLET_TEXT("MainWindow", "(Only comments and suggestions, I can't provide help)");
inline constexpr TextTemplate kViewAgreement = QUILLET_TEXT("MainWindow", "View User Agreement");
inline constexpr TextTemplate kOk = QUILLET_TEXT("MainWindow", "OK");

// Lists, joined item by item: "A, B, C"; the parts of a row's difference,
// "TexF1, TexF2; pixels differ".
inline constexpr TextTemplate kListJoin = QUILLET_TEXT("MainWindow", "%1, %2");
inline constexpr TextTemplate kPartsJoin = QUILLET_TEXT("MainWindow", "%1; %2");
// A pixel format that the pack names with a code Quillet does not know.
inline constexpr TextTemplate kUnknownFormat = QUILLET_TEXT("MainWindow", "Unknown");

// The button that stops long work.
inline constexpr TextTemplate kCancel = QUILLET_TEXT("MainWindow", "Cancel");

// The captions of the folder pickers.
inline constexpr TextTemplate kSelectExportFolder =
    QUILLET_TEXT("MainWindow", "Select a folder to export to:");
inline constexpr TextTemplate kSelectImportFolder =
    QUILLET_TEXT("MainWindow", "Select a folder to import from:");

}  // namespace quillet::app::text
