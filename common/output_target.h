#pragma once

#include <filesystem>

namespace quillet {

// Where the bytes for a path the user named really go.
struct OutputTarget {
  enum class Kind {
    // A regular file, or a path where none exists yet: a new file is made
    // beside it and takes its place.
    kFile,
    // A FIFO, a device or a socket: written straight through.
    kDevice,
  };
  Kind kind = Kind::kFile;
  std::filesystem::path path;
};

// Follows symbolic links (a chain of them too) to the path they end at, so
// that a link stays a link and its target gets the new contents; a link
// whose target does not exist yet ends at that target. A hard-linked file is
// an ordinary file: it is replaced by a new one, and its other names keep the
// old contents.
//
// Throws FileError, naming the path the user gave, when the folder the bytes
// would go into does not exist (nothing is created) or the links go round in
// a loop.
OutputTarget ResolveOutputTarget(const std::filesystem::path& requested);

}  // namespace quillet
