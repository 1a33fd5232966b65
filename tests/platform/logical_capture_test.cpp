// Which frames draw what lies under a stretched pass only in its border, and
// take the copy it reads at 640 x 480: only those where nothing but the pass
// can tell, since everything else sees the screen and the copy at the
// window's pixels.
#include "platform/sdl/logical_capture.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

enum class Step {
  Clear,
  Picture,
  PictureOfCopy,
  Copy,
  PartCopy,
  Pass,
  FadedPass,
  OddPass,
  IntoCopy
};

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
      case Step::FadedPass:
      case Step::OddPass:
        op.key.kind = DrawKind::Shader;
        op.key.opacity = step == Step::FadedPass ? 0.25f : 1.0f;
        op.stages[0] = &copy;
        // The title's rectangle from (1, 1); a pass of any other shape is
        // drawn at the window's pixels.
        Quad(op, 1, 1, 640, 480, step == Step::OddPass ? 600 : 640);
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

TEST(StretchedPass, OnlyWhereNothingButThePassSeesTheScreenUnderIt) {
  struct Case {
    const char* what;
    float scale;
    std::vector<Step> steps;
    int at;  // -1: drawn as it comes
    bool copied;
  };
  using enum Step;
  const Case cases[] = {
      {"the title's frame", 2.25f, {Clear, Picture, Copy, Pass, Picture}, 3, true},
      {"faded over its copy", 2.25f, {Clear, Picture, Copy, FadedPass}, 3, true},
      {"its copy left out as a repeat", 2.25f, {Clear, Picture, Pass, Picture}, 2, false},
      {"faded with no copy to blend with", 2.25f, {Clear, Picture, FadedPass}, -1, false},
      {"at 640 x 480", 1.0f, {Clear, Picture, Copy, Pass}, -1, false},
      {"a frame not begun by a clear", 2.25f, {Picture, Copy, Pass}, -1, false},
      {"a part of the screen copied", 2.25f, {Clear, Picture, PartCopy, Pass}, -1, false},
      {"the copy drawn before it is taken", 2.25f, {Clear, PictureOfCopy, Copy, Pass}, -1, false},
      {"a draw between the copy and the pass",
       2.25f,
       {Clear, Picture, Copy, Picture, Pass},
       -1,
       false},
      {"a pass of another shape", 2.25f, {Clear, Picture, Copy, OddPass}, -1, false},
      {"a draw into the copy later", 2.25f, {Clear, Picture, Copy, Pass, IntoCopy}, -1, false},
  };
  for (const Case& c : cases) {
    Frame frame(c.scale);
    for (const Step s : c.steps) frame.Add(s);
    const auto pass = FindStretchedPass(frame.list, frame.list.ops().size(), frame.back);
    ASSERT_EQ(pass.has_value(), c.at >= 0) << c.what;
    if (!pass) continue;
    EXPECT_EQ(pass->at, static_cast<std::size_t>(c.at)) << c.what;
    EXPECT_EQ(pass->copied, c.copied) << c.what;
    // Device pixels from (2, 2) (1 x 2.25, rounded) to the edges.
    EXPECT_EQ(pass->covered, (ViewRect{2, 2, 1438, 1078})) << c.what;
  }
  // Carried out only as far as the copy, the frame has no pass yet.
  Frame frame(2.25f);
  for (const Step s : {Step::Clear, Step::Picture, Step::Copy, Step::Pass}) frame.Add(s);
  EXPECT_FALSE(FindStretchedPass(frame.list, 3, frame.back).has_value());
}

}  // namespace
}  // namespace platform::sdl
