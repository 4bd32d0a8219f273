#pragma once

#include <string>

namespace quillet::app {

// "0.5.030": major, minor and the revision as its last three decimal digits
// (30 gives 030, 1234 gives 234); the edition with the preview adds ".DX".
std::string VersionText(int major, int minor, int revision, bool withPreview);

// The version text of this build, from the project's version.
std::string ProgramVersionText(bool withPreview);

}  // namespace quillet::app
