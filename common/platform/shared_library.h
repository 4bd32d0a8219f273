#pragma once

#include <filesystem>
#include <string>

namespace quillet::platform {

// The platform's file name of a shared library: "libNAME.so" or "NAME.dll".
std::string SharedLibraryFileName(const std::string& name);

// The folder that holds the running program.
std::filesystem::path ExecutableFolder();

// A shared library loaded by file name, looked for in the program's own folder
// first and then by the platform's usual search. It stays loaded for the rest
// of the process: nothing unloads it.
class SharedLibrary {
 public:
  // A library that is not loaded: every symbol is null.
  SharedLibrary() = default;

  // The library of that file name; not loaded when none can be found.
  static SharedLibrary Load(const std::string& fileName);

  bool IsLoaded() const { return handle_ != nullptr; }

  // The address of an exported symbol, or null.
  void* Symbol(const char* name) const;

 private:
  explicit SharedLibrary(void* handle) : handle_(handle) {}
  void* handle_ = nullptr;
};

}  // namespace quillet::platform
