/*
 * Joins version numbers with dots, the revision always as three digits.
 */
#include "app/version_text.h"

namespace quillet::app {

std::string VersionText(int major, int minor, int revision, bool withPreview) {
  // Three zeros in front leave substr enough to cut: 7 becomes 0007, then 007.
  const std::string padded = "000" + std::to_string(revision);
  std::string text =
      std::to_string(major) + "." + std::to_string(minor) + "." + padded.substr(padded.size() - 3);
  if (withPreview) text += ".DX";
  return text;
}

std::string ProgramVersionText(bool withPreview) {
  return VersionText(QUILLET_VERSION_MAJOR, QUILLET_VERSION_MINOR, QUILLET_VERSION_PATCH, withPreview);
}

}  // namespace quillet::app
