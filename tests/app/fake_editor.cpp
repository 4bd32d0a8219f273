// A stand-in for an image editor in the tests of Edit in External Editor. It
// "saves" the file it was opened with as many editors do: a new file written
// beside it and renamed over it. What it saves is a copy of the file named
// by QUILLET_FAKE_EDITOR_PICTURE. QUILLET_FAKE_EDITOR_MODE makes it do
// otherwise: "fail" ends with exit code 3, "delete" deletes the file, "idle"
// ends at once without a save.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const char* picture = std::getenv("QUILLET_FAKE_EDITOR_PICTURE");
  const char* mode = std::getenv("QUILLET_FAKE_EDITOR_MODE");
  const std::string_view what = mode == nullptr ? "" : mode;
  if (argc != 2 || picture == nullptr) return 2;
  if (what == "idle") return 0;
  // As a person would: a moment after the program opened.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const fs::path target(argv[1]);
  std::error_code failed;
  if (what == "fail") return 3;
  if (what == "delete") return fs::remove(target, failed) ? 0 : 1;
  fs::path saving = target;
  saving += ".saving";
  fs::copy_file(picture, saving, fs::copy_options::overwrite_existing, failed);
  if (failed) return 1;
  fs::rename(saving, target, failed);
  return failed ? 1 : 0;
}
