// Windows' way of replacing a kept file whole: a temporary file of this
// write's own beside it, flushed, then moved over the old one in one step
// (MoveFileExW; a plain rename refuses to replace a file there).
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/replace_file.h"
#include "platform/wide_text.h"

// windows.h names its own ReplaceFileW so; this file defines the game's.
#undef ReplaceFile

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(text.size(), 1u << 30));
    const int n = _write(fd, text.data(), chunk);
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A name no other write uses: the process, a count within it, and a new
// file made only if none has that name (two games, or two saves, never write
// into each other's temporary file).
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  static std::atomic<unsigned> count{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = path;
    temporary += L".new-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                 std::to_wstring(count.fetch_add(1));
    const int fd =
        _wopen(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
               _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::string LastError() {
  wchar_t* text = nullptr;
  const DWORD code = GetLastError();
  FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string said = "error " + std::to_string(code);
  if (text != nullptr) {
    std::wstring wide(text);
    LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.'))
      wide.pop_back();
    said = windows::Utf8(wide);
  }
  return said;
}

}  // namespace

std::string ReplaceFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::path temporary;
  const int fd = CreateTemporary(path, temporary);
  if (fd < 0) return std::strerror(errno);
  std::string cause;
  if (!WriteAll(fd, text) || _commit(fd) != 0) cause = std::strerror(errno);
  if (_close(fd) != 0 && cause.empty()) cause = std::strerror(errno);
  if (cause.empty() && !MoveFileExW(temporary.c_str(), path.c_str(),
                                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    cause = LastError();
  if (!cause.empty()) _wunlink(temporary.c_str());
  return cause;
}

}  // namespace platform
