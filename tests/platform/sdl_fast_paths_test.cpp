// Every fast path of the renderer gives the picture the plain way gives: the
// game's screens, from the title through its fade-out to a battle and its
// result, at 640 x 480 and in a 1440 x 1080 window, drawn with every fast
// path on and with each one off. Two take another filter to the same
// picture at 1440 x 1080 and are held to a likeness there instead (40 dB).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/sdl/fast_paths.h"
#include "platform/sdl/pixel_probe.h"
#include "tests/platform/sdl_scene_runner.h"

namespace platform::sdl {
namespace {

struct Shot {
  std::string where;
  std::vector<Rgba> pixels;
};

struct Window {
  int width, height;
};
constexpr Window kWindows[] = {{640, 480}, {1440, 1080}};

// A press and release of the left button at logical (x, y), in the
// window's own pixels.
void Click(const Window& window, int x, int y) {
  const int wx = x * window.width / kScreenWidth, wy = y * window.height / kScreenHeight;
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = wx;
  e.motion.y = wy;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = wx;
  e.button.y = wy;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
}

// The title, a click on single play and its fade, the character screen, a
// story screen, a battle and a result, with the frames around each that the
// shortcuts between frames (a repeat, a few changed boxes) draw.
std::vector<Shot> PlayScreens(const FastPaths& paths, const Window& window) {
  std::vector<Shot> shots;
  SdlSceneRunner game({.paceFrames = false, .fastPaths = paths, .seed = 7});
  if (!game.started()) return shots;
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), window.width, window.height);
  const auto shoot = [&](const char* where) {
    const auto size = DevicePixelSize(game.backend(), kBackBuffer);
    if (!size) return;
    shots.push_back({where, ReadPixels(game.backend(), kBackBuffer, 0, 0, size->width, size->height)
                                .value_or(std::vector<Rgba>{})});
  };
  game.Stay(3);
  shoot("the title");
  game.Stay(1);
  shoot("the title a frame later");
  Click(window, 160, 360);
  game.Stay(30);
  shoot("the title's fade");
  game.Stay(90);
  shoot("the character screen");
  game.Stay(1);
  shoot("the character screen again");
  game::Progress().chosenCharacter = 1;
  game.Visit(scene::Game1, 5);
  shoot("the prologue");
  game.Visit(scene::Action1, 240);
  shoot("the first battle");
  game.Stay(1);
  shoot("the first battle a frame later");
  game.Visit(scene::Result1, 120);
  shoot("its result");
  return shots;
}

// Peak signal to noise over the colour channels, in dB (infinite when equal).
double Psnr(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int c = 0; c < 3; ++c) {
      const double d = static_cast<double>(a[i][c]) - static_cast<double>(b[i][c]);
      sum += d * d;
    }
  if (sum == 0) return INFINITY;
  return 10 * std::log10(255.0 * 255.0 * 3.0 * static_cast<double>(a.size()) / sum);
}

class SdlFastPaths : public ::testing::TestWithParam<FastPath> {};

TEST_P(SdlFastPaths, TheScreensLookAsWithEveryFastPathOn) {
  const FastPath off = GetParam();
  for (const Window& window : kWindows) {
    const auto all = PlayScreens(FastPaths(), window);
    const auto without = PlayScreens(FastPaths().Without(off), window);
    ASSERT_EQ(all.size(), 9u) << "the game did not start";
    ASSERT_EQ(without.size(), all.size());
    // The click was taken: the title faded, and the character screen came.
    EXPECT_FALSE(all[0].pixels == all[2].pixels);
    EXPECT_FALSE(all[2].pixels == all[3].pixels);
    // At 640 x 480 the pass is not stretched and pictures are only kept as
    // drawn, to the bit. A frame drawn again where it would have repeated
    // draws its shrunk pictures resampled a frame sooner, through the
    // resampling's filter.
    const bool filtered = window.width != kScreenWidth &&
                          (off == FastPath::StretchedPass || off == FastPath::Resampled ||
                           off == FastPath::RepeatedFrame);
    for (std::size_t i = 0; i < all.size(); ++i) {
      const std::string where = all[i].where + " at " + std::to_string(window.width);
      ASSERT_EQ(without[i].pixels.size(), all[i].pixels.size()) << where;
      ASSERT_FALSE(all[i].pixels.empty()) << where;
      if (filtered)
        EXPECT_GE(Psnr(all[i].pixels, without[i].pixels), 40.0) << where;
      else
        EXPECT_TRUE(all[i].pixels == without[i].pixels)
            << where << ": " << Psnr(all[i].pixels, without[i].pixels) << " dB";
    }
  }
}

std::vector<FastPath> EveryFastPath() {
  std::vector<FastPath> paths;
  for (int i = 0; i < static_cast<int>(FastPath::kCount); ++i)
    paths.push_back(static_cast<FastPath>(i));
  return paths;
}

INSTANTIATE_TEST_SUITE_P(EachOff, SdlFastPaths, ::testing::ValuesIn(EveryFastPath()),
                         [](const auto& info) {
                           std::string name(kFastPathNames[static_cast<std::size_t>(info.param)]);
                           std::erase(name, '-');
                           return name;
                         });

TEST(FastPathNames, TurnOffWhatTheyNameAndReportTheRest) {
  std::string unknown;
  const FastPaths some = FastPaths::Off("changed-boxes, texel-copy  wobble", &unknown);
  EXPECT_FALSE(some.on(FastPath::ChangedBoxes));
  EXPECT_FALSE(some.on(FastPath::TexelCopy));
  EXPECT_TRUE(some.on(FastPath::RepeatedFrame));
  EXPECT_EQ(unknown, "wobble");
  const FastPaths none = FastPaths::Off("all");
  for (int i = 0; i < static_cast<int>(FastPath::kCount); ++i)
    EXPECT_FALSE(none.on(static_cast<FastPath>(i))) << kFastPathNames[static_cast<std::size_t>(i)];
  EXPECT_EQ(FastPaths::Off(""), FastPaths());
}

}  // namespace
}  // namespace platform::sdl
