// quillet: the desktop program with the texture preview.
#include "app/dialogs/dialog_service.h"
#include "app/startup.h"
#include "app/texts/qt_text.h"
#include "preview/preview_device.h"

int main(int argc, char** argv) {
  // The preview device is made for the main window at start-up; what the
  // preview cannot show is said in a message box owned by the main window.
  const quillet::app::PreviewFactory makePreview = [](QWidget& owner) {
    return quillet::preview::MakePreviewPort(owner, [&owner](const quillet::Text& message) {
      quillet::app::QtDialogService().ShowMessage(&owner, quillet::app::Tr(message), quillet::Icon::Warning);
    });
  };
  return quillet::app::RunProgram(argc, argv, quillet::app::Edition{.withPreview = true}, makePreview);
}
