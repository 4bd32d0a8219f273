// language-pictures: pictures of the desktop program in a language, for
// tools/language-screenshots: the main window with the demo pack open, the
// summary of Import All from Folder, the main window comparing the pack
// with an older copy, and File > New Pack Like... with the demo pack as its
// template: its questions answered, then the window holding the new pack. The file and folder dialogs are answered by the
// program itself; everything else is the real window.
//
//   language-pictures LANGUAGE DEMO.bin PICTURES_FOLDER BEFORE.bin OUT_FOLDER
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeView>
#include <cstdio>
#include <deque>
#include <functional>

#include "app/dialogs/dialog_service.h"
#include "app/main_window/main_window.h"
#include "app/texts/language.h"
#include "app/texts/qt_text.h"
#include "preview/preview_device.h"

namespace quillet::app {
namespace {

// The dialogs answered from a queue of paths; a modal window is handed to
// `onModal`; messages are printed.
class AnsweredDialogs : public DialogService {
 public:
  std::deque<QString> answers;
  std::function<int(QDialog&)> onModal;

  void ShowMessage(QWidget*, const QString& text, Icon) override {
    std::fprintf(stderr, "language-pictures: %s\n", text.toUtf8().constData());
  }
  SaveAnswer AskToSave(QWidget*, const QString&) override { return SaveAnswer::kDiscard; }
  std::optional<QString> ChooseFileToOpen(QWidget*, const FileDialogRequest&, const QString&) override {
    return Next();
  }
  std::optional<QString> ChooseFileToSave(QWidget*, const FileDialogRequest&, const QString&) override {
    return Next();
  }
  std::optional<QString> ChooseFolder(QWidget*, const QString&, const QString&) override { return Next(); }
  int RunModal(QDialog& dialog) override { return onModal ? onModal(dialog) : 0; }
  void EndProgram() override {}

 private:
  std::optional<QString> Next() {
    if (answers.empty()) return std::nullopt;
    QString answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// Lets the window paint, and its picture worker finish the panel.
void Settle(MainWindow& window) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 800 || (window.PanelWaiting() && timer.elapsed() < 10000)) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
}

bool Save(QWidget& widget, const QString& file) {
  if (widget.grab().save(file)) {
    std::printf("%s\n", file.toUtf8().constData());
    return true;
  }
  std::fprintf(stderr, "language-pictures: cannot write %s\n", file.toUtf8().constData());
  return false;
}

void Select(MainWindow& window, const QString& name) {
  auto* list = window.findChild<QTreeView*>("lv");
  const QModelIndexList found =
      list->model()->match(list->model()->index(0, 1), Qt::DisplayRole, name, 1, Qt::MatchExactly);
  if (found.isEmpty()) return;
  list->selectionModel()->setCurrentIndex(found.front(),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int Run(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr,
                 "usage: language-pictures LANGUAGE DEMO.bin PICTURES_FOLDER BEFORE.bin OUT_FOLDER\n");
    return 2;
  }
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Quillet"));
  QApplication::setApplicationName(QStringLiteral("Quillet"));
  const QString language = QString::fromUtf8(argv[1]);
  if (!InstallTranslations(language)) {
    std::fprintf(stderr, "language-pictures: no translation into %s\n", argv[1]);
    return 1;
  }
  const QString out = QString::fromUtf8(argv[5]) + QStringLiteral("/");
  AnsweredDialogs dialogs;
  MainWindow window(dialogs, Edition{.withPreview = true});
  window.SetPreview(preview::MakePreviewPort(window, [](const Text&) {}));
  // Larger than its first size, so that every row shows.
  window.resize(1000, 640);
  window.show();
  dialogs.answers.push_back(QString::fromUtf8(argv[2]));
  window.findChild<QAction*>("mnuFileOpen")->trigger();
  Select(window, QStringLiteral("QUILLET_LOGO"));
  Settle(window);
  bool saved = Save(window, out + QStringLiteral("main-%1.png").arg(language));

  // Import All from Folder, its summary as it opens.
  dialogs.answers.push_back(QString::fromUtf8(argv[3]));
  dialogs.onModal = [&](QDialog& dialog) {
    dialog.show();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
    saved = Save(dialog, out + QStringLiteral("import-all-%1.png").arg(language)) && saved;
    return 0;
  };
  window.findChild<QAction*>("mnuTexImportAll")->trigger();
  dialogs.onModal = nullptr;

  // Compare with the older copy, P8_RINGS (changed) in the panel.
  dialogs.answers.push_back(QString::fromUtf8(argv[4]));
  window.findChild<QAction*>("mnuFileCompare")->trigger();
  Select(window, QStringLiteral("P8_RINGS"));
  Settle(window);
  saved = Save(window, out + QStringLiteral("compare-%1.png").arg(language)) && saved;

  // A new pack like the demo pack, its identifier and hash given.
  dialogs.answers.push_back(QString::fromUtf8(argv[2]));
  dialogs.onModal = [&](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("edtIdentifier")->setText(QStringLiteral("MY_DECALS"));
    dialog.findChild<QLineEdit*>("edtPackHash")->setText(QStringLiteral("0x13572468"));
    dialog.show();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 50);
    saved = Save(dialog, out + QStringLiteral("new-pack-%1.png").arg(language)) && saved;
    return static_cast<int>(QDialog::Accepted);
  };
  window.findChild<QAction*>("mnuFileNewPackLike")->trigger();
  dialogs.onModal = nullptr;
  Settle(window);
  saved = Save(window, out + QStringLiteral("new-pack-empty-%1.png").arg(language)) && saved;
  return saved ? 0 : 1;
}

}  // namespace
}  // namespace quillet::app

int main(int argc, char** argv) { return quillet::app::Run(argc, argv); }
