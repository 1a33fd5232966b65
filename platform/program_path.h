// The running program's own file, from which the game finds its folder
// (program_path_posix.cpp, program_path_windows.cpp).
#pragma once

#include <filesystem>

namespace platform {

// Empty when the system cannot say.
std::filesystem::path ProgramPath(const char* argv0);

}  // namespace platform
