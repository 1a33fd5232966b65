/*
 * Decides from the recorded operations alone whether a clear can be skipped because the next draw
 * covers it.
 */
#include "platform/sdl/frame_plan.h"

#include <algorithm>

namespace platform::sdl {

bool PaintsWholeTarget(const DrawList& list, const DrawOp& op) {
  const DrawKey& k = op.key;
  // The kind is tested first, so the source is read for cells only.
  if (k.kind != DrawKind::Cell || k.opacity < 1.0f || (k.keepAlpha && !op.source->opaque))
    return false;
  // An upright quad (vertices 0, 1, 2 and 5 are its corners) whose first
  // and third corners span the target.
  const DrawVertex* v = list.vertices(k.firstVertex);
  if (!Upright(v)) return false;
  const float right = static_cast<float>(op.target->width);
  const float bottom = static_cast<float>(op.target->height);
  // Corners may come in either order: x from 640 to 0 still spans a target 640 wide.
  return std::min(v[0].x, v[2].x) <= 0 && std::min(v[0].y, v[2].y) <= 0 &&
         std::max(v[0].x, v[2].x) >= right && std::max(v[0].y, v[2].y) >= bottom;
}

bool ClearHidden(const DrawList& list, std::size_t i) {
  const auto& ops = list.ops();
  // A clear that ends the list has nothing to hide it.
  return i < ops.size() && ops[i].key.kind == DrawKind::Clear && i + 1 < ops.size() &&
         ops[i + 1].target == ops[i].target && PaintsWholeTarget(list, ops[i + 1]);
}

}  // namespace platform::sdl
