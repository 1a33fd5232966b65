#include "platform/file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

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

// Writes all of `text` to `fd`; false on any failure (errno tells).
bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

StoreFolders PlayerStoreFolders() {
  return {XdgFolder("XDG_CONFIG_HOME", ".config"), XdgFolder("XDG_DATA_HOME", ".local/share")};
}

std::filesystem::path FileStore::PathOf(Stored what) const {
  const std::filesystem::path& folder = what == Stored::Settings ? folders_.config : folders_.data;
  if (folder.empty()) return {};
  return folder / (what == Stored::Settings ? "settings.txt" : "seen-lines.txt");
}

std::optional<std::string> FileStore::Read(Stored what) {
  const std::filesystem::path path = PathOf(what);
  if (path.empty()) return std::nullopt;
  auto bytes = files_.Read(path.c_str(), kMaxBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

void FileStore::Refuse(Stored what, std::string_view why) {
  const std::filesystem::path path = PathOf(what);
  if (!path.empty()) files_.Reject(path.c_str(), why);
}

bool FileStore::Write(Stored what, std::string_view text) {
  const std::filesystem::path path = PathOf(what);
  if (path.empty()) return false;
  std::filesystem::path temporary = path;
  temporary += ".new";
  std::string cause;
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  const int fd =
      error ? -1 : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (error) {
    cause = error.message();
  } else if (fd < 0) {
    cause = std::strerror(errno);
  } else {
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!written) cause = std::strerror(errno);
    if (::close(fd) != 0 && cause.empty()) cause = std::strerror(errno);
    if (cause.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
      cause = std::strerror(errno);
    if (!cause.empty()) ::unlink(temporary.c_str());
  }
  if (cause.empty()) {
#ifdef __EMSCRIPTEN__
    // The browser's files are in memory: its storage keeps them
    // (platform/web/store.js).
    EM_ASM({ Module['shionagiPersist'](UTF8ToString($0)); }, path.c_str());
#endif
    return true;
  }
  // Said once: the game goes on, and only forgets.
  if (writeFailureSaid_.insert(what).second)
    std::fprintf(stderr, "shionagi: %s: not saved, %s\n", path.c_str(), cause.c_str());
  return false;
}

}  // namespace platform
