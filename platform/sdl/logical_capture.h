// A shader pass on a back buffer larger than 640 x 480 is run at 640 x 480
// and stretched over its rectangle (the title's ripple), replacing what was
// there. What the frame drew before it then shows only in the border the
// stretch leaves, and, when the pass reads a whole copy of the screen taken
// just before it, in that copy, which the pass reads at 640 x 480 anyway.
// Drawn on the screen only in the border, and straight into a 640 x 480
// copy, it costs a fraction of the passes at the window's pixels it took
// (the picture, then the copy of it).
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/sdl/changed_area.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/letterbox.h"

namespace platform::sdl {

// A shader draw's two triangles with their corners on one upright rectangle
// of whole logical pixels, each triangle half of it: the corners in logical
// pixels and the rectangle, [x0, x1) x [y0, y1).
struct LogicalQuad {
  std::array<Point2, 6> corners{};
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
std::optional<LogicalQuad> ShaderQuadInLogicalPixels(const DrawList& list, const DrawOp& op);

// A copy of the whole of its screen into its picture's top-left corner.
bool CopiesWholeScreen(const DrawOp& copy);

// The pass at `at`, the device pixels it replaces, and whether the
// operation before it is the copy it reads.
struct StretchedPass {
  std::size_t at = 0;
  bool copied = false;
  ViewRect covered;
};
// The frame's operations before `end` must begin with a clear of the back
// buffer and draw only pictures and boxes onto it up to the pass. Either a
// whole copy of the screen comes first, which none of them reads, nothing in
// the frame draws into, and the pass reads; or the pass is at full strength
// (faded, it blends with what is below).
std::optional<StretchedPass> FindStretchedPass(const DrawList& list, std::size_t end,
                                               const Surface& backBuffer);

// The parts of a `width` x `height` target outside `inner`: up to four
// boxes, empty where `inner` reaches the edge.
std::array<PixelBox, 4> BorderAround(const ViewRect& inner, int width, int height);

}  // namespace platform::sdl
