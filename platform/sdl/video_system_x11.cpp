#include <SDL.h>

#include <string>

#include "platform/sdl/display_loss.h"
#include "platform/sdl/video_system.h"

namespace platform::sdl {

void ChooseVideoDriver() {
  // Without a Wayland session, probing for one only makes libwayland print
  // an error of its own; the failure is reported by the caller, in one line.
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

void WatchDisplay(const char* driver) {
  if (driver != nullptr && std::string(driver) == "x11") EndGameWhenDisplayIsLost();
}

}  // namespace platform::sdl
