// Showing the back buffer one to one in the window copies it pixel for pixel:
// what lands in the window is what a nearest blit would have put there.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/sdl/renderer.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

std::vector<std::uint8_t> WindowPixels() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

using Present = SdlFixture;

TEST_F(Present, OneToOneIsTheBackBufferUpsideUp) {
  Renderer renderer;  // in the kit's context, beside the kit's own renderer
  ASSERT_TRUE(renderer.Init());
  SDL_Surface* pixels =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(pixels, nullptr);
  std::mt19937 random(11);
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = static_cast<std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < kScreenWidth * 4; ++x)
      row[x] = x % 4 == 3 ? 255 : static_cast<std::uint8_t>(random());
  }
  auto picture = renderer.Upload(pixels);
  SDL_FreeSurface(pixels);
  ASSERT_TRUE(picture);
  const float w = kScreenWidth, h = kScreenHeight;
  renderer.DrawCell({picture, 0, 0, kScreenWidth, kScreenHeight},
                    {{{0, 0}, {w, 0}, {w, h}, {0, h}}}, false, false);
  renderer.Flush();

  // The reference: the back buffer blitted with nearest filtering, its top
  // row to the window's top.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer.backBuffer().framebuffer.get());
  glBlitFramebuffer(0, 0, kScreenWidth, kScreenHeight, 0, kScreenHeight, kScreenWidth, 0,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  const auto blitted = WindowPixels();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  renderer.Present(kScreenWidth, kScreenHeight);
  const auto shown = WindowPixels();
  EXPECT_TRUE(shown == blitted);
  // Spot check against the picture itself: its top-left pixel is the
  // window's top-left, and the window's bottom row is GL's row 0.
  const std::size_t topLeft = static_cast<std::size_t>(kScreenHeight - 1) * kScreenWidth * 4;
  std::vector<std::uint8_t> backTopLeft(4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, renderer.backBuffer().framebuffer.get());
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, backTopLeft.data());
  EXPECT_EQ(std::vector<std::uint8_t>(shown.begin() + topLeft, shown.begin() + topLeft + 4),
            backTopLeft);
}

}  // namespace
}  // namespace platform::sdl
