// quillet_lite: the desktop program without the preview.
#include "app/startup.h"

int main(int argc, char** argv) {
  return quillet::app::RunProgram(argc, argv, quillet::app::Edition{.withPreview = false}, nullptr);
}
