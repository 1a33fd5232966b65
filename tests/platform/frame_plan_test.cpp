// Which clears the executor leaves out: those the next operation paints
// over whole, opaquely, on the same target.
#include "platform/sdl/frame_plan.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// The operations in `list` point at this object's own surfaces, so a Frame has to stay in place
// while its list is read.
struct Frame {
  Surface back, other, opaque, seeThrough;
  DrawList list;

  Frame() {
    back.width = other.width = 1440;
    back.height = other.height = 1080;
    opaque.opaque = true;
  }
  // An operation with nothing but its target set counts as a clear, so the key keeps its defaults
  // here.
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
    // The vertices go in first because the operation finds them by the index this returns.
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    list.Add(op);
  }
};

TEST(FramePlan, AClearIsLeftOutOnlyWhereTheNextDrawPaintsTheWholeTargetOpaquely) {
  struct Case {
    const char* what;
    // Adds what follows the clear; it captures nothing, so a plain function pointer can hold it.
    void (*next)(Frame&);
    bool hidden;
  };
  // The refused pictures each miss one condition: ending at 1439 leaves the last of 1440 columns
  // bare, and opacity 0.5 lets the clear show through. A lean of 3 moves a corner outward, to
  // 1443, yet is refused too.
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
    // A new frame for each case keeps the clear at index 0, the one asked about.
    Frame frame;
    frame.Clear(&frame.back);
    c.next(frame);
    EXPECT_EQ(ClearHidden(frame.list, 0), c.hidden) << c.what;
  }
  // A picture is never a clear to leave out.
  Frame frame;
  frame.Picture(&frame.back, &frame.opaque, 0, 0, 1440, 1080);
  // This covers the first picture completely, so only that one's kind can make the answer false.
  frame.Picture(&frame.back, &frame.opaque, 0, 0, 1440, 1080);
  EXPECT_FALSE(ClearHidden(frame.list, 0));
}

}  // namespace
}  // namespace platform::sdl
