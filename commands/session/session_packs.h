#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "commands/session/session.h"
#include "pack/bundle_file.h"

namespace quillet {

// What the session knows of one pack of a file: the members of Session that
// describe the chosen pack, kept aside while another pack is chosen.
struct Session::PackState {
  std::shared_ptr<CTpkFile> file;
  std::vector<Serial> serials;
  std::vector<Serial> savedSerials;
  std::set<Serial> savedSet;
  CTpkFileInfo savedInfo;
  std::map<Serial, CTpkTexture> before;
  std::set<Serial> changed;

  // Whether a save writes the pack differently from the file.
  bool Changed() const { return serials != savedSerials || file->FileInfo != savedInfo || !changed.empty(); }
};

// A file that holds its packs otherwise than as one pack alone. Only the
// chosen pack is in the session's members; a pack left with changes, or with
// steps in the undo history, is kept here until the file is saved or closed.
// The others stay bytes of the file, loaded again when chosen.
struct Session::FilePacks {
  std::shared_ptr<const BundleFile> file;
  std::int32_t chosen = 0;
  std::map<std::int32_t, PackState> kept;
  // Packs the next save writes anew though nothing changed them.
  std::set<std::int32_t> rewrite;
};

}  // namespace quillet
