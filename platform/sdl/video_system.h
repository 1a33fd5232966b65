// What the system's video needs around SDL's start: which driver SDL tries,
// and what becomes of the game when its display goes away under it. On Linux
// (video_system_x11.cpp) X11 first and a lost X connection ends the game in
// one line; on Windows (video_system_windows.cpp) SDL has one driver, and a
// window's display cannot be lost the way a connection to an X server can.
#pragma once

namespace platform::sdl {

// Before SDL's video starts.
void ChooseVideoDriver();
// Once it runs, with the driver SDL took.
void WatchDisplay(const char* driver);

}  // namespace platform::sdl
