// What a picture handle stands for: a cell of a GL texture. Cells cut from
// one strip share the texture, which lives until the last of them is freed.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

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
  // Texels per logical pixel: 1 for a picture's 1x file, 2 or 3 for its
  // denser ones; the back buffer and off-screen screens are at the
  // window's scale.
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
  bool mipmapped = false;  // levels made on its first down-scaled draw
  // For a picture's denser file: the 1x picture it stands in for.
  std::weak_ptr<Surface> base;
  // The picture file it was decoded from, read again when a draw needs a
  // level it let go (picture_levels.h); empty for everything else (screens,
  // text rows, pictures drawn into), which keeps every level it has.
  std::string file;
  // The picture's largest levels that its texture no longer holds: the
  // texture is its level `dropped` and the smaller ones. `width`, `height`
  // and `scale` stay the picture's own.
  int dropped = 0;
  // Its levels were made before any draw, its largest left out (a picture
  // larger than the screen, Renderer::LeaveOutLargest): the first draw that
  // reads levels lets go of those above the ones it reads.
  bool levelsGuessed = false;
  // The least level of detail any draw has sampled it with (0: a draw that
  // reads its largest level).
  float finestRead = std::numeric_limits<float>::infinity();
  // The side of the square at each corner of the picture whose texels are
  // all fully transparent (picture_levels.h); 0 for most pictures.
  int clearCorners = 0;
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
