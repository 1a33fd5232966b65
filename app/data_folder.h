#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace app {

// Where the game looks for its run-time folders img/, music/ and ShaderFiles/,
// in this order: next to the program (the build folder), at the install
// location relative to the program (a staged or moved install), and at the
// folder chosen when the game was built.
struct DataPlaces {
  std::filesystem::path program;       // the running program's own file
  std::filesystem::path relativeData;  // from the program's folder; empty: none
  std::filesystem::path compiledIn;    // empty: none
};

// True when the folder holds img/, music/ and ShaderFiles/.
bool IsDataFolder(const std::filesystem::path& folder);

std::optional<std::filesystem::path> FindDataFolder(const DataPlaces& places);

// Makes the data folder the working directory, since the game opens its files
// by relative names. Without one, says so in one line on err and returns -1.
int EnterDataFolder(const DataPlaces& places, std::ostream& err);

}  // namespace app
