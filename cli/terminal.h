#pragma once

namespace quillet::cli {

// Whether standard error goes to a terminal, where progress may be shown.
bool StandardErrorIsTerminal();

}  // namespace quillet::cli
