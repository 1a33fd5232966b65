/*
 * Opens, describes, reads and closes files by descriptor with POSIX calls, whose errno is left for
 * the caller when one fails.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os_files.h"

namespace platform::os {

int OpenToRead(const char* path) {
  // O_CLOEXEC keeps the descriptor out of programs started later; O_NOCTTY keeps a terminal from
  // becoming the controlling one.
  return open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

std::optional<FileFacts> DescribeOpenFile(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return std::nullopt;
  FileFacts facts;
  facts.kind = S_ISREG(info.st_mode)   ? FileKind::Regular
               : S_ISDIR(info.st_mode) ? FileKind::Directory
                                       : FileKind::Other;
  facts.size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  return facts;
}

std::optional<std::size_t> ReadAt(int fd, std::uint64_t offset, unsigned char* into,
                                  std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    // pread may return less than asked, so the loop goes on until size is reached or 0 marks the
    // end.
    const ssize_t n = pread(fd, into + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

bool CloseFile(int fd) { return close(fd) == 0; }

}  // namespace platform::os
