// Where the kept files live on Windows: the player's roaming application
// data folder (%APPDATA%\shionagi), the settings and the lines read together.
#include <shlobj.h>
#include <windows.h>

#include "platform/file_store.h"

namespace platform {

StoreFolders PlayerStoreFolders() {
  PWSTR folder = nullptr;
  std::filesystem::path shionagi;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &folder) == S_OK)
    shionagi = std::filesystem::path(folder) / L"shionagi";
  CoTaskMemFree(folder);  // also when the call failed
  return {shionagi, shionagi};
}

}  // namespace platform
