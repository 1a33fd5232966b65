// Which frames take their copy of the screen at 640 x 480: only those where
// nothing but the pass after the copy can tell, since everything else sees
// the copy and the screen at the window's pixels.
#include "platform/sdl/logical_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

enum class Step { Clear, Picture, PictureOfCopy, Copy, PartCopy, Pass, OddPass, IntoCopy };

struct Frame {
  Surface back, copy, picture;
  DrawList list;

  explicit Frame(float scale) {
    back.width = static_cast<int>(640 * scale);
    back.height = static_cast<int>(480 * scale);
    back.scale = {scale, scale};
    copy.width = back.width;
    copy.height = back.height;
    copy.scale = back.scale;
  }
  // An upright quad, or one leaning where its top-right corner is moved.
  void Quad(DrawOp op, float x0, float y0, float x1, float y1, float topRight = -1) {
    auto v = UprightQuad(x0 * back.scale.x, y0 * back.scale.y, x1 * back.scale.x, y1 * back.scale.y,
                         0, 0, 1, 1);
    if (topRight >= 0) v[1].x = topRight * back.scale.x;
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    list.Add(op);
  }
  void Add(Step step) {
    DrawOp op;
    op.target = &back;
    switch (step) {
      case Step::Clear: list.Add(op); return;
      case Step::Picture:
      case Step::PictureOfCopy:
        op.key.kind = DrawKind::Cell;
        op.source = step == Step::Picture ? &picture : &copy;
        Quad(op, 0, 0, 640, 480);
        return;
      case Step::Copy:
      case Step::PartCopy: {
        op.key.kind = DrawKind::Copy;
        op.source = &copy;
        const int w = step == Step::Copy ? back.width : back.width / 2;
        op.key.rect = {0, 0, w, back.height, 0, 0, w, back.height};
        list.Add(op);
        return;
      }
      case Step::Pass:
      case Step::OddPass:
        op.key.kind = DrawKind::Shader;
        op.stages[0] = &copy;
        // The title's rectangle from (1, 1); a pass of any other shape is
        // drawn at the window's pixels.
        Quad(op, 1, 1, 640, 480, step == Step::Pass ? 640 : 600);
        return;
      case Step::IntoCopy:
        op.key.kind = DrawKind::Cell;
        op.target = &copy;
        op.source = &picture;
        Quad(op, 0, 0, 10, 10);
        return;
    }
  }
};

TEST(LogicalCapture, OnlyACopyNothingButItsPassReads) {
  struct Case {
    const char* what;
    float scale;
    std::vector<Step> steps;
    bool taken;
  };
  using enum Step;
  const Case cases[] = {
      {"the title's frame", 2.25f, {Clear, Picture, Copy, Pass, Picture}, true},
      {"at 640 x 480", 1.0f, {Clear, Picture, Copy, Pass}, false},
      {"a frame not begun by a clear", 2.25f, {Picture, Copy, Pass}, false},
      {"a part of the screen copied", 2.25f, {Clear, Picture, PartCopy, Pass}, false},
      {"the copy drawn before it is taken", 2.25f, {Clear, PictureOfCopy, Copy, Pass}, false},
      {"a draw between the copy and the pass", 2.25f, {Clear, Picture, Copy, Picture, Pass}, false},
      {"a pass off whole logical pixels", 2.25f, {Clear, Picture, Copy, OddPass}, false},
      {"a draw into the copy later", 2.25f, {Clear, Picture, Copy, Pass, IntoCopy}, false},
  };
  for (const Case& c : cases) {
    Frame frame(c.scale);
    for (const Step s : c.steps) frame.Add(s);
    const auto capture = FindLogicalCapture(frame.list, frame.list.ops().size(), frame.back);
    EXPECT_EQ(capture.has_value(), c.taken) << c.what;
    if (capture && c.taken) {
      EXPECT_EQ(capture->copy, 2u) << c.what;
      // Device pixels from (2, 2) (1 x 2.25, rounded) to the edges.
      EXPECT_EQ(capture->covered, (ViewRect{2, 2, 1438, 1078})) << c.what;
    }
  }
  // Carried out only as far as the copy, the frame has no pass to read it yet.
  Frame frame(2.25f);
  for (const Step s : {Step::Clear, Step::Picture, Step::Copy, Step::Pass}) frame.Add(s);
  EXPECT_FALSE(FindLogicalCapture(frame.list, 3, frame.back).has_value());
}

}  // namespace
}  // namespace platform::sdl
