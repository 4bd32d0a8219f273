#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quillet::cli {

// The program's arguments (without the program name) in UTF-8, on every
// platform; Windows hands them over in UTF-16, whatever the code page is.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Whether standard error goes to a terminal, where progress may be shown.
bool StandardErrorIsTerminal();

// Whether `path` is where standard output goes (a command writing its file
// to /dev/stdout, say): then it prints nothing there beside the file.
bool IsStandardOutput(const std::filesystem::path& path);

// While it lives, standard output and standard error carry UTF-8 text byte for
// byte (a line ends in "\n" everywhere) and a console shows that text and the
// progress line correctly. What it changed about the console is put back at
// the end, since the console outlives the program.
class ConsoleSession {
 public:
  ConsoleSession();
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace quillet::cli
