// Once a screen has settled, its frames allocate nothing: counted with a
// replacement of the global operator new over 600 frames per screen, the
// scenes and the SDL backend (recording, comparing and drawing) together.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/platform/sdl_scene_runner.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Every plain form is replaced, so that each allocation is freed by its own
// kind (the sanitizer build checks that).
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
    const long before = allocations.load();
    EXPECT_GT(before - atChange, 0) << "scene " << id;
    ASSERT_TRUE(game.Stay(600)) << "scene " << id;
    ASSERT_EQ(game.currentId(), id) << "the screen moved on by itself";
    EXPECT_EQ(allocations.load() - before, 0) << "scene " << id;
  }
}

}  // namespace
}  // namespace platform::sdl
