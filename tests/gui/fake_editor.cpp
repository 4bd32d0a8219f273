// A stand-in for an image editor in the tests of Edit in External Editor. It
// "saves" the file it was opened with as many editors do: a new file written
// beside it and renamed over it. What it saves is a copy of the picture named
// by QUILLET_FAKE_EDITOR_PICTURE.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const char* picture = std::getenv("QUILLET_FAKE_EDITOR_PICTURE");
  if (argc != 2 || picture == nullptr) return 2;
  // As a person would: a moment after the program opened.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const fs::path target(argv[1]);
  fs::path saving = target;
  saving += ".saving";
  std::error_code failed;
  fs::copy_file(picture, saving, fs::copy_options::overwrite_existing, failed);
  if (failed) return 1;
  fs::rename(saving, target, failed);
  return failed ? 1 : 0;
}
