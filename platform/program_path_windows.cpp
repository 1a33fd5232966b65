#include <windows.h>

#include <string>

#include "platform/program_path.h"

namespace platform {

// The module's own path in UTF-16: argv[0] is in the ANSI code page, which
// cannot spell every folder name.
std::filesystem::path ProgramPath(const char*) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return std::filesystem::path(path);
    }
    path.resize(path.size() * 2);  // cut short: a longer path than MAX_PATH
  }
}

}  // namespace platform
