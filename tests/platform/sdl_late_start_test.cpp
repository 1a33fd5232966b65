// A start that fails once and then works, as when the display resets while
// the start-up question closes: nothing is reported, and the title is built
// again on the running platform, so it shows and plays.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/run_game.h"
#include "game/game_progress.h"
#include "input/input_state.h"
#include "platform/sdl/pixel_probe.h"
#include "platform/sdl/sdl_backend.h"

namespace platform::sdl {
namespace {

// No real display may answer the start-up question during the test; the
// driver named by SDL_VIDEODRIVER decides whether a start works.
class LateStart : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
      unsetenv(name);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_)
      value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  static void Driver(const char* name) { setenv("SDL_VIDEODRIVER", name, 1); }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(LateStart, OnlyASecondFailureInARowIsReported) {
  auto kit = CreateSdlBackend({.paceFrames = false});
  ::testing::internal::CaptureStderr();
  Driver("no-such-driver");
  EXPECT_EQ(kit->PlatformInit(), -1);
  Driver("offscreen");
  EXPECT_EQ(kit->PlatformInit(), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  kit->PlatformEnd();

  ::testing::internal::CaptureStderr();
  Driver("no-such-driver");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(kit->PlatformInit(), -1);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.rfind("shionagi: cannot start: ", 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(LateStart, TheGameShowsItsTitleAfterAStartThatWorkedTheSecondTime) {
  input::State() = {};
  game::Progress() = {};
  InstallBackend(CreateSdlBackend({.paceFrames = false}));
  Driver("no-such-driver");
  int frames = 0;
  LiveCounts held{};
  int litPixels = 0;
  app::RunOptions options;
  options.beforeFirstScene = [] { Driver("offscreen"); };  // between the two starts
  options.afterFrame = [&](const scene::SceneMgr&) {
    if (++frames < 40) return;
    held = CurrentBackend()->GetLiveCounts();
    if (auto pixels = ReadPixels(*CurrentBackend(), kBackBuffer, 0, 0, 640, 480))
      for (const Rgba& p : *pixels) litPixels += (p[0] | p[1] | p[2]) != 0 ? 1 : 0;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  };
  ::testing::internal::CaptureStderr();
  const int code = app::RunGame(options);
  const std::string said = ::testing::internal::GetCapturedStderr();
  InstallBackend(nullptr);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(said.find("cannot start"), std::string::npos) << said;
  EXPECT_EQ(frames, 40);
  EXPECT_GE(held.images, 5);  // the title's pictures, loaded on the running platform
  EXPECT_GE(held.shaders, 1);
  EXPECT_GT(litPixels, 640 * 480 / 2) << "the title did not show";
}

}  // namespace
}  // namespace platform::sdl
