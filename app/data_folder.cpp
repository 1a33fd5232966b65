/*
 * Tries up to three candidate folders in turn and makes the first one holding the game's data the
 * working directory. A failed directory test only moves the search on, so errors surface in
 * EnterDataFolder alone, as one line of text and -1. An empty path in DataPlaces switches its
 * candidate off.
 */
#include "app/data_folder.h"

#include <system_error>

namespace app {

namespace fs = std::filesystem;

bool IsDataFolder(const fs::path& folder) {
  std::error_code ec;
  for (const char* sub : {"img", "music", "ShaderFiles"}) {
    if (!fs::is_directory(folder / sub, ec)) return false;
  }
  return true;
}

std::optional<fs::path> FindDataFolder(const DataPlaces& places) {
  const fs::path programFolder = places.program.parent_path();
  if (!places.program.empty() && IsDataFolder(programFolder)) return programFolder;
  if (!places.program.empty() && !places.relativeData.empty()) {
    // Joined and tidied as text only: a program in /opt/g/bin with ../share/g gives
    // /opt/g/share/g.
    const fs::path installed = (programFolder / places.relativeData).lexically_normal();
    if (IsDataFolder(installed)) return installed;
  }
  if (!places.compiledIn.empty() && IsDataFolder(places.compiledIn)) return places.compiledIn;
  return std::nullopt;
}

int EnterDataFolder(const DataPlaces& places, std::ostream& err) {
  const auto folder = FindDataFolder(places);
  if (!folder) {
    err << "shionagi: game data (img/, music/, ShaderFiles/) not found next to "
        << places.program.parent_path();
    if (!places.relativeData.empty()) {
      err << ", in " << (places.program.parent_path() / places.relativeData).lexically_normal();
    }
    if (!places.compiledIn.empty()) err << " or in " << places.compiledIn;
    err << '\n';
    return -1;
  }
  std::error_code ec;
  fs::current_path(*folder, ec);
  if (ec) {
    err << "shionagi: cannot enter the game data folder " << *folder << ": " << ec.message()
        << '\n';
    return -1;
  }
  return 0;
}

}  // namespace app
