#include "platform/sdl/frame_plan.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/pass_density.h"

namespace platform::sdl {

bool PaintsWholeTarget(const DrawList& list, const DrawOp& op) {
  const DrawKey& k = op.key;
  if (k.kind != DrawKind::Cell || k.opacity < 1.0f || (k.keepAlpha && !op.source->opaque))
    return false;
  // An upright quad (vertices 0, 1, 2 and 5 are its corners) whose first
  // and third corners span the target.
  const DrawVertex* v = list.vertices(k.firstVertex);
  if (!Upright(v)) return false;
  const float right = static_cast<float>(op.target->width);
  const float bottom = static_cast<float>(op.target->height);
  return std::min(v[0].x, v[2].x) <= 0 && std::min(v[0].y, v[2].y) <= 0 &&
         std::max(v[0].x, v[2].x) >= right && std::max(v[0].y, v[2].y) >= bottom;
}

bool ClearHidden(const DrawList& list, std::size_t i) {
  const auto& ops = list.ops();
  return i < ops.size() && ops[i].key.kind == DrawKind::Clear && i + 1 < ops.size() &&
         ops[i + 1].target == ops[i].target && PaintsWholeTarget(list, ops[i + 1]);
}

}  // namespace platform::sdl

namespace platform::sdl {
namespace {

// The operation reads `target`'s pixels.
bool Reads(const DrawList& list, std::size_t j, const Surface* target, bool drawnCopies) {
  const DrawOp& op = list.ops()[j];
  switch (op.key.kind) {
    case DrawKind::Clear: return false;
    case DrawKind::Copy:
      return op.target == target && !(drawnCopies && CopyDrawnFromDraws(list, j));
    case DrawKind::Cell:
    case DrawKind::Fill: return op.source == target;
    case DrawKind::Shader:
      return std::find(op.stages.begin(), op.stages.end(), target) != op.stages.end();
  }
  return true;
}

// `box` less `cover`: the bands above and below it, then left and right of it.
SeenBoxes Less(const PixelBox& box, const PixelBox& cover) {
  const PixelBox c = Intersection(box, cover);
  return {{{box.x0, box.y0, box.x1, c.y0},
           {box.x0, c.y1, box.x1, box.y1},
           {box.x0, c.y0, c.x0, c.y1},
           {c.x1, c.y0, box.x1, c.y1}}};
}

}  // namespace

bool CopyDrawnFromDraws(const DrawList& list, std::size_t i) {
  const auto& ops = list.ops();
  if (i >= ops.size() || i == 0 || !CopiesWholeScreen(ops[i])) return false;
  const DrawOp& copy = ops[i];
  const Surface* from = copy.target;
  const Surface* into = copy.source;
  if (!into->logicalDensity || into->hasAlpha || from->hasAlpha || from->scale.unit() ||
      ops[0].key.kind != DrawKind::Clear || ops[0].target != from)
    return false;
  for (std::size_t j = 1; j < i; ++j) {
    const DrawOp& op = ops[j];
    const bool picture = op.key.kind == DrawKind::Cell || op.key.kind == DrawKind::Fill;
    if (!picture || op.target != from || op.source == into || op.source == from ||
        op.key.vertexCount != 6)
      return false;
  }
  return true;
}

std::optional<PixelBox> ReplacedBox(const DrawList& list, std::size_t i, bool stretched) {
  const DrawOp& op = list.ops()[i];
  const DrawKey& k = op.key;
  const DrawVertex* v = list.vertices(k.firstVertex);
  if (k.kind == DrawKind::Shader) {
    const auto quad = stretched ? StretchedPass(op, v) : std::nullopt;
    if (!quad) return std::nullopt;
    const ViewRect to = RectOnDevice(static_cast<int>(quad->x0), static_cast<int>(quad->y0),
                                     static_cast<int>(quad->x1 - quad->x0),
                                     static_cast<int>(quad->y1 - quad->y0), op.target->scale);
    if (k.opacity < 1.0f && CopyUnderPass(list, op, to) == nullptr) return std::nullopt;
    return Intersection({to.x, to.y, to.x + to.width, to.y + to.height},
                        {0, 0, op.target->width, op.target->height});
  }
  const bool picture = k.kind == DrawKind::Cell || k.kind == DrawKind::Fill;
  if (!picture || k.vertexCount != 6 || k.opacity < 1.0f || (k.keepAlpha && !op.source->opaque))
    return std::nullopt;
  const DrawVertex &tl = v[0], &br = v[2];
  if (!Upright(v) || !Whole(tl.x) || !Whole(tl.y) || !Whole(br.x) || !Whole(br.y))
    return std::nullopt;
  const auto at = [](float a) { return static_cast<int>(a); };
  return Intersection({at(std::min(tl.x, br.x)), at(std::min(tl.y, br.y)), at(std::max(tl.x, br.x)),
                       at(std::max(tl.y, br.y))},
                      {0, 0, op.target->width, op.target->height});
}

void PlanCovers(const DrawList& list, std::size_t begin, std::size_t end, bool drawnCopies,
                bool stretched, std::vector<PixelBox>& covers) {
  const auto& ops = list.ops();
  end = std::min(end, ops.size());
  covers.assign(end > begin ? end - begin : 0, PixelBox{});
  // The largest box replaced after the operation looked at, for each target
  // (a frame draws into a few).
  struct Replaced {
    const Surface* target = nullptr;
    PixelBox box;
  };
  std::array<Replaced, 8> later{};
  const auto of = [&later](const Surface* target) -> Replaced* {
    for (Replaced& r : later)
      if (r.target == target || r.target == nullptr) {
        r.target = target;
        return &r;
      }
    return nullptr;  // more targets than kept: nothing is taken as replaced
  };
  for (std::size_t i = end; i-- > begin;) {
    const DrawOp& op = ops[i];
    Replaced* own = of(op.target);
    if (own != nullptr) covers[i - begin] = own->box;
    // What it reads is not replaced for the operations before it.
    for (Replaced& r : later)
      if (r.target != nullptr && Reads(list, i, r.target, drawnCopies)) r.box = {};
    if (own == nullptr) continue;
    const auto replaced = ReplacedBox(list, i, stretched);
    if (replaced && replaced->area() > own->box.area()) own->box = *replaced;
  }
}

std::optional<SeenBoxes> StillSeen(const DrawList& list, const DrawOp& op, const PixelBox& cover) {
  if (op.key.kind == DrawKind::Copy) return std::nullopt;
  const PixelBox box = OpBounds(list, op, op.target->width, op.target->height);
  if (Intersection(box, cover).empty()) return std::nullopt;
  return Less(box, cover);
}

}  // namespace platform::sdl
