// Which way the executor draws an operation: a pure choice over the
// operation, its target and the fast paths that are on, so that each path's
// rule is read in one place and tested without a context. The executor
// carries out the chosen path in one switch.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/fast_paths.h"
#include "platform/sdl/resampled_pictures.h"

namespace platform::sdl {

enum class DrawPath : std::uint8_t {
  Clear,          // the whole target cleared
  Copy,           // a copy of the screen into a picture at the same size: texels read back
  CopyScaled,     // into a picture of another density, filtered bilinearly on the way
  Pass,           // a pixel shader at every device pixel of its target
  StretchedPass,  // stretched-pass: at 640 x 480, then stretched (Pass when it cannot)
  Resampled,      // resampled: the draw's filtered copy (as the same draw without the
                  // switch until the copy is made)
  TexelCopy,      // texel-copy: a copy of memory
  Fill,           // one colour, no texture read
  Plain,          // texel for texel, nearest
  Filtered,       // bilinear, clamped to the cell
};

// What the executor knows beside the operation.
struct PathContext {
  FastPaths fast;
  bool canCopyImages = false;  // the driver copies between textures directly
};

// The path of `op`, drawn with `v` (its quad for cells and fills, its
// triangles for shaders).
DrawPath ChoosePath(const DrawOp& op, const DrawVertex* v, const PathContext& at);

// A filtered draw of a picture upright, as a copy of it is kept: on whole
// device pixels of a target denser than 640 x 480, filtered once through the
// sharper filter; otherwise, at full strength with its own alpha and not
// mirrored, kept as drawn, which blends as the draw does. Nothing for any
// other draw.
struct ResampledDraw {
  ResampleKey key;
  float left = 0, top = 0, right = 0, bottom = 0;  // the device pixels it covers
  bool mirrored = false;
  bool asDrawn = false;
};
std::optional<ResampledDraw> Resampling(const DrawOp& op, const DrawVertex* v,
                                        const FastPaths& fast);

}  // namespace platform::sdl
