// A frame dropped by a browser catching up leaves the back buffer holding the
// last drawn frame: the next frame shown redraws only where it differs from
// that one, and still comes out whole. A mark drawn straight into the back
// buffer, far from any change, tells a partial redraw (the mark stays) from
// a whole one (it is painted over).
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/sdl/renderer.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

constexpr Color kBackdrop = 0x203040, kRed = 0xff0000;
const std::array<std::uint8_t, 3> kBackdropRgb{0x20, 0x30, 0x40}, kRedRgb{0xff, 0, 0},
    kMarkRgb{0, 0xff, 0};

class DroppedFrame : public SdlFixture {
 protected:
  void SetUp() override {
    SdlFixture::SetUp();
    ASSERT_TRUE(renderer_.Init());  // in the kit's context, beside the kit's own renderer
    // The first frame carries the start's own clear along with it.
    Record(300);
    ASSERT_TRUE(renderer_.EndFrame(true));
  }
  // The backdrop and a small red square at x.
  void Record(int x) {
    renderer_.SetTarget(nullptr);
    renderer_.Clear();
    renderer_.FillRect(0, 0, 640, 480, kBackdrop);
    renderer_.FillRect(x, 10, 20, 20, kRed);
  }
  void Mark() {
    glBindFramebuffer(GL_FRAMEBUFFER, renderer_.backBuffer().framebuffer.get());
    glEnable(GL_SCISSOR_TEST);
    glScissor(600, 400, 10, 10);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  std::array<std::uint8_t, 3> At(int x, int y) {
    std::array<std::uint8_t, 4> p{};
    glBindFramebuffer(GL_FRAMEBUFFER, renderer_.backBuffer().framebuffer.get());
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());  // row 0 is the top
    return {p[0], p[1], p[2]};
  }
  Renderer renderer_;
};

TEST_F(DroppedFrame, TheNextFrameShownRedrawsOnlyWhatDiffersFromTheLastDrawnOne) {
  Record(10);
  ASSERT_TRUE(renderer_.EndFrame(true));
  Mark();
  Record(100);  // never shown
  renderer_.DropFrame();
  Record(200);
  ASSERT_TRUE(renderer_.EndFrame(false));
  EXPECT_EQ(At(605, 405), kMarkRgb) << "drawn whole after a dropped frame";
  EXPECT_EQ(At(205, 15), kRedRgb);
  EXPECT_EQ(At(15, 15), kBackdropRgb) << "the last drawn frame's square stayed";
  EXPECT_EQ(At(105, 15), kBackdropRgb) << "the dropped frame was drawn";
}

TEST_F(DroppedFrame, OneCarriedOutInPartBeforeItWasDroppedMakesTheNextDrawnWhole) {
  Record(10);
  ASSERT_TRUE(renderer_.EndFrame(true));
  Record(100);
  renderer_.Flush();  // as for pixels read back
  renderer_.DropFrame();
  // The same as the last drawn frame, yet the back buffer no longer holds it.
  Record(10);
  ASSERT_TRUE(renderer_.EndFrame(false)) << "taken for a still frame";
  EXPECT_EQ(At(105, 15), kBackdropRgb);
  EXPECT_EQ(At(15, 15), kRedRgb);
}

}  // namespace
}  // namespace platform::sdl
