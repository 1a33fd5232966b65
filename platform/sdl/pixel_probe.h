// Reads drawn pixels back, so that tests can check what the SDL backend drew
// without a screen. Not used by the game.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform::sdl {

using Rgba = std::array<std::uint8_t, 4>;

// The pixels of [x, x + w) x [y, y + h) of the back buffer (kBackBuffer) or
// of an off-screen screen, row by row from the top, in its device pixels
// (the logical ones in a 640 x 480 window). Empty when `backend` is
// not a running SDL backend or `screen` cannot be read.
std::optional<std::vector<Rgba>> ReadPixels(Backend& backend, ImageHandle screen, int x, int y,
                                            int w, int h);

// The size in device pixels of the back buffer or an off-screen screen.
struct PixelSize {
  int width = 0, height = 0;
};
std::optional<PixelSize> DevicePixelSize(Backend& backend, ImageHandle screen);

// Writes the whole back buffer to `path` as a PNG: the picture of the frame
// drawn so far, or the one on screen when the frame was not drawn again.
bool SaveBackBufferPng(Backend& backend, const char* path);

}  // namespace platform::sdl
