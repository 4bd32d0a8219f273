#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSettings>
#include <QString>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/dialog_service.h"
#include "app/main_window/main_window.h"
#include "app/main_window/status_panel.h"
#include "app/texts/qt_text.h"
#include "common/file_io.h"
#include "english_text.h"
#include "pack/tpk_texture.h"
#include "pack_builder.h"
#include "temp_folder.h"

namespace quillet::test_support {

// Answers the windows' dialogs from a queue and records what they asked and
// showed.
class FakeDialogs : public app::DialogService {
 public:
  struct Message {
    std::string text;
    Icon icon;
    QWidget* owner;
  };
  struct Request {
    std::string kind;  // "open", "save" or "folder"
    std::string title;
    std::string filter;
    std::string defaultExtension;
    std::string proposedName;
  };

  std::vector<Message> messages;
  std::vector<Request> requests;
  std::vector<QString> startFolders;        // where each file or folder dialog started
  std::vector<QString> questions;           // the save questions asked
  std::deque<app::SaveAnswer> saveAnswers;  // one per save question; Cancel when none is left
  std::deque<std::optional<std::filesystem::path>> answers;  // one per file or folder dialog
  // What a modal window does while it is "shown"; by default it is closed
  // without a button.
  std::function<int(QDialog&)> onModal;
  std::vector<QString> modalWindows;  // object names, in order
  int endProgramCalls = 0;

  void ShowMessage(QWidget* owner, const QString& text, Icon icon) override {
    messages.push_back({text.toStdString(), icon, owner});
  }
  app::SaveAnswer AskToSave(QWidget*, const QString& question) override {
    questions.push_back(question);
    if (saveAnswers.empty()) return app::SaveAnswer::kCancel;
    const app::SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  std::optional<QString> ChooseFileToOpen(QWidget*, const FileDialogRequest& request,
                                          const QString& folder) override {
    startFolders.push_back(folder);
    return Answer("open", request);
  }
  std::optional<QString> ChooseFileToSave(QWidget*, const FileDialogRequest& request,
                                          const QString& folder) override {
    startFolders.push_back(folder);
    return Answer("save", request);
  }
  std::optional<QString> ChooseFolder(QWidget*, const QString& prompt, const QString& folder) override {
    startFolders.push_back(folder);
    requests.push_back({"folder", prompt.toStdString(), {}, {}, {}});
    return NextAnswer();
  }
  int RunModal(QDialog& dialog) override {
    modalWindows.push_back(dialog.objectName());
    return onModal ? onModal(dialog) : 0;
  }
  void EndProgram() override { ++endProgramCalls; }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages) texts.push_back(message.text);
    return texts;
  }

 private:
  std::optional<QString> Answer(const char* kind, const FileDialogRequest& request) {
    requests.push_back({kind, app::Tr(request.title).toStdString(), app::QtFilter(request).toStdString(),
                        std::string(request.defaultExtension), request.proposedName});
    return NextAnswer();
  }
  std::optional<QString> NextAnswer() {
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    if (!answer) return std::nullopt;
    return app::PathToQString(*answer);
  }
};

// Records the textures handed to the preview.
class FakePreview : public app::PreviewPort {
 public:
  explicit FakePreview(std::vector<std::string>& shown) : shown_(shown) {}
  void Show(const CTpkTexture& texture) override { shown_.push_back(texture.TexName); }

 private:
  std::vector<std::string>& shown_;
};

// Pictures of one pixel whose colour follows the texture's pixel data, so
// that two versions of a texture are told apart. Safe on the picture
// worker's thread: it reads only the texture it is given.
class PixelColourPreview : public app::PreviewPort {
 public:
  void Show(const CTpkTexture&) override {}
  app::TexturePicture Picture(const CTpkTexture& texture, int) override {
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(ColourOf(texture));
    return {image, 1, {}};
  }
  static QColor ColourOf(const CTpkTexture& texture) {
    std::uint32_t colour = 0;
    for (const std::uint8_t byte : texture.GetData(true)) colour = colour * 31 + byte;
    return QColor::fromRgb(colour | 0xFF000000u);
  }
};

using test_support::TempFolder;

// The stored agreement values, set and read as the user's settings store
// holds them; every test starts without any.
class StoredAgreement {
 public:
  StoredAgreement() { Clear(); }
  ~StoredAgreement() { Clear(); }
  void Set(const std::optional<QString>& count, const std::optional<QString>& agree) {
    QSettings settings("Quillet", "Quillet");
    settings.beginGroup("Load");
    if (count) settings.setValue("Count", *count);
    if (agree) settings.setValue("Agree", *agree);
  }
  QString Count() const { return Read("Count"); }
  QString Agree() const { return Read("Agree"); }

 private:
  static void Clear() { QSettings("Quillet", "Quillet").clear(); }
  static QString Read(const char* key) {
    QSettings settings("Quillet", "Quillet");
    settings.beginGroup("Load");
    return settings.value(key).toString();
  }
};

// A main window with recorded dialogs and status texts.
class MainWindowTest : public ::testing::Test {
 protected:
  explicit MainWindowTest(bool withPreview = false) : window_(dialogs_, app::Edition{withPreview}) {
    QObject::connect(&window_.Status(), &app::StatusPanel::TextSet,
                     [this](const QString& text) { statuses_.push_back(text.toStdString()); });
  }

  QAction* Action(const char* name) {
    auto* action = window_.findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  void Run(const char* name) { Action(name)->trigger(); }

  QTreeView& List() { return *window_.findChild<QTreeView*>("lv"); }
  // The texts of a column, from top to bottom as the list shows them.
  std::vector<std::string> Column(int column) {
    std::vector<std::string> texts;
    const QAbstractItemModel& model = *List().model();
    for (int row = 0; row < model.rowCount(); ++row)
      texts.push_back(model.index(row, column).data().toString().toStdString());
    return texts;
  }
  // That row alone, whatever modifier keys the application takes as held.
  void SelectRow(int row) {
    List().selectionModel()->setCurrentIndex(List().model()->index(row, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    WaitForPanel();
  }
  // The panel's picture, which the picture worker makes, has arrived.
  void WaitForPanel() {
    if (window_.Worker() != nullptr) {
      EXPECT_TRUE(QTest::qWaitFor([this] { return !window_.PanelWaiting(); }));
    }
  }
  void SelectName(const std::string& name) {
    const std::vector<std::string> names = Column(1);
    const auto found = std::find(names.begin(), names.end(), name);
    ASSERT_NE(found, names.end()) << name;
    SelectRow(static_cast<int>(found - names.begin()));
  }

  std::filesystem::path WritePack(const test_support::PackLayout& layout,
                                  const std::string& name = "pack.bin") {
    const auto path = folder_ / name;
    WriteOutputFile(path, test_support::PackBytes(layout));
    return path;
  }
  // Opens through "&Open" and forgets what that showed.
  void Open(const std::filesystem::path& path) {
    dialogs_.answers.push_back(path);
    Run("mnuFileOpen");
    Forget();
  }
  void Forget() {
    dialogs_.messages.clear();
    dialogs_.requests.clear();
    dialogs_.startFolders.clear();
    statuses_.clear();
  }
  // The caption as the title bar shows it: "*" where Qt puts the modified
  // mark.
  std::string Caption() const {
    QString title = window_.windowTitle();
    title.replace(QStringLiteral("[*]"), window_.isWindowModified() ? QStringLiteral("*") : QString());
    return title.toStdString();
  }
  // The version label of the About window that "&About" shows.
  std::string AboutVersionLabel() {
    std::string version;
    dialogs_.onModal = [&](QDialog& about) {
      version = about.findChild<QLabel*>("lblInfo1")->text().toStdString();
      return 0;
    };
    Run("mnuHelpAbout");
    return version;
  }
  // Drags `path` over the window and drops it at `point` (window
  // coordinates), as the window system delivers a drop; whether the window
  // took the drag. The window must be shown.
  bool DropAt(const std::filesystem::path& path, QPoint point) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(app::PathToQString(path))});
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &drop);
    return true;
  }
  CTpkTexture& Texture(std::int32_t index) {
    return window_.CurrentSession().CurrentFile()->GetTexture(index);
  }

  TempFolder folder_;
  StoredAgreement stored_;
  FakeDialogs dialogs_;
  app::MainWindow window_;
  std::vector<std::string> statuses_;
};

}  // namespace quillet::test_support
