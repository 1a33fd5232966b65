// Which shader passes run at 640 x 480 and are stretched onto their target:
// those that read a screen made at the logical density, on a denser target,
// over an upright rectangle. Every other pass runs at its target's density.
#include "platform/sdl/pass_density.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

struct Frame {
  Surface back, logical, dense, picture;
  DrawList list;

  explicit Frame(float scale) {
    back.width = static_cast<int>(640 * scale);
    back.height = static_cast<int>(480 * scale);
    back.scale = {scale, scale};
    logical.width = 640;
    logical.height = 480;
    logical.logicalDensity = true;
    dense.width = back.width;
    dense.height = back.height;
    dense.scale = back.scale;
  }
  // The title's rectangle from (1, 1), or one leaning where its top-right
  // corner is moved.
  const DrawOp& Pass(Surface* read, float topRight = 640) {
    DrawOp op;
    op.target = &back;
    op.key.kind = DrawKind::Shader;
    op.stages[0] = read;
    auto v = UprightQuad(1 * back.scale.x, 1 * back.scale.y, 640 * back.scale.x, 480 * back.scale.y,
                         0, 0, 1, 1);
    v[1].x = topRight * back.scale.x;
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    return list.Add(op);
  }
};

TEST(PassDensity, OnlyAPassOverALogicalScreenOntoADenserTargetIsStretched) {
  struct Case {
    const char* what;
    float scale;
    enum { Logical, Dense, Picture, None } read;
    float topRight;
    bool stretched;
  };
  const Case cases[] = {
      {"the title's ripple full screen", 2.25f, Case::Logical, 640, true},
      {"the title's ripple at 640 x 480", 1.0f, Case::Logical, 640, false},
      {"over a screen at the window's density", 2.25f, Case::Dense, 640, false},
      {"over a picture", 2.25f, Case::Picture, 640, false},
      {"reading nothing", 2.25f, Case::None, 640, false},
      {"a pass of another shape", 2.25f, Case::Logical, 600, false},
  };
  for (const Case& c : cases) {
    Frame frame(c.scale);
    Surface* read = c.read == Case::Logical   ? &frame.logical
                    : c.read == Case::Dense   ? &frame.dense
                    : c.read == Case::Picture ? &frame.picture
                                              : nullptr;
    const DrawOp& op = frame.Pass(read, c.topRight);
    const auto quad = StretchedPass(op, frame.list.vertices(op.key.firstVertex));
    ASSERT_EQ(quad.has_value(), c.stretched) << c.what;
    if (!quad) continue;
    EXPECT_EQ(quad->x0, 1) << c.what;
    EXPECT_EQ(quad->y0, 1) << c.what;
    EXPECT_EQ(quad->x1, 640) << c.what;
    EXPECT_EQ(quad->y1, 480) << c.what;
  }
}

// The title's pass from (1, 1) runs from (0, 0) at 640 x 480, its texture
// coordinates carried on one pixel up and left, so that the stretch's edge
// is filtered with the ripple; the bottom and right edges have no room.
TEST(PassDensity, AStretchedPassRunsOnePixelBeyondTheEdgesThatHaveRoom) {
  Frame frame(2.25f);
  const DrawOp& op = frame.Pass(&frame.logical);
  const auto quad = StretchedPass(op, frame.list.vertices(op.key.firstVertex));
  ASSERT_TRUE(quad.has_value());
  const PassRun run = RunAtLogicalDensity(*quad, frame.list.vertices(op.key.firstVertex));
  EXPECT_EQ(run.x0, 0);
  EXPECT_EQ(run.y0, 0);
  EXPECT_EQ(run.x1, 640);
  EXPECT_EQ(run.y1, 480);
  for (const DrawVertex& v : run.vertices) {
    if (v.x == 0 && v.y == 0) {
      EXPECT_FLOAT_EQ(v.u, -1.0f / 639);
      EXPECT_FLOAT_EQ(v.v, -1.0f / 479);
    } else if (v.x == 640 && v.y == 480) {
      EXPECT_FLOAT_EQ(v.u, 1);
      EXPECT_FLOAT_EQ(v.v, 1);
    } else {
      EXPECT_TRUE((v.x == 0 || v.x == 640) && (v.y == 0 || v.y == 480)) << v.x << "," << v.y;
    }
  }
}

// A faded pass blends at 640 x 480 with the copy it reads only when that
// copy is the operation just before it, of its own target, whole.
TEST(PassDensity, AFadedPassBlendsWithTheCopyJustBeforeItOnly) {
  struct Case {
    const char* what;
    bool wholeCopy, sameTarget, somethingBetween, expected;
  };
  const Case cases[] = {
      {"the title's copy and ripple", true, true, false, true},
      {"a copy of part of the screen, scaled", false, true, false, false},
      {"a copy of another screen", true, false, false, false},
      {"a draw between the copy and the pass", true, true, true, false},
  };
  for (const Case& c : cases) {
    Frame frame(2.25f);
    DrawOp copy;
    copy.target = c.sameTarget ? &frame.back : &frame.dense;
    copy.source = &frame.logical;
    copy.key.kind = DrawKind::Copy;
    const int w = copy.target->width - (c.wholeCopy ? 0 : 9), h = copy.target->height;
    copy.key.rect = {0, 0, w, h, 0, 0, 640, 480};
    frame.list.Add(copy);
    if (c.somethingBetween) {
      DrawOp box;
      box.target = &frame.back;
      box.key.kind = DrawKind::Fill;
      frame.list.Add(box);
    }
    frame.Pass(&frame.logical);
    const DrawOp& pass = frame.list.ops().back();
    const Surface* under = CopyUnderPass(frame.list, pass, {2, 2, 1438, 1078});
    EXPECT_EQ(under, c.expected ? &frame.logical : nullptr) << c.what;
  }
  // A pass with nothing before it reads no copy.
  Frame frame(2.25f);
  EXPECT_EQ(CopyUnderPass(frame.list, frame.Pass(&frame.logical), {2, 2, 1438, 1078}), nullptr);
}

}  // namespace
}  // namespace platform::sdl
