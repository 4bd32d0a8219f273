/*
 * Loads libraries with dlopen, trying the program's own folder before the usual search, and turns
 * a failure into a null handle, for which Symbol gives null.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <array>

#include "common/platform/shared_library.h"

namespace quillet::platform {

std::string SharedLibraryFileName(const std::string& name) { return "lib" + name + ".so"; }

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

SharedLibrary SharedLibrary::Load(const std::string& fileName) {
  void* handle = nullptr;
  const auto folder = ExecutableFolder();
  // RTLD_NOW makes a library with unresolved functions fail here, not at a later call.
  if (!folder.empty()) handle = dlopen((folder / fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
  // Without a slash in the name, dlopen searches its usual places.
  if (handle == nullptr) handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
  return SharedLibrary(handle);
}

void* SharedLibrary::Symbol(const char* name) const {
  return handle_ == nullptr ? nullptr : dlsym(handle_, name);
}

}  // namespace quillet::platform
