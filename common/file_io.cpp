#include "common/file_io.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <system_error>

#include "common/platform/files.h"

namespace quillet {
namespace {

// A name beside the target that no other writer picks at the same time.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  std::filesystem::path name = target;
  name += ".quillet-" + std::to_string(stamp & 0xFFFFFF) + "-" + std::to_string(counter++) + ".tmp";
  return name;
}

}  // namespace

std::string DisplayPath(const std::filesystem::path& path) {
  const auto text = path.u8string();
  return std::string(text.begin(), text.end());
}

ByteArray ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("Cannot open " + DisplayPath(path) + ".");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw FileError("Cannot read " + DisplayPath(path) + ".");
  in.seekg(0, std::ios::beg);
  ByteArray bytes(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    throw FileError("Cannot read " + DisplayPath(path) + ".");
  }
  return bytes;
}

void WriteFileReplacing(const std::filesystem::path& target, ByteSpan bytes) {
  const auto temporary = TemporaryNameBeside(target);
  try {
    platform::WriteNewFile(temporary, bytes);
    platform::ReplaceFile(temporary, target);
  } catch (const std::system_error& error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw FileError("Cannot write " + DisplayPath(target) + ": " + error.code().message() + ".");
  }
}

}  // namespace quillet
