// What a picture handle stands for: a cell of a GL texture. Cells cut from
// one strip share the texture, which lives until the last of them is freed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/sdl/gl_objects.h"
#include "platform/sdl/letterbox.h"

namespace platform::sdl {

// Every texture is stored with its top row first (row 0 = y 0), also those
// rendered into, so that pictures and off-screen screens sample alike.
// Shared: what is made from a picture (its resampled forms) can tell when
// the picture is gone.
struct Surface : std::enable_shared_from_this<Surface> {
  GlTexture texture;
  GlFramebuffer framebuffer;  // set for off-screen screens and the back buffer
  int width = 0, height = 0;  // in texels
  // Texels per logical pixel: 1 for a picture's 1x file, the file's own
  // density for its others (picture_density.h); the back buffer and
  // off-screen screens are at the window's scale.
  ViewScale scale;
  // A screen made at one texel a logical pixel (MakeScreen's logical
  // density), which stays so at any window size.
  bool logicalDensity = false;
  bool hasAlpha = true;
  bool opaque = false;  // every texel has full alpha: blending changes nothing
  // 0xRRGGBB of a picture read from a file whose texels are all that one
  // opaque colour (the black a fade lays over the screen); reset when
  // anything is drawn into it.
  std::optional<std::uint32_t> colour;
  // `id` is never reused, even after the surface is gone; `version` moves on
  // whenever its pixels change. Together they tell two frames' pictures apart.
  std::uint64_t id = 0, version = 0;
};

struct ImageCell {
  std::shared_ptr<Surface> surface;
  // In logical pixels (the 1x picture's), whatever the surface's density.
  int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace platform::sdl
