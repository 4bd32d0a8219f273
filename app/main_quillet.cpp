// quillet: the desktop program with the texture preview.
#include "app/startup.h"

int main(int argc, char** argv) {
  // The preview port joins here once the preview exists; until then the
  // program runs with "&Preview" disabled.
  return quillet::app::RunProgram(argc, argv, quillet::app::Edition{.withPreview = true}, nullptr);
}
