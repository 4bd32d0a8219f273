#pragma once

#include <filesystem>
#include <optional>

#include "app/edition.h"
#include "app/pictures/preview_port.h"

namespace quillet::app {

class DialogService;
class MainWindow;

// The entry of both programs: checks the codec library, makes the windows,
// shows the main window and the agreement, opens the pack named on the
// command line and runs until the main window closes. Returns the exit code.
int RunProgram(int argc, char** argv, Edition edition, const PreviewFactory& makePreview);

// Whether the codec library can be called; if not, says so in an error box
// and the program is to end before any window is made.
bool CodecLibraryReady(DialogService& dialogs, bool (*probe)());

// The pack named on the command line: every argument after the program's
// name, joined by blanks, as it stands; nullopt when there is none.
std::optional<std::filesystem::path> CommandLinePath(int argc, char** argv);

// Shows the main window centred on its screen, then the agreement, and then
// opens `pack`. False when the agreement's Exit was pressed: the program ends.
bool ShowWindows(MainWindow& window, const std::optional<std::filesystem::path>& pack);

}  // namespace quillet::app
