/*
 * Asks the C runtime whether descriptor 2 is a terminal, under the name each platform gives
 * isatty.
 */
#include "cli/terminal.h"

#if defined(_WIN32)
#include <io.h>
#define QUILLET_ISATTY _isatty
#define QUILLET_STDERR 2
#else
#include <unistd.h>
#define QUILLET_ISATTY isatty
#define QUILLET_STDERR STDERR_FILENO
#endif

namespace quillet::cli {

bool StandardErrorIsTerminal() { return QUILLET_ISATTY(QUILLET_STDERR) != 0; }

}  // namespace quillet::cli
