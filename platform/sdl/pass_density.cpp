/*
 * Finds shader draws that can run at 640 x 480 and be stretched, and works out their geometry.
 * StretchedPass tests what the draw reads and its target's scale, then has
 * ShaderQuadInLogicalPixels recover the rectangle; RunAtLogicalDensity widens that quad, given the
 * same vertices. CopyUnderPass looks one operation back for a copy of what lies beneath.
 */
#include "platform/sdl/pass_density.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

std::optional<LogicalQuad> ShaderQuadInLogicalPixels(const DrawOp& op, const DrawVertex* v) {
  const DrawKey& k = op.key;
  if (k.kind != DrawKind::Shader || k.vertexCount != 6) return std::nullopt;
  const ViewScale scale = op.target->scale;
  LogicalQuad q;
  q.x0 = q.y0 = 1e9f;
  q.x1 = q.y1 = -1e9f;
  for (std::size_t i = 0; i < q.corners.size(); ++i) {
    // Vertices come in device pixels: at scale 1.5 an x of 150 becomes 100. Rounding to whole
    // numbers is what lets the exact float comparisons below work.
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
  // One half drawn twice also adds up to the full area, so the corner sums tell the halves apart:
  // over 640 x 480, top-left, top-right and bottom-left sum to (640, 480), the opposite half to
  // (1280, 960).
  const bool sameHalf = (at[0].x + at[1].x + at[2].x == at[3].x + at[4].x + at[5].x) &&
                        (at[0].y + at[1].y + at[2].y == at[3].y + at[4].y + at[5].y);
  if (q.x1 <= q.x0 || q.y1 <= q.y0 || area != (q.x1 - q.x0) * (q.y1 - q.y0) || sameHalf)
    return std::nullopt;
  return q;
}

PassRun RunAtLogicalDensity(const LogicalQuad& quad, const DrawVertex* v) {
  const auto& at = quad.corners;
  const float x0 = quad.x0, y0 = quad.y0, x1 = quad.x1, y1 = quad.y1;
  // Two different halves touch all four corners between them, so a quad accepted above finds each
  // vertex it asks for.
  const auto corner = [&at, v](float x, float y) {
    for (std::size_t i = 0; i < at.size(); ++i)
      if (at[i].x == x && at[i].y == y) return v[i];
    return v[0];
  };
  const DrawVertex tl = corner(x0, y0), tr = corner(x1, y0), bl = corner(x0, y1);
  const float left = x0 > 0 ? 1.0f : 0.0f, top = y0 > 0 ? 1.0f : 0.0f;
  const float right = x1 < kScreenWidth ? 1.0f : 0.0f, bottom = y1 < kScreenHeight ? 1.0f : 0.0f;
  PassRun run;
  run.x0 = x0 - left, run.y0 = y0 - top, run.x1 = x1 + right, run.y1 = y1 + bottom;
  for (std::size_t i = 0; i < run.vertices.size(); ++i) {
    const float dx = at[i].x == x0 ? -left : right, dy = at[i].y == y0 ? -top : bottom;
    // With x from 100 to 200 and u from 0 to 1, the left edge moves to 99, across is -0.01 and u
    // there becomes -0.01, so the texels inside keep their place.
    const float across = dx / (x1 - x0), down = dy / (y1 - y0);
    run.vertices[i] = {at[i].x + dx, at[i].y + dy,
                       v[i].u + across * (tr.u - tl.u) + down * (bl.u - tl.u),
                       v[i].v + across * (tr.v - tl.v) + down * (bl.v - tl.v)};
  }
  return run;
}

bool CopiesWholeScreen(const DrawOp& copy) {
  // The size at the destination, r[6] and r[7], is left unchecked, so a scaled copy counts too.
  const auto& r = copy.key.rect;
  // The copy is cut to fit its picture: one that takes all of the screen
  // has a picture at least as large.
  return copy.key.kind == DrawKind::Copy && r[0] == 0 && r[1] == 0 && r[2] == copy.target->width &&
         r[3] == copy.target->height && r[4] == 0 && r[5] == 0;
}

std::optional<LogicalQuad> StretchedPass(const DrawOp& op, const DrawVertex* v) {
  const Surface* read = op.stages[0];
  if (op.key.kind != DrawKind::Shader || read == nullptr || !read->logicalDensity ||
      op.target->scale.unit())
    return std::nullopt;
  return ShaderQuadInLogicalPixels(op, v);
}

const Surface* CopyUnderPass(const DrawList& list, const DrawOp& op, const ViewRect& area) {
  const auto& ops = list.ops();
  // Stepping back one element is valid only when op lies in this list's own storage and is not its
  // first; a DrawOp copied elsewhere gives null.
  if (ops.empty() || &op <= &ops.front() || &op > &ops.back()) return nullptr;
  const DrawOp& before = *(&op - 1);
  const auto& r = before.key.rect;
  if (before.key.kind != DrawKind::Copy || before.target != op.target ||
      before.source != op.stages[0])
    return nullptr;
  // Copied whole (at any scale), or in place and unscaled from where the
  // shader's rectangle lands.
  const bool inPlace = before.source->scale == op.target->scale && r[0] == r[4] && r[1] == r[5] &&
                       r[2] == r[6] && r[3] == r[7] && r[0] <= area.x && r[1] <= area.y &&
                       r[0] + r[2] >= area.x + area.width && r[1] + r[3] >= area.y + area.height;
  return inPlace || CopiesWholeScreen(before) ? before.source : nullptr;
}

}  // namespace platform::sdl
