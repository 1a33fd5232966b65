// A picture drawn smaller samples levels that the renderer draws itself; they
// must be the very levels the driver's own glGenerateMipmap would give.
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

std::vector<std::uint8_t> Level(const Surface& s, int level) {
  GLint w = 0, h = 0;
  glBindTexture(GL_TEXTURE_2D, s.texture.get());
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

using PictureLevels = SdlFixture;

TEST_F(PictureLevels, AreTheDriversOwnLevels) {
  Renderer renderer;  // in the kit's context, beside the kit's own renderer
  ASSERT_TRUE(renderer.Init());
  struct Size {
    int w, h;
  };
  // The title's buttons, and sizes whose halvings go odd and reach 1 x n.
  for (const Size size : {Size{1152, 648}, Size{37, 10}, Size{5, 81}}) {
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(pixels, nullptr);
    std::mt19937 random(7);
    for (int y = 0; y < size.h; ++y) {
      auto* row = static_cast<std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
      for (int x = 0; x < size.w * 4; ++x) row[x] = static_cast<std::uint8_t>(random());
    }
    auto ours = renderer.Upload(pixels);
    auto drivers = renderer.Upload(pixels);
    SDL_FreeSurface(pixels);
    ASSERT_TRUE(ours && drivers);

    renderer.MakeLevels(*ours);
    glBindTexture(GL_TEXTURE_2D, drivers->texture.get());
    glGenerateMipmap(GL_TEXTURE_2D);

    int levels = 0;
    for (int w = size.w, h = size.h; w > 1 || h > 1; w = std::max(w / 2, 1), h = std::max(h / 2, 1))
      ++levels;
    for (int level = 0; level <= levels; ++level)
      EXPECT_TRUE(Level(*ours, level) == Level(*drivers, level))
          << size.w << " x " << size.h << ", level " << level;
  }
}

}  // namespace
}  // namespace platform::sdl
