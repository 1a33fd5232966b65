// The title's rippling sea on the real renderer, with the game's own shader:
// the wave counter starts over every 641 frames, and the sea must not jump
// when it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/sdl/pixel_probe.h"
#include "tests/platform/sdl_scene_runner.h"

namespace platform::sdl {
namespace {

// The sea above the logo, clear of the pointer drawn at (0, 0).
constexpr int kX = 40, kY = 36, kW = 600, kH = 60;

double MeanDifference(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
  long total = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int ch = 0; ch < 3; ++ch) total += std::abs(int{a[i][ch]} - int{b[i][ch]});
  return static_cast<double>(total) / static_cast<double>(a.size() * 3);
}

TEST(SdlTitleWave, TheSeaMovesAsLittleAtTheCountersWrapAsOnAnyOtherFrame) {
  SdlSceneRunner game;
  ASSERT_TRUE(game.started());
  // Frames 639 to 642 show the counter at 639, 640, then 0 and 1.
  ASSERT_TRUE(game.Stay(638));
  std::vector<std::vector<Rgba>> frames;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(game.Stay(1));
    auto pixels = ReadPixels(game.backend(), kBackBuffer, kX, kY, kW, kH);
    ASSERT_TRUE(pixels.has_value());
    frames.push_back(*pixels);
  }
  const double before = MeanDifference(frames[0], frames[1]);
  const double wrap = MeanDifference(frames[1], frames[2]);
  const double after = MeanDifference(frames[2], frames[3]);
  // The sea does move from frame to frame...
  EXPECT_GT(std::min(before, after), 0.0);
  // ...and at the wrap by no more than a frame's worth (a jump of many
  // pixels would differ many times more).
  EXPECT_LT(wrap, 2.0 * std::max(before, after))
      << "before " << before << ", wrap " << wrap << ", after " << after;
}

}  // namespace
}  // namespace platform::sdl
