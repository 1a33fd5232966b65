#include "platform/sdl/video_system.h"

namespace platform::sdl {

// SDL's only video driver on Windows is Windows' own.
void ChooseVideoDriver() {}

// Windows keeps a program's windows for as long as its session lasts, and
// ends the program itself when the session ends.
void WatchDisplay(const char*) {}

}  // namespace platform::sdl
