#include "app/startup.h"

#include <QApplication>
#include <QScreen>

#include "app/app_icon.h"
#include "app/dialogs/agreement_window.h"
#include "app/dialogs/dialog_service.h"
#include "app/main_window/main_window.h"
#include "app/main_window/program_settings.h"
#include "app/main_window/window_placement.h"
#include "app/texts/language.h"
#include "app/texts/qt_text.h"
#include "app/window_style.h"
#include "commands/texts/messages.h"
#include "pack/codec_glue.h"

namespace quillet::app {
namespace {

// No larger than the screen's free area (a size kept at another display
// scaling, or the first size on a small screen), and in its middle.
void FitAndCentreOnScreen(QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  const QSize border = window.frameGeometry().size() - window.size();
  window.resize(FitToScreen(QRect(QPoint(), window.size() + border), available).size() - border);
  QRect frame = window.frameGeometry();
  frame.moveCenter(available.center());
  window.move(frame.topLeft());
}

}  // namespace

bool CodecLibraryReady(DialogService& dialogs, bool (*probe)()) {
  if (probe()) return true;
  dialogs.ShowMessage(nullptr, Tr(msg::CodecMissing(CodecLibraryFileName())), Icon::Error);
  return false;
}

std::optional<std::filesystem::path> CommandLinePath(int argc, char** argv) {
  if (argc < 2) return std::nullopt;
#ifdef _WIN32
  // The arguments in the wide form, which holds every name the system can.
  (void)argv;
  const QString text = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
  if (text.isEmpty()) return std::nullopt;
  return ToPath(text);
#else
  // The bytes as they came, so that any name the file system holds opens.
  std::string text = argv[1];
  for (int i = 2; i < argc; ++i) text.append(" ").append(argv[i]);
  if (text.empty()) return std::nullopt;
  return std::filesystem::path(text);
#endif
}

bool ShowWindows(MainWindow& window, const std::optional<std::filesystem::path>& pack) {
  FitAndCentreOnScreen(window);
  window.show();
  // Only a shown window knows its frame's border, which may still push it over.
  if (const QScreen* screen = window.screen();
      screen != nullptr && !screen->availableGeometry().contains(window.frameGeometry())) {
    FitAndCentreOnScreen(window);
  }
  if (window.Agreement().Present(&window) == AgreementOutcome::kExitProgram) return false;
  if (pack) window.OpenFile(*pack);
  return true;
}

int RunProgram(int argc, char** argv, Edition edition, const PreviewFactory& makePreview) {
  QApplication application(argc, argv);
#ifdef _WIN32
  // Elsewhere the desktop's own font stands, named by its fontconfig alias.
  QApplication::setFont(DrawableFont(QApplication::font()));
#endif
  QApplication::setOrganizationName(ToQString(msg::kAppTitle));
  QApplication::setApplicationName(ToQString(msg::kAppTitle));
  // The language is the one of the start: Preferences' choice takes effect at the next.
  InstallTranslations(WindowLanguage(ReadLanguage()));
  QtDialogService dialogs;
  if (!CodecLibraryReady(dialogs, &ProbeCodecLibrary)) return 1;
  QApplication::setWindowIcon(AppIcon());  // the icon of every window of the program
  // The task bars of Linux desktops find the icon through the desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("quillet"));

  MainWindow window(dialogs, edition);  // makes the agreement window too
  if (makePreview) window.SetPreview(makePreview(window));
  // QApplication has taken its own options out of argc and argv.
  if (!ShowWindows(window, CommandLinePath(argc, argv))) return 0;
  return QApplication::exec();
}

}  // namespace quillet::app
