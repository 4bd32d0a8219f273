// An install that stops between the file replacements and waits there to be
// killed, for the test of an install killed in the middle.
// Usage: mod_install_child GAME_DIR MOD_DIR MARKER
#include <unistd.h>

#include <fstream>

#include "commands/mods/mod_install.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  quillet::GameModOptions options;
  options.goOn = [marker = std::string(argv[3])](std::int32_t replaced) {
    if (replaced == 1) {
      std::ofstream(marker) << "replaced one file\n";
      for (;;) pause();
    }
    return true;
  };
  quillet::InstallMod(argv[1], argv[2], options);
  return 1;
}
