// Once a screen has settled, its frames allocate nothing: counted with a
// replacement of the global operator new over 600 frames per screen, the
// scenes and the SDL backend (recording, comparing and drawing) together.
// Nor do they read picture files again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/platform/sdl_fixture.h"
#include "tests/platform/sdl_scene_runner.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every plain form is replaced, so that each allocation is freed by its own
// kind (the sanitizer build checks that). GCC sees a vector built and freed
// in one test body as new paired with free; the pairs here are malloc and free.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size) {
  if (void* p = operator new(size, std::nothrow)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace platform::sdl {
namespace {

TEST(SdlFrameAllocation, SettledScreensAllocateNothingPerFrame) {
  SdlSceneRunner game;
  ASSERT_TRUE(game.started()) << "the offscreen video driver did not start";
  constexpr std::array kScreens{scene::Menu,    scene::Choose,  scene::Game2,  scene::Game1,
                                scene::Action1, scene::Result1, scene::Story2, scene::Result3};
  for (scene::SceneId id : kScreens) {
    // Loading, first text rows and storage growth belong to the first frames
    // (and show that the count is live).
    const long atChange = allocations.load();
    ASSERT_TRUE(game.Visit(id, 120)) << "scene " << id;
    // Every file the screen draws from is read by now, the one each shrunk
    // picture reads too; none is read while the screen stays.
    const int decodes = game.files().pictureDecodes;
    const long before = allocations.load();
    EXPECT_GT(before - atChange, 0) << "scene " << id;
    ASSERT_TRUE(game.Stay(600)) << "scene " << id;
    ASSERT_EQ(game.currentId(), id) << "the screen moved on by itself";
    EXPECT_EQ(allocations.load() - before, 0) << "scene " << id;
    EXPECT_EQ(game.files().pictureDecodes, decodes) << "scene " << id;
  }
}

// A picture growing frame by frame in a full-screen window is filtered to a
// new device size every frame: sizes that come and go allocate nothing.
class SdlZoomAllocation : public SdlFixture {};

TEST_F(SdlZoomAllocation, APictureZoomingAtFullScreenAllocatesNothingPerFrame) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1440, 1080);
  ASSERT_EQ(kit_->ProcessMessages(), 0);
  const std::string path =
      Png("zoom.png", 100, 60, std::vector<fixture::Rgba>(6000, {200, 100, 50, 255}));
  const auto image = kit_->LoadImage(path.c_str());
  ASSERT_TRUE(image.valid());
  // 4.5 device pixels wider each frame.
  const auto frame = [&](int i) {
    kit_->ClearScreen();
    kit_->DrawImageRotated(320, 240, 1.0 + 0.02 * i, 0.0, image, true, false);
    kit_->FlipScreen();
  };
  for (int i = 0; i < 10; ++i) frame(i);
  const long before = allocations.load();
  for (int i = 10; i < 110; ++i) frame(i);
  EXPECT_EQ(allocations.load() - before, 0);
  // The device pixel at the logical centre.
  EXPECT_EQ(Pixel(720, 540), (Rgba{200, 100, 50, 255}));
}

}  // namespace
}  // namespace platform::sdl
