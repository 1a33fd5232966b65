// Where a pixel shader's pass runs. A pass runs at its target's density,
// but for one that reads, at stage 0, a screen made at the logical density
// (the title's ripple over its 640 x 480 copy) on a denser target: it cannot
// show more than that screen holds, so it runs over its rectangle at
// 640 x 480 and is stretched onto the target, a plain textured quad instead
// of the shader at every device pixel.
#pragma once

#include <array>
#include <optional>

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
std::optional<LogicalQuad> ShaderQuadInLogicalPixels(const DrawOp& op, const DrawVertex* v);

// The pass's rectangle when it runs at the logical density and is stretched
// onto its target; nothing when it runs at its target's density. `v` are
// the pass's vertices.
std::optional<LogicalQuad> StretchedPass(const DrawOp& op, const DrawVertex* v);

// Where a stretched pass runs at 640 x 480: its rectangle one pixel larger
// on each side that has room, its texture coordinates carried on, so that
// the stretch's bilinear edge blends with more of the pass and not with
// what the pass's target held (a dark line along the title's top and left
// edges). `v` are the pass's own vertices, in the order of `quad.corners`.
struct PassRun {
  std::array<DrawVertex, 6> vertices{};  // in 640 x 480 pixels
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PassRun RunAtLogicalDensity(const LogicalQuad& quad, const DrawVertex* v);

// A copy of the whole of its screen into its picture's top-left corner.
bool CopiesWholeScreen(const DrawOp& copy);

// The screen copied into by the operation just before `op` (a pass in
// `list`), when that copy is the pass's first texture and holds what the
// pass lands on over `area` of its target: copied whole, at any density, or
// unscaled from that place. A faded pass is then blended with it at
// 640 x 480, and its stretch replaces what is below instead of blending.
const Surface* CopyUnderPass(const DrawList& list, const DrawOp& op, const ViewRect& area);

}  // namespace platform::sdl
