// The operating system's side of reading and replacing files, under the
// run-time file gate (run_time_files.h) and the kept files (file_store.h),
// which hold the rules. Paths are UTF-8. Each system has a file of its own:
// os_files_posix.cpp, windows/os_files.cpp. A failure leaves errno set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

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

// A new file (or an existing one emptied) for writing; -1 on failure.
int CreateToWrite(const std::filesystem::path& path);
// All of `text`, or false.
bool WriteAll(int fd, std::string_view text);
// What was written, on the disk before this returns.
bool FlushToDisk(int fd);
// `from` renamed to `to`, replacing it in one step.
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);
void RemoveFile(const std::filesystem::path& path);

}  // namespace platform::os
