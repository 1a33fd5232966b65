/*
 * Decides whether a frame's shader pass on a scaled back buffer can be run small and stretched,
 * and where it lands; nothing is drawn here. FindStretchedPass walks the operations from the
 * opening clear, accepts a copy just ahead of the pass if CopiesWholeScreen agrees, and has
 * ShaderQuadInLogicalPixels check the pass's shape. A frame that fails one of these tests gives
 * nullopt. BorderAround separately splits what lies outside a rectangle into boxes.
 */
#include "platform/sdl/logical_capture.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

std::optional<LogicalQuad> ShaderQuadInLogicalPixels(const DrawList& list, const DrawOp& op) {
  const DrawKey& k = op.key;
  if (k.kind != DrawKind::Shader || k.vertexCount != 6) return std::nullopt;
  const ViewScale scale = op.target->scale;
  const DrawVertex* v = list.vertices(k.firstVertex);
  LogicalQuad q;
  q.x0 = q.y0 = 1e9f;
  q.x1 = q.y1 = -1e9f;
  for (std::size_t i = 0; i < q.corners.size(); ++i) {
    // Whole logical pixels make the exact float comparisons below possible: at scale 1.5 a corner
    // at 151 gives 100.67 and becomes 101.
    q.corners[i] = {std::round(v[i].x / scale.x), std::round(v[i].y / scale.y)};
    q.x0 = std::min(q.x0, q.corners[i].x), q.x1 = std::max(q.x1, q.corners[i].x);
    q.y0 = std::min(q.y0, q.corners[i].y), q.y1 = std::max(q.y1, q.corners[i].y);
  }
  const auto& at = q.corners;
  float area = 0;
  for (std::size_t t = 0; t < 6; t += 3) {
    for (std::size_t i = t; i < t + 3; ++i)
      if ((at[i].x != q.x0 && at[i].x != q.x1) || (at[i].y != q.y0 && at[i].y != q.y1))
        return std::nullopt;
    area += std::abs((at[t + 1].x - at[t].x) * (at[t + 2].y - at[t].y) -
                     (at[t + 2].x - at[t].x) * (at[t + 1].y - at[t].y)) /
            2;
  }
  // Two triangles on the same three corners also add up to the full area, but their corner sums
  // are equal. On a 2 x 2 square the halves either side of a diagonal sum to (2, 2) and (4, 4).
  const bool sameHalf = (at[0].x + at[1].x + at[2].x == at[3].x + at[4].x + at[5].x) &&
                        (at[0].y + at[1].y + at[2].y == at[3].y + at[4].y + at[5].y);
  if (q.x1 <= q.x0 || q.y1 <= q.y0 || area != (q.x1 - q.x0) * (q.y1 - q.y0) || sameHalf)
    return std::nullopt;
  return q;
}

bool CopiesWholeScreen(const DrawOp& copy) {
  const auto& r = copy.key.rect;
  // The copy is cut to fit its picture: one that takes all of the screen
  // has a picture at least as large.
  return copy.key.kind == DrawKind::Copy && r[0] == 0 && r[1] == 0 && r[2] == copy.target->width &&
         r[3] == copy.target->height && r[4] == 0 && r[5] == 0;
}

std::optional<StretchedPass> FindStretchedPass(const DrawList& list, std::size_t end,
                                               const Surface& backBuffer) {
  const auto& ops = list.ops();
  end = std::min(end, ops.size());
  if (backBuffer.scale.unit() || end < 2 || ops[0].key.kind != DrawKind::Clear) return std::nullopt;
  std::size_t at = 0;
  for (; at < end; ++at) {
    const DrawKind kind = ops[at].key.kind;
    if (ops[at].target != &backBuffer || kind == DrawKind::Copy || kind == DrawKind::Shader) break;
  }
  if (at == end || ops[at].target != &backBuffer) return std::nullopt;
  const bool copied = ops[at].key.kind == DrawKind::Copy;
  // A Copy has the screen it reads as its target and the picture it fills as its source.
  const Surface* copy = copied ? ops[at].source : nullptr;
  if (copied) {
    if (++at == end || !CopiesWholeScreen(ops[at - 1]) || ops[at].stages[0] != copy)
      return std::nullopt;
    // Covers the whole frame, past end too: a later draw into the copy also rules it out, while
    // reads of it matter only before it is made.
    for (const DrawOp& op : ops)
      if (op.target == copy || (&op < &ops[at - 1] && op.source == copy)) return std::nullopt;
  } else if (ops[at].key.opacity < 1.0f) {
    return std::nullopt;
  }
  const DrawOp& pass = ops[at];
  if (pass.target != &backBuffer) return std::nullopt;
  const auto quad = ShaderQuadInLogicalPixels(list, pass);
  if (!quad) return std::nullopt;
  return StretchedPass{at, copied,
                       RectOnDevice(static_cast<int>(quad->x0), static_cast<int>(quad->y0),
                                    static_cast<int>(quad->x1 - quad->x0),
                                    static_cast<int>(quad->y1 - quad->y0), backBuffer.scale)};
}

// The side boxes take only the rows between top and bottom, so no pixel falls in two boxes.
// Clamping right to at least left, and bottom to at least top, keeps boxes from turning inside out
// when inner lies off the target.
std::array<PixelBox, 4> BorderAround(const ViewRect& inner, int width, int height) {
  const int left = std::clamp(inner.x, 0, width), top = std::clamp(inner.y, 0, height);
  const int right = std::clamp(inner.x + inner.width, left, width);
  const int bottom = std::clamp(inner.y + inner.height, top, height);
  return {{{0, 0, width, top},
           {0, bottom, width, height},
           {0, top, left, bottom},
           {right, top, width, bottom}}};
}

}  // namespace platform::sdl
