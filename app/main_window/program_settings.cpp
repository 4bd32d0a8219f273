#include "app/main_window/program_settings.h"

#include "app/texts/qt_text.h"
#include "commands/texts/messages.h"

namespace quillet::app {
namespace {

constexpr auto kWindowGroup = "Window";
constexpr auto kRecentKey = "Recent/Packs";
constexpr auto kFoldersGroup = "Folders/";

}  // namespace

ProgramSettings::ProgramSettings() : QSettings(ToQString(msg::kAppTitle), ToQString(msg::kAppTitle)) {}

std::optional<WindowState> ReadWindowState() {
  ProgramSettings settings;
  settings.beginGroup(kWindowGroup);
  // "Geometry" was Qt's own form of the place, kept by earlier versions: its
  // sizes meant device pixels on some systems, so it is no longer read.
  if (!settings.contains("Header")) return std::nullopt;
  WindowState state;
  state.placement.frame = settings.value("Placement").toRect();
  state.placement.maximized = settings.value("Maximized", false).toBool();
  state.header = settings.value("Header").toByteArray();
  state.splitter = settings.value("Splitter").toByteArray();
  state.sorted = settings.value("Sorted", false).toBool();
  state.sortColumn = settings.value("SortColumn", 0).toInt();
  state.descending = settings.value("Descending", false).toBool();
  state.thumbnails = settings.value("Thumbnails", false).toBool();
  return state;
}

void WriteWindowState(const WindowState& state) {
  ProgramSettings settings;
  settings.beginGroup(kWindowGroup);
  settings.remove("Geometry");
  settings.setValue("Placement", state.placement.frame);
  settings.setValue("Maximized", state.placement.maximized);
  settings.setValue("Header", state.header);
  settings.setValue("Splitter", state.splitter);
  settings.setValue("Sorted", state.sorted);
  settings.setValue("SortColumn", state.sortColumn);
  settings.setValue("Descending", state.descending);
  settings.setValue("Thumbnails", state.thumbnails);
}

QStringList ReadRecentPacks() {
  QStringList paths = ProgramSettings().value(kRecentKey).toStringList();
  paths.removeAll(QString());
  while (paths.size() > kMaxRecentPacks) paths.removeLast();
  return paths;
}

void WriteRecentPacks(const QStringList& paths) { ProgramSettings().setValue(kRecentKey, paths); }

QStringList WithRecentPack(QStringList paths, const QString& path) {
  paths.removeAll(path);
  paths.prepend(path);
  while (paths.size() > kMaxRecentPacks) paths.removeLast();
  return paths;
}

QString ReadLastFolder(std::string_view kind) {
  return ProgramSettings().value(kFoldersGroup + ToQString(kind)).toString();
}

void WriteLastFolder(std::string_view kind, const QString& folder) {
  ProgramSettings().setValue(kFoldersGroup + ToQString(kind), folder);
}

QString ReadLanguage() { return ProgramSettings().value(QStringLiteral("Interface/Language")).toString(); }

void WriteLanguage(const QString& language) {
  ProgramSettings().setValue(QStringLiteral("Interface/Language"), language);
}

QString ReadEditorProgram() { return ProgramSettings().value(QStringLiteral("Editor/Program")).toString(); }

void WriteEditorProgram(const QString& program) {
  ProgramSettings().setValue(QStringLiteral("Editor/Program"), program);
}

// Kept by the names the command line takes ("reference", "best", ...).
std::optional<Compression> ReadSaveCompression() {
  const QString name = ProgramSettings().value(QStringLiteral("Save/Compression")).toString();
  return CompressionFromName(name.toStdString());
}

void WriteSaveCompression(Compression compression) {
  ProgramSettings().setValue(QStringLiteral("Save/Compression"), ToQString(CompressionName(compression)));
}

}  // namespace quillet::app
