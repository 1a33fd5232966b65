// The operating system's side of reading files, under the run-time file
// gate (run_time_files.h), which holds the rules. Paths are UTF-8. Each system has a file of its
// own: os_files_posix.cpp, os_files_windows.cpp. A failure leaves errno set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform::os {

// A file opened for reading, without blocking (a FIFO would otherwise wait
// for a writer) and in binary mode; -1 on failure, errno EISDIR where the
// system refuses to open a folder at all.
int OpenToRead(const char* path);

enum class FileKind { Regular, Directory, Other };
struct FileFacts {
  FileKind kind = FileKind::Other;
  std::uint64_t size = 0;
};
std::optional<FileFacts> DescribeOpenFile(int fd);

// Up to `size` bytes from `offset`, fewer where the file ends; nothing when
// the read fails. Safe from several threads on one descriptor.
std::optional<std::size_t> ReadAt(int fd, std::uint64_t offset, unsigned char* into,
                                  std::size_t size);

// False when the system reports a failure (of a write it had deferred).
bool CloseFile(int fd);

}  // namespace platform::os
