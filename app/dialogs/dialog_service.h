#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "commands/session/reporter.h"
#include "commands/texts/dialogs.h"

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace quillet::app {

// The answers to "Save changes to NAME?".
enum class SaveAnswer { kSave, kDiscard, kCancel };

// The answers to the question of a picture of another size than its texture.
enum class SizeAnswer {
  kScale,    // Yes: scale it to the texture's size
  kNewSize,  // the texture takes the picture's size
  kNone,     // No: neither
};

// Everything through which the windows ask the user or end the program:
// message boxes, file and folder dialogs, modal windows. The programs use
// QtDialogService; the GUI tests put their own in its place.
class DialogService {
 public:
  virtual ~DialogService() = default;

  // A message box titled "Quillet" with an OK button, owned by `owner`.
  virtual void ShowMessage(QWidget* owner, const QString& text, Icon icon) = 0;

  // A question with the buttons Save, Discard and Cancel; closing it is Cancel.
  virtual SaveAnswer AskToSave(QWidget* owner, const QString& question) = 0;

  // The file dialogs start in `folder` (empty: where the platform starts).
  // A file that exists; nullopt when cancelled.
  virtual std::optional<QString> ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request,
                                                  const QString& folder) = 0;
  // A file to write; an existing one only after the user agreed to replace it.
  virtual std::optional<QString> ChooseFileToSave(QWidget* owner, const FileDialogRequest& request,
                                                  const QString& folder) = 0;
  // A folder; nullopt when cancelled.
  virtual std::optional<QString> ChooseFolder(QWidget* owner, const QString& prompt,
                                              const QString& folder) = 0;

  // Shows `dialog` modally; returns its result code once it has closed.
  virtual int RunModal(QDialog& dialog) = 0;

  // A question titled "Quillet" with Yes and No (object name "question"),
  // shown through RunModal; true for Yes.
  virtual bool AskYesNo(QWidget* owner, const QString& question);
  // The question of a picture of another size: as AskYesNo, with a third
  // button (object name "cmdNewSize") captioned `newSizeCaption` where that
  // is not empty.
  virtual SizeAnswer AskAboutSize(QWidget* owner, const QString& question, const QString& newSizeCaption);

  // Ends the program at once: nothing is saved or asked.
  virtual void EndProgram() = 0;
};

// The dialogs of the platform, through Qt.
class QtDialogService : public DialogService {
 public:
  void ShowMessage(QWidget* owner, const QString& text, Icon icon) override;
  SaveAnswer AskToSave(QWidget* owner, const QString& question) override;
  std::optional<QString> ChooseFileToOpen(QWidget* owner, const FileDialogRequest& request,
                                          const QString& folder) override;
  std::optional<QString> ChooseFileToSave(QWidget* owner, const FileDialogRequest& request,
                                          const QString& folder) override;
  std::optional<QString> ChooseFolder(QWidget* owner, const QString& prompt, const QString& folder) override;
  int RunModal(QDialog& dialog) override;
  void EndProgram() override;
};

// The file dialogs as QtDialogService shows them, built apart so that their
// settings can be checked without showing them.
enum class FileDialogKind { kOpen, kSave };
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* owner, const FileDialogRequest& request,
                                            FileDialogKind kind, const QString& folder = {});
std::unique_ptr<QFileDialog> MakeFolderDialog(QWidget* owner, const QString& prompt,
                                              const QString& folder = {});
// The save question as QtDialogService shows it.
std::unique_ptr<QMessageBox> MakeSaveQuestion(QWidget* owner, const QString& question);

// "NFSU/U2/MW Texture Data Files (*.bin)": a filter in Qt's form.
QString QtFilter(const FileDialogRequest& request);

}  // namespace quillet::app
