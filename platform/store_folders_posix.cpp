// Where the kept files live on Linux (and in the browser's file system): the
// XDG base directories.
#include <cstdlib>

#include "platform/file_store.h"

namespace platform {
namespace {

// $NAME when it holds an absolute path (the XDG rule: a relative one is
// ignored), else $HOME/fallback.
std::filesystem::path XdgFolder(const char* name, const char* fallback) {
  if (const char* value = std::getenv(name); value != nullptr && value[0] == '/')
    return std::filesystem::path(value) / "shionagi";
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / fallback / "shionagi";
  return {};
}

}  // namespace

StoreFolders PlayerStoreFolders() {
  return {XdgFolder("XDG_CONFIG_HOME", ".config"), XdgFolder("XDG_DATA_HOME", ".local/share")};
}

}  // namespace platform
