#include "platform/sdl/pass_density.h"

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

std::optional<LogicalQuad> StretchedPass(const DrawList& list, const DrawOp& op) {
  const Surface* read = op.stages[0];
  if (op.key.kind != DrawKind::Shader || read == nullptr || !read->logicalDensity ||
      op.target->scale.unit())
    return std::nullopt;
  return ShaderQuadInLogicalPixels(list, op);
}

}  // namespace platform::sdl
