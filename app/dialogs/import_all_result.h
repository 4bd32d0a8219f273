#pragma once

#include <QDialog>
#include <memory>

#include "commands/textures/image_import_options.h"

class QWidget;

namespace quillet::app {

// What Import All from Folder did: the counts in one line ("4998 imported, 0
// unchanged, 0 skipped, 2 refused.", and how many files a Cancel left), and
// a line per file in a list that scrolls and can be selected and copied,
// refusals first. The window keeps its size whatever the number of files.
// Object names: "importAllResult", its summary "importAllSummary", its list
// "importAllLines".
std::unique_ptr<QDialog> MakeImportAllResult(QWidget* owner, const ImportAllReport& report);

// The report's lines as the list shows them: the refused files first, then
// the others, each group in the order of the file names.
QStringList ImportAllResultLines(const ImportAllReport& report);

}  // namespace quillet::app
