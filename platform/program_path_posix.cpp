/*
 * Prefers the kernel's link to the running file and falls back on argv[0], resolved against the
 * current directory.
 */
#include <system_error>

#include "platform/program_path.h"

namespace platform {

namespace fs = std::filesystem;

// /proc/self/exe, else argv[0] made absolute.
fs::path ProgramPath(const char* argv0) {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe;
  if (argv0 == nullptr || *argv0 == '\0') return {};
  exe = fs::absolute(argv0, ec);
  return ec ? fs::path{} : exe.lexically_normal();
}

}  // namespace platform
