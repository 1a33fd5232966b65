// Which boxes of the back buffer a frame draws again: everything that can
// differ from the frame before, in few boxes, and nothing when a partial
// redraw could not be trusted.
#include "platform/sdl/changed_area.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform::sdl {
namespace {

// The size of the target. Boxes are clipped to it, so no box may reach past x1 = 640 or y1 = 480.
constexpr int kW = 640, kH = 480;
constexpr std::uint64_t kBack = 1;

// A frame as the renderer records it, without GL: a clear, then quads.
struct Quad {
  float x, y, w, h;
  // Two quads at the same place with different picture numbers stand for a cell whose picture
  // changed without moving.
  std::uint64_t picture = 7;
  float opacity = 1.0f;
};

// With `cleared` the clear is op 0 and the quads follow from op 1 in the order given; the bounds
// test counts on those positions. Without it the list begins with the first quad.
DrawList Frame(const std::vector<Quad>& quads, bool cleared = true) {
  DrawList list;
  if (cleared) {
    DrawOp clear;
    clear.key.kind = DrawKind::Clear;
    clear.key.target = kBack;
    list.Add(clear);
  }
  for (const Quad& q : quads) {
    // Two triangles that share the diagonal from the top left to the bottom right corner, each
    // vertex as x, y and then its place in the picture from 0 to 1.
    const std::array<DrawVertex, 6> v{{{q.x, q.y, 0, 0},
                                       {q.x + q.w, q.y, 1, 0},
                                       {q.x + q.w, q.y + q.h, 1, 1},
                                       {q.x, q.y, 0, 0},
                                       {q.x + q.w, q.y + q.h, 1, 1},
                                       {q.x, q.y + q.h, 0, 1}}};
    DrawOp op;
    op.key.kind = DrawKind::Cell;
    op.key.target = kBack;
    op.key.source = {q.picture, 0};
    op.key.opacity = q.opacity;
    // The op refers to its vertices by the index of the first, so they have to be added before the
    // op is.
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    list.Add(op);
  }
  return list;
}

// Whether every pixel of `box` lies in one of the area's boxes.
bool Covers(const ChangedArea& area, const PixelBox& box) {
  // Boxes take in x0 and y0 and leave out x1 and y1. The test goes pixel by pixel because several
  // boxes may cover `box` between them.
  for (int y = box.y0; y < box.y1; ++y)
    for (int x = box.x0; x < box.x1; ++x) {
      bool in = false;
      for (std::size_t i = 0; i < area.size(); ++i)
        in = in || (x >= area[i].x0 && x < area[i].x1 && y >= area[i].y0 && y < area[i].y1);
      if (!in) return false;
    }
  return true;
}

// Slightly see-through at 253/255, so the fade case below changes nothing but the opacity, to 1.0,
// and must still redraw all 640 x 480 pixels.
const Quad kBackdrop{0, 0, 640, 480, 2, 253.0f / 255.0f};

TEST(ChangedArea, CoversWhereEitherFrameDiffersAndLittleElse) {
  // `mustCover` guards against redrawing too little and `atMost`, in pixels, against redrawing too
  // much.
  struct Case {
    const char* what;
    std::vector<Quad> last, next;
    std::vector<PixelBox> mustCover;
    long atMost;
  };
  // The limits leave a small margin for rounding outward: a 10 x 10 change may cost 14 x 14, two
  // pixels a side. The pointer covers x 300 to 342 and y 200 to 237 over both frames, 42 x 37 =
  // 1554 pixels, under the 2500 allowed. With a draw more or fewer, the later 32 x 32 quad moves
  // one place in the list, but its 1024 pixels would break the limit of 196, so it must be
  // recognised as unchanged.
  const Case cases[] = {
      {"the same frame", {kBackdrop, {10, 10, 32, 32}}, {kBackdrop, {10, 10, 32, 32}}, {}, 0},
      {"a pointer moved: where it was and where it is",
       {kBackdrop, {100, 100, 40, 40}, {300, 200, 32, 32}},
       {kBackdrop, {100, 100, 40, 40}, {310, 205, 32, 32}},
       {{300, 200, 342, 237}},
       50L * 50},
      {"another picture in one cell, far from another change",
       {kBackdrop, {20, 20, 40, 40, 3}, {400, 400, 40, 40}, {600, 10, 16, 16}},
       {kBackdrop, {20, 20, 40, 40, 4}, {400, 400, 40, 40}, {601, 10, 16, 16}},
       {{20, 20, 60, 60}, {600, 10, 617, 26}},
       2L * 44 * 44},
      {"a draw more in the middle",
       {kBackdrop, {100, 100, 40, 40}, {300, 300, 32, 32}},
       {kBackdrop, {100, 100, 40, 40}, {200, 50, 10, 10}, {300, 300, 32, 32}},
       {{200, 50, 210, 60}},
       14L * 14},
      {"a draw fewer",
       {kBackdrop, {200, 50, 10, 10}, {300, 300, 32, 32}},
       {kBackdrop, {300, 300, 32, 32}},
       {{200, 50, 210, 60}},
       14L * 14},
      {"a faded backdrop is the whole screen",
       {kBackdrop, {1, 1, 2, 2}},
       {{0, 0, 640, 480, 2, 1.0f}, {1, 1, 2, 2}},
       {{0, 0, 640, 480}},
       640L * 480},
  };
  for (const Case& c : cases) {
    ChangedArea area;
    // A false answer means the frame cannot be partly redrawn, so the area is looked at only after
    // true.
    ASSERT_TRUE(FindChangedArea(Frame(c.last), Frame(c.next), kW, kH, area)) << c.what;
    for (const PixelBox& box : c.mustCover) EXPECT_TRUE(Covers(area, box)) << c.what;
    EXPECT_LE(area.area(), c.atMost) << c.what;
  }
}

TEST(ChangedArea, OnlyFramesThatStartFromAClearedBackBufferArePartlyRedrawn) {
  ChangedArea area;
  EXPECT_FALSE(FindChangedArea(Frame({kBackdrop}, false), Frame({kBackdrop}), kW, kH, area));
  EXPECT_FALSE(FindChangedArea(Frame({kBackdrop}), Frame({kBackdrop}, false), kW, kH, area));
  // The draws are the same as in the other frame, so the note alone causes the refusal, whether it
  // is on the newer frame or the older one.
  DrawList writes = Frame({kBackdrop});
  writes.NoteWritesPicture();
  EXPECT_FALSE(FindChangedArea(Frame({kBackdrop}), writes, kW, kH, area));
  EXPECT_FALSE(FindChangedArea(writes, Frame({kBackdrop}), kW, kH, area));
}

TEST(ChangedArea, ManyScatteredChangesMergeIntoFewBoxesThatStillCoverThem) {
  std::vector<Quad> last{kBackdrop}, next{kBackdrop};
  std::vector<PixelBox> changed;
  for (int i = 0; i < 12; ++i) {
    // The remainders keep each 20-pixel square on the screen, with x below 600 and y below 440,
    // and scatter them: i = 9 gives x = 333 and y = 477 - 440 = 37.
    const float x = static_cast<float>(37 * i % 600), y = static_cast<float>(53 * i % 440);
    last.push_back({x, y, 20, 20, 3});
    next.push_back({x, y, 20, 20, 4});
    changed.push_back({static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 20,
                       static_cast<int>(y) + 20});
  }
  ChangedArea area;
  ASSERT_TRUE(FindChangedArea(Frame(last), Frame(next), kW, kH, area));
  EXPECT_LE(area.size(), ChangedArea::kMaxBoxes);
  for (const PixelBox& box : changed) EXPECT_TRUE(Covers(area, box));
  // No pixel is drawn twice.
  for (std::size_t i = 0; i < area.size(); ++i)
    for (std::size_t j = i + 1; j < area.size(); ++j)
      EXPECT_TRUE(Intersection(area[i], area[j]).empty());
}

TEST(ChangedArea, BoundsReachEveryPixelAQuadCanTouchAndStayOnTheTarget) {
  const DrawList list = Frame({{10.5f, 20.25f, 5, 5}, {-30, 470, 100, 50}});
  // The first quad spans 10.5 to 15.5 across and 20.25 to 25.25 down, so it touches pixels from 10
  // up to 16 and from 20 up to 26. The checks are one-sided: the bounds may be wider but not
  // tighter.
  const PixelBox inside = OpBounds(list, list.ops()[1], kW, kH);
  EXPECT_LE(inside.x0, 10);
  EXPECT_LE(inside.y0, 20);
  EXPECT_GE(inside.x1, 16);
  EXPECT_GE(inside.y1, 26);
  // The quad spans -30 to 70 and 470 to 520. One pixel of margin makes that -31 to 71 and 469 to
  // 521, and clipping to the target leaves 0 to 71 and 469 to 480.
  EXPECT_EQ(OpBounds(list, list.ops()[2], kW, kH), (PixelBox{0, 469, 71, 480}));
  // Op 0 is the clear, which has no vertices and counts as touching the whole target.
  EXPECT_EQ(OpBounds(list, list.ops()[0], kW, kH), (PixelBox{0, 0, kW, kH}));
}

}  // namespace
}  // namespace platform::sdl
