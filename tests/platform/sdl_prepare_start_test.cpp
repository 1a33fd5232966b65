// The kit starts video and loads the OpenGL driver before the start-up
// question; a start after that, a restart and an end without any start must
// all behave as without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/sdl/pixel_probe.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
namespace {

Rgba DrawBox(Backend& kit, Color color) {
  kit.ClearScreen();
  kit.DrawBox(10, 10, 20, 20, color, true);
  auto p = ReadPixels(kit, kBackBuffer, 12, 12, 1, 1);
  return p ? p->front() : Rgba{1, 2, 3, 4};
}

TEST(SdlPrepareStart, StartsRestartsAndEndsAsWithoutIt) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    auto kit = CreateSdlBackend({.paceFrames = false});
    PrepareStart(*kit);
    PrepareStart(*kit);  // a second time changes nothing
    ASSERT_EQ(kit->PlatformInit(), 0);
    EXPECT_EQ(DrawBox(*kit, 0xff0000), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(kit->FlipScreen(), 0);
    kit->PlatformEnd();
    // Once more from the start, the driver loaded again.
    PrepareStart(*kit);
    ASSERT_EQ(kit->PlatformInit(), 0);
    EXPECT_EQ(DrawBox(*kit, 0x0000ff), (Rgba{0, 0, 255, 255}));
    kit->PlatformEnd();
  }
  {
    // Prepared, never started: ending (and going away) lets everything go.
    auto kit = CreateSdlBackend({.paceFrames = false});
    PrepareStart(*kit);
    kit->PlatformEnd();
  }
  // Afterwards a fresh kit starts normally.
  auto kit = CreateSdlBackend({.paceFrames = false});
  ASSERT_EQ(kit->PlatformInit(), 0);
  EXPECT_EQ(DrawBox(*kit, 0x00ff00), (Rgba{0, 255, 0, 255}));
  kit->PlatformEnd();
}

}  // namespace
}  // namespace platform::sdl
