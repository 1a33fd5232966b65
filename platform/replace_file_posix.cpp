#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/replace_file.h"

namespace platform {
namespace {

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

// The rename itself is kept on the disk only once the folder is flushed;
// without that the new file is still whole, or the old one is.
void FlushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string ReplaceFile(const std::filesystem::path& path, std::string_view text) {
  // A name no other write uses, made and opened in one step: two games (or
  // two saves) never write into each other's temporary file.
  std::string temporary = path.string() + ".new-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return std::strerror(errno);
  std::string cause;
  // mkstemp makes it private to the player; the kept files never were, and
  // their folder follows the player's umask.
  if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, text) || ::fsync(fd) != 0)
    cause = std::strerror(errno);
  if (::close(fd) != 0 && cause.empty()) cause = std::strerror(errno);
  if (cause.empty() && std::rename(temporary.c_str(), path.c_str()) != 0)
    cause = std::strerror(errno);
  if (!cause.empty()) {
    ::unlink(temporary.c_str());
    return cause;
  }
  FlushFolder(path.parent_path());
  return {};
}

}  // namespace platform
