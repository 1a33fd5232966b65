// The title's ripple copies the screen into a picture every frame, after
// drawing a backdrop that does not change: a copy that would give the same
// pixels as the last one is left out. A mark put straight into the copied
// picture tells a copy left out (the mark stays) from one made (it goes).
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>

#include "platform/sdl/renderer.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

using Rgb = std::array<std::uint8_t, 3>;
constexpr Color kSea = 0x203040, kSand = 0xc0a060;
constexpr Rgb kSeaRgb{0x20, 0x30, 0x40}, kSandRgb{0xc0, 0xa0, 0x60}, kMarkRgb{0, 0xff, 0};

class ScreenCopy : public SdlFixture {
 public:  // the cases below reach in
  void SetUp() override {
    SdlFixture::SetUp();
    ASSERT_TRUE(renderer_.Init());  // in the kit's context, beside the kit's own renderer
    copy_.surface = renderer_.MakeScreen(640, 480, false, ScreenDensity::kBackBuffer);
    ASSERT_TRUE(copy_.surface);
    copy_.width = 640, copy_.height = 480;
  }
  // A frame as the title draws one: clear, backdrop, copy, something on top.
  void Frame(Color backdrop, bool clear = true) {
    renderer_.SetTarget(nullptr);
    if (clear) renderer_.Clear();
    renderer_.FillRect(0, 0, 640, 480, backdrop);
    ASSERT_TRUE(renderer_.CopyToCell(0, 0, 640, 480, copy_));
    renderer_.FillRect(10, 10, 20, 20, 0xff0000);
  }
  void Mark() {
    glBindFramebuffer(GL_FRAMEBUFFER, copy_.surface->framebuffer.get());
    glEnable(GL_SCISSOR_TEST);
    glScissor(300, 200, 10, 10);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  Rgb Copied() {
    std::array<std::uint8_t, 4> p{};
    glBindFramebuffer(GL_FRAMEBUFFER, copy_.surface->framebuffer.get());
    glReadPixels(305, 205, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return {p[0], p[1], p[2]};
  }
  Renderer renderer_;
  ImageCell copy_;
};

TEST_F(ScreenCopy, TheSameFrameAgainLeavesTheCopyOutAndAnyChangeMakesIt) {
  struct Case {
    const char* what;
    void (*before)(ScreenCopy&);
    Color backdrop;
    bool clear;
    Rgb expected;
  };
  const Case cases[] = {
      {"the same frame again (left out)", nullptr, kSea, true, kMarkRgb},
      {"another backdrop", nullptr, kSand, true, kSandRgb},
      {"the picture drawn into in a frame between",
       [](ScreenCopy& t) {
         t.renderer_.SetTarget(t.copy_.surface);
         t.renderer_.FillRect(0, 0, 8, 8, 0xffffff);
         t.renderer_.EndFrame(true);
       },
       kSea, true, kSeaRgb},
      {"a frame that does not begin with a clear", nullptr, kSea, false, kSeaRgb},
      {"after a dropped frame that copied something else",
       [](ScreenCopy& t) {
         t.Frame(kSand);
         t.renderer_.DropFrame();
       },
       kSea, true, kSeaRgb},
  };
  for (const Case& c : cases) {
    // The same frame twice (the first frame also carries the start's own
    // clear), so that the next one could repeat it.
    Frame(kSea);
    ASSERT_TRUE(renderer_.EndFrame(true));
    Frame(kSea);
    ASSERT_TRUE(renderer_.EndFrame(true));
    Mark();
    if (c.before != nullptr) c.before(*this);
    Frame(c.backdrop, c.clear);
    ASSERT_TRUE(renderer_.EndFrame(true));
    EXPECT_EQ(Copied(), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace platform::sdl
