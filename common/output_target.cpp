#include "common/output_target.h"

#include <system_error>

#include "common/file_io.h"
#include "common/platform/files.h"

namespace quillet {
namespace {

// As many links as a POSIX system follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

bool IsStream(std::filesystem::file_type type) {
  using std::filesystem::file_type;
  return type == file_type::fifo || type == file_type::character || type == file_type::block ||
         type == file_type::socket;
}

// The folder that holds `path`; the current one for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

OutputTarget ResolveOutputTarget(const std::filesystem::path& requested) {
  std::filesystem::path path = requested;
  for (int links = 0; links <= kMaxLinks; ++links) {
    if (platform::IsReservedDeviceName(path)) return {OutputTarget::Kind::kDevice, path};
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (std::filesystem::is_symlink(status)) {
      // A link that ends at a FIFO or a device is written through as the
      // system follows it: the links of /proc (such as /dev/stdout's) name no
      // path. (Asked only of a link: a path that is none costs no second look.)
      if (links == 0 && IsStream(std::filesystem::status(requested, error).type()))
        return {OutputTarget::Kind::kDevice, requested};
      std::filesystem::path next = std::filesystem::read_symlink(path, error);
      if (error) throw FileError(FileFailure::kWrite, requested, FileCause::kSystem, error.message());
      path = next.is_absolute() ? next : FolderOf(path) / next;
      continue;
    }
    if (IsStream(status.type())) return {OutputTarget::Kind::kDevice, path};
    if (status.type() == std::filesystem::file_type::not_found) {
      const std::filesystem::path folder = FolderOf(path);
      if (!std::filesystem::is_directory(folder, error)) {
        throw FileError(FileFailure::kWrite, requested, FileCause::kFolderMissing, DisplayPath(folder));
      }
    }
    return {OutputTarget::Kind::kFile, path};
  }
  throw FileError(FileFailure::kWrite, requested, FileCause::kLinkLoop);
}

}  // namespace quillet
