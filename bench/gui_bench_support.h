#pragma once

#include <QString>
#include <filesystem>
#include <optional>

#include "app/dialogs/dialog_service.h"

// What the window benchmarks share: a dialog service that answers nothing
// and a pack of many small textures.
namespace quillet::bench {

inline constexpr int kWindowPackTextures = 10000;

// Answers no dialog; a message or a question means the benchmark is wrong.
class NoDialogs : public app::DialogService {
 public:
  void ShowMessage(QWidget*, const QString& text, Icon) override;
  app::SaveAnswer AskToSave(QWidget*, const QString& question) override;
  std::optional<QString> ChooseFileToOpen(QWidget*, const FileDialogRequest&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> ChooseFileToSave(QWidget*, const FileDialogRequest&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> ChooseFolder(QWidget*, const QString&, const QString&) override {
    return std::nullopt;
  }
  int RunModal(QDialog&) override { return 0; }
  void EndProgram() override {}
};

// A pack of kWindowPackTextures textures (PC, NFS U2/MW, compressed, 8 x 8
// DXT1, names out of order), written once to a temporary folder.
const std::filesystem::path& WindowPack();

// Lets the windows paint and run what is due.
void PaintNow();

// A window benchmark program's main: the registered benchmarks with a
// QApplication (offscreen where no platform is named).
int RunWindowBenchmarks(int argc, char** argv);

}  // namespace quillet::bench
