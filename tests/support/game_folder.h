#pragma once

#include <filesystem>
#include <string_view>

// A game folder made for tests and fuzz seeds: three files of packs, one of
// them a bundle of two packs among other chunks, and a file of text.
namespace quillet::test_support {

// A PC pack (the plain sample pack of platform 4).
inline constexpr std::string_view kGameCars = "CARS/TEXTURES.BIN";
// Packs FRONTEND (the plain sample pack of platform 4) and GLOBAL (the
// compressed one of platform 5) among leaf and container chunks.
inline constexpr std::string_view kGameBundle = "GLOBAL/GLOBALB.BUN";
// A pack of platform 5 whose blocks end with header copies.
inline constexpr std::string_view kGameFrontEnd = "FRONTEND/FE.BIN";
// No pack.
inline constexpr std::string_view kGameReadme = "README.TXT";

// Writes the game folder's files into `folder` (made where missing).
void WriteGameFolder(const std::filesystem::path& folder);

}  // namespace quillet::test_support
