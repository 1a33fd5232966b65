// The game numbers keys by PC scan code (E = 18, S = 31, C = 46); SDL numbers
// them by USB usage. This table bridges the two for every key SDL reports.
#pragma once

#include <SDL_scancode.h>

namespace platform::sdl {

// The game's key code for an SDL scan code, or 0 when the key has none.
int GameKeyCode(SDL_Scancode scancode);

}  // namespace platform::sdl
