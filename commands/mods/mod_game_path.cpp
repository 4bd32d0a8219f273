#include "commands/mods/mod_game_path.h"

#include <system_error>

#include "commands/folder/texture_files.h"
#include "commands/texts/mod_game_messages.h"
#include "commands/textures/safe_file_name.h"
#include "common/ascii_case.h"
#include "common/file_io.h"

namespace quillet {

// A part is a name of its own where making it safe leaves it as it is: the
// rule of the file names that exports make holds the parts of a mod's paths.
std::optional<Text> GamePathRefusal(std::string_view path) {
  bool first = true;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || SafeFileNamePart(part) != part) return msg::GamePathNotInside(path);
    if (first && SameNameIgnoringCase(part, kGameModsFolder)) return msg::GamePathInJournals(path);
    first = false;
    if (end == path.size()) return std::nullopt;
    start = end + 1;
  }
}

std::filesystem::path GameFileTarget(const std::filesystem::path& game, std::string_view path) {
  if (const auto refusal = GamePathRefusal(path)) throw GameModError(*refusal);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::canonical(game, error);
  if (error) throw GameModError(msg::GameFolderMissing(DisplayPath(game)));
  const std::filesystem::path named = folder / Utf8Path(path);
  const std::filesystem::file_status status = std::filesystem::status(named, error);
  if (status.type() == std::filesystem::file_type::not_found) throw GameModError(msg::GameFileMissing(path));
  const std::filesystem::path target = std::filesystem::canonical(named, error);
  if (error) throw GameModError(msg::GameFileMissing(path));
  // Links may lead anywhere inside the folder, but not out of it, nor into
  // the journals.
  const std::filesystem::path relative = target.lexically_relative(folder);
  if (relative.empty() || *relative.begin() == ".." || relative.is_absolute()) {
    throw GameModError(msg::GamePathLeadsOut(path));
  }
  if (SameNameIgnoringCase(DisplayPath(*relative.begin()), kGameModsFolder)) {
    throw GameModError(msg::GamePathInJournals(path));
  }
  if (!std::filesystem::is_regular_file(status)) throw GameModError(msg::GameFileNotRegular(path));
  return target;
}

std::string GamePathText(const std::filesystem::path& relative) {
  std::string text;
  for (const std::filesystem::path& part : relative) {
    if (!text.empty()) text += '/';
    text += DisplayPath(part);
  }
  return text;
}

}  // namespace quillet
