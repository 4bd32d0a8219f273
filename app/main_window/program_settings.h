#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

// What the main window remembers from one run to the next, in the same
// settings store as the agreement's values (organisation and application
// "Quillet"), each kind in a group of its own: "Window", "Recent" and
// "Folders".
#include "app/main_window/window_placement.h"
#include "pack/codec_glue.h"

namespace quillet::app {

// The program's settings store.
class ProgramSettings : public QSettings {
 public:
  ProgramSettings();
};

// The main window as the user left it.
struct WindowState {
  WindowPlacement placement;  // none (an empty frame) from before it was kept
  QByteArray header;          // the list's column widths (QHeaderView::saveState)
  QByteArray splitter;        // the list's and the panel's sizes
  bool sorted = false;
  int sortColumn = 0;
  bool descending = false;
  bool thumbnails = false;
};
// Nullopt before the first run ended.
std::optional<WindowState> ReadWindowState();
void WriteWindowState(const WindowState& state);

// The packs opened last, newest first, at most kMaxRecentPacks.
inline constexpr int kMaxRecentPacks = 8;
QStringList ReadRecentPacks();
void WriteRecentPacks(const QStringList& paths);
// `paths` with `path` in front, once, cut to kMaxRecentPacks.
QStringList WithRecentPack(QStringList paths, const QString& path);

// The folder of the file chosen last in a file dialog of `kind` (the
// extension it proposes, such as "dds", or "folder"); empty when none was.
QString ReadLastFolder(std::string_view kind);
void WriteLastFolder(std::string_view kind, const QString& folder);

// The program that Edit in External Editor opens textures with; empty for
// the system's program for PNG files.
QString ReadEditorProgram();
void WriteEditorProgram(const QString& program);

// The language chosen in Preferences ("ru", "pt_BR", "en"); empty for the
// system's.
QString ReadLanguage();
void WriteLanguage(const QString& language);

// How saves compress the blocks they make anew, where the user chose it
// (else the session's own: the reference for texture blocks, the default
// level for files compressed whole).
std::optional<Compression> ReadSaveCompression();
void WriteSaveCompression(Compression compression);

}  // namespace quillet::app
