// What the executor may leave out: clears the next operation paints over
// whole, opaquely, on the same target; what a later opaque draw replaces
// before the target is read; and the reading of a screen copied into a
// 640 x 480 screen, drawn instead from the draws before it.
#include "platform/sdl/frame_plan.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

struct Frame {
  Surface back, other, opaque, seeThrough;
  DrawList list;

  Frame() {
    back.width = other.width = 1440;
    back.height = other.height = 1080;
    opaque.opaque = true;
  }
  void Clear(Surface* target) {
    DrawOp op;
    op.target = target;
    list.Add(op);
  }
  // A picture from (x0, y0) to (x1, y1) in device pixels, its top-right
  // corner moved by `lean`.
  void Picture(Surface* target, Surface* source, float x0, float y0, float x1, float y1,
               float opacity = 1.0f, bool keepAlpha = true, float lean = 0) {
    DrawOp op;
    op.target = target;
    op.source = source;
    op.key.kind = DrawKind::Cell;
    op.key.opacity = opacity;
    op.key.keepAlpha = keepAlpha;
    auto v = UprightQuad(x0, y0, x1, y1, 0, 0, 1, 1);
    v[1].x += lean;
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    list.Add(op);
  }
};

TEST(FramePlan, AClearIsLeftOutOnlyWhereTheNextDrawPaintsTheWholeTargetOpaquely) {
  struct Case {
    const char* what;
    void (*next)(Frame&);
    bool hidden;
  };
  const Case cases[] = {
      {"an opaque backdrop", [](Frame& f) { f.Picture(&f.back, &f.opaque, 0, 0, 1440, 1080); },
       true},
      {"beyond the edges", [](Frame& f) { f.Picture(&f.back, &f.opaque, -4, -4, 1450, 1090); },
       true},
      {"drawn opaque whatever it holds",
       [](Frame& f) { f.Picture(&f.back, &f.seeThrough, 0, 0, 1440, 1080, 1.0f, false); }, true},
      {"one pixel short", [](Frame& f) { f.Picture(&f.back, &f.opaque, 0, 0, 1439, 1080); }, false},
      {"faded", [](Frame& f) { f.Picture(&f.back, &f.opaque, 0, 0, 1440, 1080, 0.5f); }, false},
      {"see-through", [](Frame& f) { f.Picture(&f.back, &f.seeThrough, 0, 0, 1440, 1080); }, false},
      {"turned", [](Frame& f) { f.Picture(&f.back, &f.opaque, 0, 0, 1440, 1080, 1, true, 3); },
       false},
      {"on another target", [](Frame& f) { f.Picture(&f.other, &f.opaque, 0, 0, 1440, 1080); },
       false},
      {"nothing after it", [](Frame&) {}, false},
  };
  for (const Case& c : cases) {
    Frame frame;
    frame.Clear(&frame.back);
    c.next(frame);
    EXPECT_EQ(ClearHidden(frame.list, 0), c.hidden) << c.what;
  }
  // A picture is never a clear to leave out.
  Frame frame;
  frame.Picture(&frame.back, &frame.opaque, 0, 0, 1440, 1080);
  frame.Picture(&frame.back, &frame.opaque, 0, 0, 1440, 1080);
  EXPECT_FALSE(ClearHidden(frame.list, 0));
}

// The title's frame full screen: a clear, a backdrop, a box, a copy of the
// whole screen into a 640 x 480 screen, a pass over that copy from (1, 1).
struct Title {
  Surface back, copy, dense, opaque, seeThrough;
  DrawList list;

  Title() {
    back.width = dense.width = 1440;
    back.height = dense.height = 1080;
    back.scale = dense.scale = {2.25f, 2.25f};
    back.hasAlpha = copy.hasAlpha = false;
    copy.width = 640, copy.height = 480, copy.logicalDensity = true;
    opaque.opaque = true;
  }
  std::size_t Add(const DrawOp& op) {
    list.Add(op);
    return list.ops().size() - 1;
  }
  std::size_t Clear() {
    DrawOp op;
    op.target = &back;
    return Add(op);
  }
  std::size_t Picture(Surface* source, float x0, float y0, float x1, float y1, float opacity = 1.0f,
                      Surface* target = nullptr) {
    DrawOp op;
    op.target = target ? target : &back;
    op.source = source;
    op.key.kind = DrawKind::Cell;
    op.key.keepAlpha = true;
    op.key.opacity = opacity;
    const auto v = UprightQuad(x0, y0, x1, y1, 0, 0, 1, 1);
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    return Add(op);
  }
  std::size_t Copy(Surface* into, int width = 1440) {
    DrawOp op;
    op.target = &back;
    op.source = into;
    op.key.kind = DrawKind::Copy;
    op.key.rect = {0, 0, width, 1080, 0, 0, 640, 480};
    return Add(op);
  }
  std::size_t Pass(float opacity = 1.0f) {
    DrawOp op;
    op.target = &back;
    op.stages[0] = &copy;
    op.key.kind = DrawKind::Shader;
    op.key.opacity = opacity;
    const auto v = UprightQuad(2.25f, 2.25f, 1440, 1080, 0, 0, 1, 1);
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    return Add(op);
  }
  // The title's frame up to its copy; the copy's index.
  std::size_t UpToCopy() {
    Clear();
    Picture(&opaque, 0, 0, 1440, 1080, 0.5f);
    Picture(&seeThrough, 90, 90, 300, 200);
    return Copy(&copy);
  }
};

TEST(FramePlan, ACopyIntoA640x480ScreenIsDrawnFromTheDrawsOfAFrameBegunByAClear) {
  struct Case {
    const char* what;
    std::size_t (*make)(Title&);
    bool drawn;
  };
  const Case cases[] = {
      {"the title's copy", [](Title& t) { return t.UpToCopy(); }, true},
      {"into a screen at the window's density",
       [](Title& t) {
         t.Clear();
         return t.Copy(&t.dense);
       },
       false},
      {"at 640 x 480",
       [](Title& t) {
         t.back.scale = {};
         return t.UpToCopy();
       },
       false},
      {"into a screen with alpha",
       [](Title& t) {
         t.copy.hasAlpha = true;
         return t.UpToCopy();
       },
       false},
      {"of part of the screen",
       [](Title& t) {
         t.Clear();
         return t.Copy(&t.copy, 1000);
       },
       false},
      {"in a frame not begun by a clear",
       [](Title& t) {
         t.Picture(&t.opaque, 0, 0, 1440, 1080);
         return t.Copy(&t.copy);
       },
       false},
      {"after a pass",
       [](Title& t) {
         t.Clear();
         t.Pass();
         return t.Copy(&t.copy);
       },
       false},
      {"after a picture of the screen copied into",
       [](Title& t) {
         t.Clear();
         t.Picture(&t.copy, 0, 0, 100, 100);
         return t.Copy(&t.copy);
       },
       false},
      {"after a draw on another screen",
       [](Title& t) {
         t.Clear();
         t.Picture(&t.opaque, 0, 0, 100, 100, 1.0f, &t.dense);
         return t.Copy(&t.copy);
       },
       false},
  };
  for (const Case& c : cases) {
    Title title;
    const std::size_t copy = c.make(title);
    EXPECT_EQ(CopyDrawnFromDraws(title.list, copy), c.drawn) << c.what;
  }
}

// What the executor draws of operation `i` in a frame drawn up to `end`.
std::optional<SeenBoxes> Seen(const DrawList& list, std::size_t i, std::size_t end,
                              bool drawnCopies, bool stretched) {
  std::vector<PixelBox> covers;
  PlanCovers(list, 0, end, drawnCopies, stretched, covers);
  return i < covers.size() ? StillSeen(list, list.ops()[i], covers[i]) : std::nullopt;
}

// A box less what is replaced: whatever of it the boxes do not cover.
long SeenArea(const std::optional<SeenBoxes>& seen) {
  long area = 0;
  for (const PixelBox& b : *seen) area += b.area();
  return area;
}

TEST(FramePlan, WhatALaterOpaqueDrawReplacesBeforeTheTargetIsReadIsNotDrawn) {
  // The pass replaces [2, 1440) x [2, 1080): the backdrop is drawn in the
  // border it leaves, a band two device pixels wide on the top and left.
  const long border = 1440L * 1080 - 1438L * 1078;
  struct Case {
    const char* what;
    void (*after)(Title&);
    bool drawnCopies, stretched;
    long seen;  // -1: drawn whole
  };
  const Case cases[] = {
      {"under the pass, the copy drawn from the draws", [](Title& t) { t.Pass(); }, true, true,
       border},
      {"under the pass faded over the copy just before it", [](Title& t) { t.Pass(0.5f); }, true,
       true, border},
      {"the copy reading the screen", [](Title& t) { t.Pass(); }, false, true, -1},
      {"the pass not stretched", [](Title& t) { t.Pass(); }, true, false, -1},
      {"under an opaque picture over all of it",
       [](Title& t) { t.Picture(&t.opaque, 0, 0, 1440, 1080); }, true, true, 0},
      {"under an opaque picture over part of it",
       [](Title& t) { t.Picture(&t.opaque, 0, 0, 1440, 540); }, true, true, 1440L * 540},
      {"under a see-through picture", [](Title& t) { t.Picture(&t.seeThrough, 0, 0, 1440, 1080); },
       true, true, -1},
      {"under a faded picture", [](Title& t) { t.Picture(&t.opaque, 0, 0, 1440, 1080, 0.5f); },
       true, true, -1},
      {"under a picture on a fraction of a pixel",
       [](Title& t) { t.Picture(&t.opaque, 0, 0, 1440, 1079.5f); }, true, true, -1},
      {"under a picture on another screen",
       [](Title& t) { t.Picture(&t.opaque, 0, 0, 1440, 1080, 1.0f, &t.dense); }, true, true, -1},
  };
  for (const Case& c : cases) {
    Title title;
    title.UpToCopy();
    c.after(title);
    const std::size_t end = title.list.ops().size();
    // The backdrop, faded over the whole screen.
    const auto seen = Seen(title.list, 1, end, c.drawnCopies, c.stretched);
    ASSERT_EQ(seen.has_value(), c.seen >= 0) << c.what;
    if (seen) {
      EXPECT_EQ(SeenArea(seen), c.seen) << c.what;
    }
  }
  // A copy draws into another picture: drawn whole. A frame drawn only up
  // to the pass (pixels read back before it) draws everything before it whole.
  Title title;
  const std::size_t copy = title.UpToCopy();
  title.Pass();
  EXPECT_FALSE(Seen(title.list, copy, copy + 2, true, true).has_value());
  EXPECT_FALSE(Seen(title.list, 1, copy + 1, true, true).has_value());
  // The box drawn over the backdrop lies all under the pass.
  EXPECT_EQ(SeenArea(Seen(title.list, 2, copy + 2, true, true)), 0);
}

}  // namespace
}  // namespace platform::sdl
