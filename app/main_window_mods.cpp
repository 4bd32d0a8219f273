// Mods in the desktop program: File > Apply Mod... and Texture > Make Mod
// from Changes....
#include <QFileInfo>

#include "app/main_window.h"
#include "app/mod_dialogs.h"
#include "app/mod_texts.h"
#include "app/qt_text.h"
#include "app/status_panel.h"
#include "commands/dialogs.h"
#include "commands/failure_text.h"
#include "commands/folder_messages.h"
#include "commands/messages.h"
#include "commands/mod_plan.h"
#include "commands/texture_lookup.h"
#include "common/file_io.h"

namespace quillet::app {
// Nothing changes before the dialog is accepted. A folder that cannot be read as a mod ends the
// command with a message.
void MainWindow::ApplyModCommand() {
  if (session_.CurrentFile() == nullptr) return;
  const auto folder = dialogs_.ChooseFolder(this, text::kChooseModFolder, {});
  if (!folder) return;
  Mod mod;
  try {
    mod = ReadModFolder(ToPath(*folder));
  } catch (const std::exception& error) {
    reporter_.ShowMessage(FailureText(error), Icon::Error);
    return;
  }
  // The dialog shows this plan and RunModPlan later runs the same one, so the user gets the steps
  // that were listed. Only the force choice is added after the dialog.
  const ModPlan plan = PlanApply(session_, mod);
  ApplyModDialog dialog(this, mod, plan);
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return;
  AfterCommand(session_.RunModPlan(plan, dialog.Force()));
}

void MainWindow::MakeModCommand() {
  if (session_.CurrentFile() == nullptr) return;
  const QString opened = ToQString(DisplayPath(session_.CurrentFile()->OriginalFilename));
  const auto choose = [this](bool original) -> std::optional<QString> {
    if (original) {
      const auto path = choices_.FileToOpen(dialogs::OpenPack());
      return path ? std::optional<QString>(ToQString(DisplayPath(*path))) : std::nullopt;
    }
    return dialogs_.ChooseFolder(this, text::kChooseNewModFolder, {});
  };
  MakeModDialog dialog(this, opened, QFileInfo(opened).completeBaseName(), choose);
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return;

  // The original's pack that stands for the chosen one: of its identifier,
  // else of its index.
  const std::string identifier = session_.CurrentFile()->FileInfo.Identifier;
  const std::int32_t chosen = session_.ChosenPack();
  const PackChooser counterpart = [&](const std::vector<PackEntry>& packs) -> std::optional<std::int32_t> {
    for (const PackEntry& pack : packs) {
      if (SameNameIgnoringCase(pack.identifier, identifier)) return pack.index;
    }
    return chosen < static_cast<std::int32_t>(packs.size()) ? chosen : 0;
  };
  Session original(reporter_);
  if (!original.OpenFile(ToPath(dialog.Original()), counterpart).Done()) return;
  ModInfo info = dialog.Info();
  if (session_.InBundle()) info.pack = identifier;
  try {
    const MadeMod made = MakeMod(original, session_, info);
    WriteModFolder(made.mod, ToPath(dialog.Folder()));
    // What a mod cannot carry is said; what was done stays in the status bar.
    std::string notes;
    for (const std::string& note : made.notes) notes += (notes.empty() ? "" : "\n") + note;
    if (!notes.empty()) reporter_.ShowMessage(notes, Icon::Warning);
    status_->SetText(ToQString(
        msg::ModWritten(static_cast<std::int64_t>(made.mod.changes.size()), dialog.Folder().toStdString())));
  } catch (const std::exception& error) {
    reporter_.ShowMessage(FailureText(error), Icon::Error);
  }
}

}  // namespace quillet::app
