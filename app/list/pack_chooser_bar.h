#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "commands/session/session.h"

class QComboBox;

namespace quillet::app {

// The line above the texture list of a file that holds several packs: which
// pack the list shows ("0: IDENTIFIER — 412 textures"), a changed pack's
// item in bold. Hidden for a file of one pack.
class PackChooserBar : public QWidget {
  Q_OBJECT

 public:
  explicit PackChooserBar(QWidget* parent = nullptr);

  // The file's packs, `chosen` the one shown; no signal is sent for it.
  void Show(const std::vector<PackEntry>& packs, std::int32_t chosen);
  QComboBox& Choices() { return *choices_; }

 signals:
  // The user chose another pack.
  void PackChosen(std::int32_t index);

 private:
  QComboBox* choices_;
  bool filling_ = false;
};

}  // namespace quillet::app
