// シオナギ: the game's entry point.
#include <filesystem>
#include <system_error>

#include "app/run_game.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// The game reads img/, music/ and ShaderFiles/ relative to the working
// directory; started from elsewhere it moves to its own folder first.
void EnterRunTimeFolder(const char* argv0) {
  std::error_code ec;
  if (std::filesystem::is_directory("img", ec)) return;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  if (!ec) std::filesystem::current_path(exe.parent_path(), ec);
}

}  // namespace

int main(int argc, char** argv) {
  (void)argc;
  EnterRunTimeFolder(argv[0]);
  platform::InstallBackend(platform::CreateSdlBackend());
  const int code = app::RunGame();
  platform::InstallBackend(nullptr);
  return code;
}
