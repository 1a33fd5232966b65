// A shader pass on a back buffer larger than 640 x 480 is run at 640 x 480
// and stretched (the title's ripple). When it reads a whole copy of the
// screen taken just before it, what was drawn before that copy shows only
// twice: in the copy, which the pass reads at 640 x 480 anyway, and in the
// border the stretch leaves. Drawn straight into a 640 x 480 copy, and on
// the screen only in that border, it costs a fraction of the two passes at
// the window's pixels it took (the picture, then the copy of it).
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

// Where a frame can take its copy at 640 x 480: the copy's index, and the
// device pixels the pass that reads it lands on.
struct LogicalCapture {
  std::size_t copy = 0;
  ViewRect covered;
};
// The frame's operations before `end` must begin with a clear of the back
// buffer, draw only pictures and boxes onto it up to a whole copy of it
// that none of them reads, and follow the copy at once with a pass reading
// it that is run at 640 x 480; nothing in the frame may draw into the copy.
std::optional<LogicalCapture> FindLogicalCapture(const DrawList& list, std::size_t end,
                                                 const Surface& backBuffer);

// The parts of a `width` x `height` target outside `inner`: up to four
// boxes, empty where `inner` reaches the edge.
std::array<PixelBox, 4> BorderAround(const ViewRect& inner, int width, int height);

}  // namespace platform::sdl
