// Opens the TTF face the kit draws a font with. SDL_ttf must be initialised.
#pragma once

#include <string>

#include "platform/sdl/sdl_objects.h"

namespace platform::sdl {

// The face fontconfig picks for `face` (a Japanese one when the named face is
// missing) at `size` pixels; bold when `thickness` asks for it. Null when no
// font at all can be opened.
FontPtr OpenFace(const std::string& face, int size, int thickness);

}  // namespace platform::sdl
