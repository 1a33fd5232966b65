#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/os_files.h"

namespace platform::os {

int OpenToRead(const char* path) {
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
    const ssize_t n = pread(fd, into + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

bool CloseFile(int fd) { return close(fd) == 0; }

int CreateToWrite(const std::filesystem::path& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool FlushToDisk(int fd) { return fsync(fd) == 0; }

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void RemoveFile(const std::filesystem::path& path) { unlink(path.c_str()); }

}  // namespace platform::os
