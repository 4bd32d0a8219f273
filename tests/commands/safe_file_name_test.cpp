/*
 * Runs SafeFileNamePart over a table of names and expected results, from names that pass unchanged
 * to path separators, control characters and Windows device names.
 */
#include "commands/textures/safe_file_name.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(SafeFileName, ReplacesOnlyWhatCouldEscapeOrIsForbidden) {
  // Each replaced byte gives one underscore: the four dots and spaces ending "trailing. . " become
  // four, while those inside a name stay.
  const std::pair<std::string, std::string> cases[] = {
      {"CAR_A", "CAR_A"},
      {"Road 01-b.v2", "Road 01-b.v2"},
      {"Caf\xC3\xA9", "Caf\xC3\xA9"},
      {"../../evil", ".._.._evil"},
      {"..", "__"},
      {".", "_"},
      {"a/b\\c", "a_b_c"},
      {"x<y>z:\"|?*", "x_y_z_____"},
      {std::string("tab\there\x01", 9), "tab_here_"},
      {"trailing. . ", "trailing____"},
      {"", ""},
      // Windows opens a device for these, whatever follows the first dot.
      {"CON", "_CON"},
      {"aux.tga", "_aux.tga"},
      {"Com1 .x", "_Com1 .x"},
      {"CONSOLE.x", "CONSOLE.x"},
      {"LPT0", "LPT0"},
  };
  // A failed EXPECT does not stop the loop, so every wrong row is reported.
  for (const auto& [name, expected] : cases) EXPECT_EQ(SafeFileNamePart(name), expected) << name;
}

}  // namespace
}  // namespace quillet
