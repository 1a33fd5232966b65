// PNG pictures decoded with libpng directly rather than through SDL_image:
// libpng writes its own complaints to stderr unless told otherwise, and the
// file gate names a broken file once, in one line of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/sdl/sdl_objects.h"

namespace platform::sdl {

// The picture as 8-bit RGBA in the SDL `format` asked for,
// SDL_PIXELFORMAT_ABGR8888 (R, G, B, A in memory) or SDL_PIXELFORMAT_ARGB8888
// (B, G, R, A), or nothing with the reason in `whyNot`. Warnings about a
// picture that still decodes are dropped.
SurfacePtr DecodePng(std::span<const unsigned char> file, std::uint32_t format,
                     std::string& whyNot);

}  // namespace platform::sdl
