#pragma once

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/dialogs/command_dialog.h"
#include "pack/tpk_file.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace quillet::app {

// The textures of another pack, with their thumbnails where the program
// draws them, to pick those to copy into the open pack. OK copies them
// (CommandDialog).
class CopyTexturesDialog : public CommandDialog {
  Q_OBJECT

 public:
  // `thumbnail` draws texture i of `from`; null in the program without the
  // preview.
  using Thumbnail = std::function<QImage(std::int32_t index)>;
  CopyTexturesDialog(QWidget* owner, const CTpkFile& from, const Thumbnail& thumbnail);

  std::vector<std::int32_t> Chosen() const;
  bool Replace() const;
  QListWidget& List() { return *list_; }
  QCheckBox& ReplaceBox() { return *replace_; }

 private:
  QListWidget* list_;
  QCheckBox* replace_;
  QPushButton* ok_;
};

}  // namespace quillet::app
