#include "platform/sdl/changed_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::sdl {
namespace {

// Two operations draw the same pixels: the same key but for where their
// vertices and constants sit in their lists, and the same vertices and
// constants there.
bool SameOp(const DrawList& a, const DrawOp& x, const DrawList& b, const DrawOp& y) {
  DrawKey kx = x.key, ky = y.key;
  if (kx.vertexCount != ky.vertexCount || (kx.constants < 0) != (ky.constants < 0)) return false;
  kx.firstVertex = ky.firstVertex = 0;
  kx.constants = ky.constants = 0;
  if (!(kx == ky)) return false;
  if (x.key.constants >= 0 && !(a.constants(x.key.constants) == b.constants(y.key.constants)))
    return false;
  if (x.key.vertexCount == 0) return true;
  return std::equal(a.vertices(x.key.firstVertex), a.vertices(x.key.firstVertex) + kx.vertexCount,
                    b.vertices(y.key.firstVertex));
}

bool ClearsAll(const DrawList& list, std::uint64_t target) {
  return !list.ops().empty() && list.ops().front().key.kind == DrawKind::Clear &&
         list.ops().front().key.target == target;
}

}  // namespace

PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

PixelBox OpBounds(const DrawList& list, const DrawOp& op, int width, int height) {
  const PixelBox all{0, 0, width, height};
  const DrawKey& k = op.key;
  if (k.kind == DrawKind::Clear || k.kind == DrawKind::Copy || k.vertexCount <= 0) return all;
  float x0 = std::numeric_limits<float>::max(), y0 = x0;
  float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
  const DrawVertex* v = list.vertices(k.firstVertex);
  for (int i = 0; i < k.vertexCount; ++i) {
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
    y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
  }
  // Pixels whose centres lie inside the vertices' bounds, and one more on
  // every side for safety; the whole target for anything that is not a number.
  if (!(x0 >= -1e6f && x1 <= 1e6f && y0 >= -1e6f && y1 <= 1e6f)) return all;
  const PixelBox box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                     static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
  return Intersection(box, all);
}

void ChangedArea::Add(const PixelBox& box) {
  if (box.empty()) return;
  boxes_[count_++] = box;
  // Whatever overlaps or touches merges, until nothing does.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < count_ && !merged; ++i)
      for (std::size_t j = i + 1; j < count_ && !merged; ++j) {
        const PixelBox& a = boxes_[i];
        const PixelBox& b = boxes_[j];
        if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1) {
          boxes_[i] = Union(a, b);
          Remove(j);
          merged = true;
        }
      }
  }
  if (count_ <= kMaxBoxes) return;
  // Too many: the two whose union adds the least area become one (their
  // union may overlap others, which merge in turn).
  std::size_t bi = 0, bj = 1;
  long best = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < count_; ++i)
    for (std::size_t j = i + 1; j < count_; ++j) {
      const long extra = Union(boxes_[i], boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
      if (extra < best) best = extra, bi = i, bj = j;
    }
  const PixelBox joined = Union(boxes_[bi], boxes_[bj]);
  Remove(bj);
  Remove(bi);
  Add(joined);
}

void ChangedArea::Remove(std::size_t i) {
  boxes_[i] = boxes_[count_ - 1];
  --count_;
}

long ChangedArea::area() const {
  long sum = 0;
  for (std::size_t i = 0; i < count_; ++i) sum += boxes_[i].area();
  return sum;
}

bool FindChangedArea(const DrawList& last, const DrawList& next, int width, int height,
                     ChangedArea& out) {
  out = {};
  // Only frames that start from a cleared back buffer and draw nothing else
  // depend on their own operations alone.
  if (last.writesPictures() || next.writesPictures()) return false;
  if (last.ops().empty() || next.ops().empty()) return false;
  const std::uint64_t target = next.ops().front().key.target;
  if (!ClearsAll(last, target) || !ClearsAll(next, target)) return false;
  const auto& a = last.ops();
  const auto& b = next.ops();
  const std::size_t n = a.size(), m = b.size();
  std::size_t head = 0;
  while (head < n && head < m && SameOp(last, a[head], next, b[head])) ++head;
  std::size_t tail = 0;
  while (tail < n - head && tail < m - head && SameOp(last, a[n - 1 - tail], next, b[m - 1 - tail]))
    ++tail;
  const auto changed = [&](const DrawList& list, const DrawOp& op) {
    out.Add(OpBounds(list, op, width, height));
  };
  if (n == m) {
    for (std::size_t i = head; i < n - tail; ++i)
      if (!SameOp(last, a[i], next, b[i])) changed(last, a[i]), changed(next, b[i]);
  } else {
    for (std::size_t i = head; i < n - tail; ++i) changed(last, a[i]);
    for (std::size_t i = head; i < m - tail; ++i) changed(next, b[i]);
  }
  return true;
}

}  // namespace platform::sdl
