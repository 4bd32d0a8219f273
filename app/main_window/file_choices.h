#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/dialogs/dialog_service.h"

class QWidget;

namespace quillet::app {

// The files, folders and answers that the main window asks for before it
// runs a command. File dialogs start in the folder last used for their kind
// of file, else in the open pack's folder, and remember the folder chosen.
class FileChoices {
 public:
  FileChoices(QWidget& owner, DialogService& dialogs) : owner_(owner), dialogs_(dialogs) {}

  // Where dialogs start when their kind has no folder of its own yet.
  void SetPackFolder(const std::filesystem::path& folder) { packFolder_ = folder; }

  std::optional<std::filesystem::path> FileToOpen(const FileDialogRequest& request);
  std::optional<std::filesystem::path> FileToSave(const FileDialogRequest& request);
  std::optional<std::filesystem::path> Folder(const QString& prompt);
  bool YesOrNo(const QString& question);
  SizeAnswer AboutSize(const QString& question, const QString& newSizeCaption);

 private:
  QString StartFolder(std::string_view kind) const;
  void RememberFolder(std::string_view kind, const std::optional<QString>& chosen, bool isFolder);

  QWidget& owner_;
  DialogService& dialogs_;
  std::filesystem::path packFolder_;
};

}  // namespace quillet::app
