#include "platform/file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/os_files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

std::filesystem::path FileStore::PathOf(Stored what) const {
  const std::filesystem::path& folder = what == Stored::Settings ? folders_.config : folders_.data;
  if (folder.empty()) return {};
  return folder / (what == Stored::Settings ? "settings.txt" : "seen-lines.txt");
}

std::optional<std::string> FileStore::Read(Stored what) {
  const std::filesystem::path path = PathOf(what);
  if (path.empty()) return std::nullopt;
  auto bytes = files_.Read(path.string().c_str(), kMaxBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

void FileStore::Refuse(Stored what, std::string_view why) {
  const std::filesystem::path path = PathOf(what);
  if (!path.empty()) files_.Reject(path.string().c_str(), why);
}

bool FileStore::Write(Stored what, std::string_view text) {
  const std::filesystem::path path = PathOf(what);
  if (path.empty()) return false;
  std::filesystem::path temporary = path;
  temporary += ".new";
  std::string cause;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const int fd = error ? -1 : os::CreateToWrite(temporary);
  if (error) {
    cause = error.message();
  } else if (fd < 0) {
    cause = std::strerror(errno);
  } else {
    const bool written = os::WriteAll(fd, text) && os::FlushToDisk(fd);
    if (!written) cause = std::strerror(errno);
    if (!os::CloseFile(fd) && cause.empty()) cause = std::strerror(errno);
    if (cause.empty() && !os::RenameOver(temporary, path)) cause = std::strerror(errno);
    if (!cause.empty()) os::RemoveFile(temporary);
  }
  if (cause.empty()) {
#ifdef __EMSCRIPTEN__
    // The browser's files are in memory: its storage keeps them
    // (platform/web/store.js).
    EM_ASM({ Module['shionagiPersist'](); });
#endif
    return true;
  }
  // Said once: the game goes on, and only forgets.
  if (writeFailureSaid_.insert(what).second)
    std::fprintf(stderr, "shionagi: %s: not saved, %s\n", path.string().c_str(), cause.c_str());
  return false;
}

}  // namespace platform
