// Mods in the desktop program: File > Apply Mod..., Texture > Make Mod
// from Changes... and Tools > Game Folder Mods....
#include <QDir>
#include <QFileInfo>

#include "app/dialogs/mod_dialogs.h"
#include "app/main_window/gui_reporter.h"
#include "app/main_window/main_window.h"
#include "app/main_window/program_settings.h"
#include "app/main_window/status_panel.h"
#include "app/texts/mod_texts.h"
#include "app/texts/qt_text.h"
#include "commands/mods/mod_plan.h"
#include "commands/packs/pack_lookup.h"
#include "commands/texts/dialogs.h"
#include "commands/texts/failure_text.h"
#include "commands/texts/folder_messages.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"

namespace quillet::app {
void MainWindow::ApplyModCommand() {
  if (session_.CurrentFile() == nullptr) return;
  const auto folder = dialogs_.ChooseFolder(this, Tr(text::kChooseModFolder), {});
  if (!folder) return;
  Mod mod;
  try {
    mod = ReadModFolder(ToPath(*folder));
  } catch (const std::exception& error) {
    reporter_.ShowMessage(FailureText(error), Icon::Error);
    return;
  }
  Text refusal;
  const ModFile* file = ModFileFor(session_, mod, refusal);
  if (file == nullptr) {
    reporter_.ShowMessage(refusal, Icon::Warning);
    return;
  }
  const ModPlan plan = PlanApply(session_, mod, *file);
  ApplyModDialog dialog(this, mod, plan);
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return;
  AfterCommand(session_.RunModPlan(plan, dialog.Force()));
}

void MainWindow::MakeModCommand() {
  if (session_.CurrentFile() == nullptr) return;
  // Paths as the system writes them.
  const auto shown = [](const std::filesystem::path& path) {
    return QDir::toNativeSeparators(PathToQString(path));
  };
  const QString opened = shown(session_.CurrentFile()->OriginalFilename);
  const auto choose = [this, shown](bool original) -> std::optional<QString> {
    if (original) {
      const auto path = choices_.FileToOpen(dialogs::OpenPack());
      return path ? std::optional<QString>(shown(*path)) : std::nullopt;
    }
    const auto folder = dialogs_.ChooseFolder(this, Tr(text::kChooseNewModFolder), {});
    return folder ? std::optional<QString>(QDir::toNativeSeparators(*folder)) : std::nullopt;
  };
  MakeModDialog dialog(this, opened, QFileInfo(opened).completeBaseName(), choose);
  // The original's pack that stands for the chosen one: of its identifier,
  // else of its index.
  const std::string identifier = session_.CurrentFile()->FileInfo.Identifier;
  const std::int32_t chosen = session_.ChosenPack();
  const PackChooser counterpart = [&](const std::vector<PackEntry>& packs) -> std::optional<std::int32_t> {
    return CounterpartIndex(packs, identifier, chosen);
  };
  MadeMod made;
  // A wrong original or folder keeps the dialog open and says why.
  const auto make = [&]() -> std::optional<QString> {
    if (!QFileInfo(dialog.Original()).isFile()) return Tr(text::kModOriginalNotFound).arg(dialog.Original());
    const GuiReporter::MessageHold hold(reporter_);
    Session original(reporter_);
    const CommandResult loaded = original.OpenFile(ToPath(dialog.Original()), counterpart);
    if (!loaded.Done()) return Tr(loaded.message);
    ModInfo info = dialog.Info();
    if (session_.InBundle()) info.pack = identifier;
    try {
      made = MakeMod(original, session_, info);
      WriteModFolder(made.mod, ToPath(dialog.Folder()));
    } catch (const std::exception& error) {
      return Tr(FailureText(error));
    }
    return std::nullopt;
  };
  dialog.SetAttempt(make);
  if (dialogs_.RunModal(dialog) != QDialog::Accepted) return;
  if (!dialog.Attempted()) {  // accepted other than by its OK
    if (const auto refused = make()) {
      dialogs_.ShowMessage(this, *refused, Icon::Warning);
      return;
    }
  }
  // What a mod cannot carry is said; what was done stays in the status bar.
  QStringList notes;
  for (const Text& note : made.notes) notes << Tr(note);
  if (!notes.isEmpty()) dialogs_.ShowMessage(this, notes.join(u'\n'), Icon::Warning);
  status_->SetText(Tr(msg::ModWritten(made.mod.ChangeCount(), dialog.Folder().toStdString())));
}

// The game folder chosen last comes back.
void MainWindow::GameModsCommand() {
  constexpr std::string_view kGameFolder = "game";
  GameModsDialog dialog(this, dialogs_, ReadLastFolder(kGameFolder));
  dialogs_.RunModal(dialog);
  if (!dialog.Game().isEmpty()) WriteLastFolder(kGameFolder, dialog.Game());
}

}  // namespace quillet::app
