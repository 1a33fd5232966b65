// The path each draw takes: each fast path where its rule holds, and the
// plain path the same draw takes with that path's switch off.
#include "platform/sdl/draw_path.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform::sdl {
namespace {

// One of each surface kind that the cases choose between, plus the vertex list their quads go
// into. The ops built here point at these surfaces and hold indices into this list, so an op is
// usable only while its Frame lives.
struct Frame {
  Surface dense, unit, withAlpha, logical, opaque, seeThrough, oneColour;
  DrawList list;

  Frame() {
    // The size is 640 x 480 times the scale: 640 * 2.25 = 1440 and 480 * 2.25 = 1080. Keep the two
    // in step, since Pass works out its quad from the scale.
    dense.width = 1440, dense.height = 1080, dense.scale = {2.25f, 2.25f};
    dense.hasAlpha = false;
    unit.width = 640, unit.height = 480, unit.hasAlpha = false;
    withAlpha.width = 640, withAlpha.height = 480;
    logical.width = 640, logical.height = 480, logical.logicalDensity = true;
    opaque.width = 100, opaque.height = 50, opaque.opaque = true;
    seeThrough.width = 100, seeThrough.height = 50;
    oneColour.width = 100, oneColour.height = 50, oneColour.opaque = true;
    // Apart from its colour this matches `opaque`, so a case that swaps one for the other shows
    // what the colour alone changes.
    oneColour.colour = 0x000000;
  }
  // A picture upright from (x0, y0) to (x1, y1), read left to right unless
  // `mirrored`.
  DrawOp Picture(Surface* target, Surface* source, Sampling sampling, float x0, float y0, float x1,
                 float y1, float opacity = 1, bool mirrored = false) {
    // Builds a six-vertex quad showing the whole source. Opacity, sampling and mirroring are
    // parameters because each can push a draw off a fast path.
    DrawOp op;
    op.target = target;
    op.source = source;
    op.key.kind = DrawKind::Cell;
    op.key.sampling = static_cast<std::uint8_t>(sampling);
    op.key.keepAlpha = true;
    op.key.opacity = opacity;
    // Mirroring swaps only the texture's u, from 0..1 to 1..0. The corners stay upright, so the
    // path has to notice it from the texture coordinates and not from the positions.
    auto v = mirrored ? UprightQuad(x0, y0, x1, y1, 1, 0, 0, 1)
                      : UprightQuad(x0, y0, x1, y1, 0, 0, 1, 1);
    // An index and not a pointer: whoever uses the op reads the quad back with
    // list.vertices(firstVertex).
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    return op;
  }
  // Borrows Picture's quad and changes only the kind, so what sets a box apart here is its
  // DrawKind, not its vertices.
  DrawOp Fill(Surface* target, float opacity) {
    DrawOp op = Picture(target, &opaque, Sampling::Linear, 0, 0, 10, 10, opacity);
    op.key.kind = DrawKind::Fill;
    return op;
  }
  // In a copy the op's `target` is the surface read and its `source` the one written, the reverse
  // of a picture.
  DrawOp Copy(Surface* from, Surface* into, int width, int height) {
    DrawOp op;
    op.target = from;
    op.source = into;
    op.key.kind = DrawKind::Copy;
    // The box read, then the box written. From dense into logical that is 1440 x 1080 onto 640 x
    // 480, which needs scaling; from unit into withAlpha both are 640 x 480.
    op.key.rect = {0, 0, from->width, from->height, 0, 0, width, height};
    return op;
  }
  // A pass reads its screen through stages[0] and leaves `source` unset, unlike Picture and Copy.
  DrawOp Pass(Surface* target, Surface* read) {
    DrawOp op;
    op.target = target;
    op.stages[0] = read;
    op.key.kind = DrawKind::Shader;
    const float sx = target->scale.x, sy = target->scale.y;
    // The quad begins one logical pixel in and ends at the screen's far corner: on the dense
    // target it runs from (2.25, 2.25) to (1440, 1080), while the texture still runs from 0 to 1.
    auto v = UprightQuad(sx, sy, 640 * sx, 480 * sy, 0, 0, 1, 1);
    op.key.firstVertex = list.AddVertices(v.data(), 6);
    op.key.vertexCount = 6;
    return op;
  }
};

struct Case {
  // Printed when an expectation fails, since the cases share one loop and one line number.
  const char* what;
  // A plain function pointer, so the lambdas in the table can capture nothing and must take their
  // surfaces from the Frame they are handed.
  DrawOp (*make)(Frame&);
  DrawPath path;
  // The switch that turns the path off, and the path then taken.
  std::optional<FastPath> off = std::nullopt;
  // Read only when `off` names a switch; the other cases are checked once.
  DrawPath without = DrawPath::Plain;
  bool canCopyImages = true;
};

TEST(DrawPath, EachDrawTakesItsPathAndThePlainOneWithItsSwitchOff) {
  const Case cases[] = {
      {"a clear",
       [](Frame& f) {
         // An op with nothing set but its target is a clear, so the kind need not be named here.
         DrawOp op;
         op.target = &f.dense;
         return op;
       },
       DrawPath::Clear},
      {"a copy at the picture's size",
       [](Frame& f) { return f.Copy(&f.unit, &f.withAlpha, 640, 480); }, DrawPath::Copy},
      {"a copy into a screen of another density",
       [](Frame& f) { return f.Copy(&f.dense, &f.logical, 640, 480); }, DrawPath::CopyScaled},
      {"a pass over a logical screen onto a denser target",
       [](Frame& f) { return f.Pass(&f.dense, &f.logical); }, DrawPath::StretchedPass,
       FastPath::StretchedPass, DrawPath::Pass},
      {"a pass over a logical screen at 640 x 480",
       [](Frame& f) { return f.Pass(&f.unit, &f.logical); }, DrawPath::Pass},
      {"a pass over a picture", [](Frame& f) { return f.Pass(&f.dense, &f.opaque); },
       DrawPath::Pass},
      {"an opaque picture one to one",
       [](Frame& f) { return f.Picture(&f.unit, &f.opaque, Sampling::Nearest, 4, 4, 104, 54); },
       DrawPath::TexelCopy, FastPath::TexelCopy, DrawPath::Plain},
      {"one to one where the driver copies no textures",
       [](Frame& f) { return f.Picture(&f.unit, &f.opaque, Sampling::Nearest, 4, 4, 104, 54); },
       DrawPath::Plain, std::nullopt, DrawPath::Plain, false},
      {"one to one, mirrored",
       [](Frame& f) {
         // The size matches texel for texel, 100 x 50 onto 4..104 by 4..54, but the columns are
         // read from right to left, which rules out the texel copy.
         return f.Picture(&f.unit, &f.opaque, Sampling::Nearest, 4, 4, 104, 54, 1, true);
       },
       DrawPath::Plain},
      {"one to one, see-through",
       [](Frame& f) { return f.Picture(&f.unit, &f.seeThrough, Sampling::Nearest, 4, 4, 104, 54); },
       DrawPath::Plain},
      {"an opaque picture one to one, faded",
       [](Frame& f) {
         // The geometry of the texel copy case again; only the opacity of 0.5 differs, since a
         // straight copy cannot blend.
         return f.Picture(&f.unit, &f.opaque, Sampling::Nearest, 4, 4, 104, 54, 0.5f);
       },
       DrawPath::Plain},
      {"a box", [](Frame& f) { return f.Fill(&f.unit, 1); }, DrawPath::Fill},
      {"a picture of one colour, stretched",
       [](Frame& f) { return f.Picture(&f.unit, &f.oneColour, Sampling::Linear, 0, 0, 640, 480); },
       DrawPath::Fill, FastPath::OneColour, DrawPath::Resampled},
      {"a picture of one colour faded full screen",
       [](Frame& f) {
         // Fading does not stop the fill: one colour at half strength is still one colour over the
         // whole box.
         return f.Picture(&f.dense, &f.oneColour, Sampling::Linear, 0, 0, 1440, 1080, 0.5f);
       },
       DrawPath::Fill, FastPath::OneColour, DrawPath::Resampled},
      {"a picture filtered onto whole device pixels",
       [](Frame& f) { return f.Picture(&f.dense, &f.opaque, Sampling::Linear, 9, 9, 234, 122); },
       DrawPath::Resampled, FastPath::Resampled, DrawPath::Filtered},
      {"filtered onto a fraction of a device pixel",
       [](Frame& f) { return f.Picture(&f.dense, &f.opaque, Sampling::Linear, 9.5f, 9, 234, 122); },
       DrawPath::Resampled, FastPath::Resampled, DrawPath::Filtered},
      {"filtered at 640 x 480",
       [](Frame& f) { return f.Picture(&f.unit, &f.opaque, Sampling::Linear, 9, 9, 234, 122); },
       DrawPath::Resampled, FastPath::Resampled, DrawPath::Filtered},
      {"filtered at 640 x 480, faded",
       [](Frame& f) {
         // From here on three cases each change one thing about an unmirrored, full-strength draw
         // that keeps its alpha: the opacity, the direction, then keepAlpha. Each alone is enough
         // to fall back to Filtered at this size.
         return f.Picture(&f.unit, &f.seeThrough, Sampling::Linear, 9, 9, 234, 122, 0.5f);
       },
       DrawPath::Filtered},
      {"filtered at 640 x 480, mirrored",
       [](Frame& f) {
         return f.Picture(&f.unit, &f.seeThrough, Sampling::Linear, 9, 9, 234, 122, 1, true);
       },
       DrawPath::Filtered},
      {"filtered at 640 x 480, its alpha not its own",
       [](Frame& f) {
         DrawOp op = f.Picture(&f.unit, &f.seeThrough, Sampling::Linear, 9, 9, 234, 122);
         op.key.keepAlpha = false;
         return op;
       },
       DrawPath::Filtered},
  };
  for (const Case& c : cases) {
    // A new Frame for each case, so no vertices or surface changes carry over from the one before.
    Frame frame;
    const DrawOp op = c.make(frame);
    const DrawVertex* v = frame.list.vertices(op.key.firstVertex);
    PathContext at{FastPaths(), c.canCopyImages};
    EXPECT_EQ(ChoosePath(op, v, at), c.path) << c.what;
    if (!c.off) continue;
    // Only the named switch goes off and the others stay on. That is why a picture of one colour
    // falls to Resampled and not all the way to Filtered.
    at.fast = at.fast.Without(*c.off);
    EXPECT_EQ(ChoosePath(op, v, at), c.without) << c.what << ", its switch off";
  }
}

// What a resampled draw keeps: the device pixels it covers and its part of
// the picture, left to right.
TEST(DrawPath, AResampledDrawKeepsItsBoxAndReadsThePictureLeftToRight) {
  Frame frame;
  const DrawOp op =
      frame.Picture(&frame.dense, &frame.opaque, Sampling::Linear, 9, 9, 234, 122, 1, true);
  const auto draw = Resampling(op, frame.list.vertices(op.key.firstVertex), FastPaths());
  ASSERT_TRUE(draw.has_value());
  EXPECT_TRUE(draw->mirrored);
  // The box is 234 - 9 = 225 wide and 122 - 9 = 113 high, in device pixels of the dense target.
  EXPECT_EQ(draw->key.width, 225);
  EXPECT_EQ(draw->key.height, 113);
  // The quad's u runs from 1 to 0, yet the key holds it from left to right; the direction is kept
  // in `mirrored`, outside the key.
  EXPECT_EQ(draw->key.uv, (std::array<float, 4>{0, 0, 1, 1}));
}

// A draw kept as drawn covers the whole device pixels its quad touches, and
// a move by a fraction of a pixel is another copy.
TEST(DrawPath, ADrawKeptAsDrawnCoversThePixelsItTouches) {
  Frame frame;
  const DrawOp op = frame.Picture(&frame.unit, &frame.seeThrough, Sampling::Linear, 44.8f, 295.2f,
                                  275.2f, 424.8f);
  const auto draw = Resampling(op, frame.list.vertices(op.key.firstVertex), FastPaths());
  ASSERT_TRUE(draw.has_value());
  EXPECT_TRUE(draw->asDrawn);
  // The left and top edges round down and the far edges round up: 44.8 to 275.2 covers pixels 44
  // up to 276, so 232 wide, and 295.2 to 424.8 covers 295 up to 425, so 130 high.
  EXPECT_EQ(draw->left, 44);
  EXPECT_EQ(draw->top, 295);
  EXPECT_EQ(draw->key.width, 232);
  EXPECT_EQ(draw->key.height, 130);
  // The same quad half a pixel further right. It now touches 45 up to 276, which is 231 pixels and
  // not 232.
  const DrawOp moved = frame.Picture(&frame.unit, &frame.seeThrough, Sampling::Linear, 45.3f,
                                     295.2f, 275.7f, 424.8f);
  const auto other = Resampling(moved, frame.list.vertices(moved.key.firstVertex), FastPaths());
  ASSERT_TRUE(other.has_value());
  EXPECT_FALSE(other->key == draw->key);
}

}  // namespace
}  // namespace platform::sdl
