// Where two frames drawn into the back buffer can differ. A frame that moves
// the pointer or lights one orb repaints a few small boxes instead of the
// whole screen: the back buffer still holds the frame before, and every
// pixel outside the boxes would come out of the same operations in the same
// order as it did then.
#pragma once

#include <array>
#include <cstddef>

#include "platform/sdl/draw_list.h"

namespace platform::sdl {

// A box of target pixels, [x0, x1) x [y0, y1), y down.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  bool operator==(const PixelBox&) const = default;
};

PixelBox Union(const PixelBox& a, const PixelBox& b);
PixelBox Intersection(const PixelBox& a, const PixelBox& b);

// The pixels an operation of `list` can touch in a target of the given
// size: the bounds of its vertices, the whole target for a clear.
PixelBox OpBounds(const DrawList& list, const DrawOp& op, int width, int height);

// Up to kMaxBoxes boxes that do not overlap each other, covering every box
// added; boxes that overlap or would leave too many are merged.
class ChangedArea {
 public:
  static constexpr std::size_t kMaxBoxes = 6;
  void Add(const PixelBox& box);
  std::size_t size() const { return count_; }
  const PixelBox& operator[](std::size_t i) const { return boxes_[i]; }
  long area() const;

 private:
  void Remove(std::size_t i);
  std::array<PixelBox, kMaxBoxes + 1> boxes_{};
  std::size_t count_ = 0;
};

// What must be drawn again for the back buffer to go from the frame `last`
// drew to `next`: false when only a full redraw will do (a frame that draws
// into pictures, or does not start by clearing the back buffer, depends on
// more than its own operations). Operations are paired up in order (the
// same start, the same end, and one for one between when both frames have
// as many); a pair that differs in any way, or an operation without a pair,
// adds its bounds in both frames.
bool FindChangedArea(const DrawList& last, const DrawList& next, int width, int height,
                     ChangedArea& out);

}  // namespace platform::sdl
