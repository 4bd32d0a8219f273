#include "app/texts/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace quillet::app {
namespace {

// Where the programs' .qm files are: beside the program (the Windows zip,
// the Linux archive), beside its folder (the build tree's bin/), then where
// the package installs them.
QStringList TranslationFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program + QStringLiteral("/translations"), program + QStringLiteral("/../translations"),
          QStringLiteral(QUILLET_TRANSLATIONS_DIR)};
}

// A translator that lives as long as the program, loaded from the first of
// `folders` that holds `file`.
bool Install(const QString& file, const QStringList& folders) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  for (const QString& folder : folders) {
    if (translator->load(file, folder)) {
      QCoreApplication::installTranslator(translator);
      return true;
    }
  }
  delete translator;
  return false;
}

}  // namespace

QString WindowLanguage(const QString& chosen) {
  if (!chosen.isEmpty()) return chosen;
  // "ru-RU", "pt-BR", "en-GB": Portuguese of any country reads Brazil's.
  for (const QString& system : QLocale::system().uiLanguages()) {
    if (system.startsWith(QStringLiteral("ru"))) return QStringLiteral("ru");
    if (system.startsWith(QStringLiteral("pt"))) return QStringLiteral("pt_BR");
    if (system.startsWith(QStringLiteral("en"))) break;
  }
  return QStringLiteral("en");
}

bool InstallTranslations(const QString& language) {
  if (language == QStringLiteral("en")) return true;
  QLocale::setDefault(QLocale(language));
  const QStringList folders = TranslationFolders();
  // Qt's own: carried beside ours, or the system's Qt's.
  Install(QStringLiteral("qtbase_") + language,
          folders + QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
  return Install(QStringLiteral("quillet_") + language, folders);
}

}  // namespace quillet::app
