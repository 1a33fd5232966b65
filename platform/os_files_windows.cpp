// Windows' side of the file gate: paths go to the C runtime's wide calls as
// UTF-16 (the ANSI ones would lose a Japanese folder name), always in binary
// mode (text mode would turn the bytes of a picture or a sound).
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

#include "platform/os_files.h"
#include "platform/wide_text.h"

namespace platform::os {

int OpenToRead(const char* path) {
  // Opening a file on Windows never waits for a writer: there is nothing
  // like a FIFO that a path could name.
  const std::wstring wide = windows::Utf16(path);
  const int fd = _wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0 && errno == EACCES) {
    // A folder refuses to open as a file; say which it is.
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      errno = EISDIR;
  }
  return fd;
}

std::optional<FileFacts> DescribeOpenFile(int fd) {
  struct _stat64 info {};
  if (_fstat64(fd, &info) != 0) return std::nullopt;
  FileFacts facts;
  const int type = info.st_mode & _S_IFMT;
  facts.kind = type == _S_IFREG   ? FileKind::Regular
               : type == _S_IFDIR ? FileKind::Directory
                                  : FileKind::Other;
  facts.size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  return facts;
}

std::optional<std::size_t> ReadAt(int fd, std::uint64_t offset, unsigned char* into,
                                  std::size_t size) {
  // ReadFile at an offset of its own leaves no shared file position behind,
  // so a tune's reader thread and the game's never disturb each other.
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return std::nullopt;
  }
  std::size_t got = 0;
  while (got < size) {
    OVERLAPPED at{};
    const std::uint64_t from = offset + got;
    at.Offset = static_cast<DWORD>(from & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(from >> 32);
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(size - got, 1u << 30));
    DWORD n = 0;
    if (!ReadFile(handle, into + got, want, &n, &at)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      errno = EIO;
      return std::nullopt;
    }
    if (n == 0) break;
    got += n;
  }
  return got;
}

bool CloseFile(int fd) { return _close(fd) == 0; }

}  // namespace platform::os
