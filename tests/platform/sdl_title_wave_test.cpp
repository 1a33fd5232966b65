// The title's rippling sea on the real renderer, with the game's own shader:
// the wave counter starts over every 641 frames, and the sea must not jump
// when it does; and the shader's quick sine keeps every row where the wave's
// formula puts it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/pixel_probe.h"
#include "tests/platform/sdl_scene_runner.h"

namespace platform::sdl {
namespace {

// The sea above the logo, clear of the pointer drawn at (0, 0).
constexpr int kX = 40, kY = 36, kW = 600, kH = 60;

using Pixels = std::vector<Rgba>;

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

namespace fs = std::filesystem;

// The ripple as its formula has it, with the true sine: each row of the
// screen copy slides by 5 px * sin(row * 2pi/64 + phase) plus half as much on
// a slower swell, both phases running whole cycles over the counter's period.
constexpr const char* kFormulaShader = R"(#version 330 core
in vec2 uv;
out vec4 fragColor;
uniform sampler2D tex0;
uniform vec4 c[32];
void main() {
  vec4 screen = c[22];
  vec4 wave = c[23];
  float row = uv.y * screen.y;
  float fast = wave.y * (11.0 / (641.0 / 60.0));
  float slow = wave.y * (5.0 / (641.0 / 60.0));
  float shift = wave.x * wave.z * sin(row * wave.w + fast);
  shift += 0.5 * wave.x * wave.z * sin(row * wave.w * 0.37 - slow);
  vec2 p = vec2(uv.x + shift * screen.z, uv.y);
  p.x = clamp(p.x, 0.5 * screen.z, 1.0 - 0.5 * screen.z);
  fragColor = vec4(texture(tex0, p).rgb, 1.0);
}
)";

// The title at each count of frames in `at` (ascending), from the run-time
// folder `dir`, less the pointer's corner.
std::vector<std::vector<Rgba>> TitleAt(const fs::path& dir, const std::vector<int>& at) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  std::vector<std::vector<Rgba>> shots;
  {
    SdlSceneRunner game;
    int done = 0;
    for (int frames : at) {
      if (!game.started() || !game.Stay(frames - done)) break;
      done = frames;
      shots.push_back(ReadPixels(game.backend(), kBackBuffer, 40, 0, 600, 480).value_or(Pixels{}));
    }
  }
  fs::current_path(previous);
  return shots;
}

TEST(SdlTitleWave, EveryRowSitsWhereTheWavesFormulaPutsIt) {
  // The same run-time folder but for the shader, which follows the formula.
  const fs::path dir = fs::temp_directory_path() / ("shionagi-wave-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "ShaderFiles");
  for (const char* part : {"img", "music"})
    fs::create_directory_symlink(fs::absolute(part), dir / part);
  std::ofstream(dir / "ShaderFiles" / "WaveEffectPixelShader.pso") << kFormulaShader;

  // Frames a quarter of the period apart, so both swells take several phases.
  const std::vector<int> at{37, 197, 357, 517};
  const auto game = TitleAt(fs::current_path(), at);
  const auto formula = TitleAt(dir, at);
  ASSERT_EQ(game.size(), at.size());
  ASSERT_EQ(formula.size(), at.size());
  for (std::size_t shot = 0; shot < at.size(); ++shot) {
    const auto &a = game[shot], &b = formula[shot];
    ASSERT_EQ(a.size(), 600u * 480u);
    ASSERT_EQ(b.size(), a.size());
    // A row off by a sixty-fourth of a pixel changes a colour by a
    // sixty-fourth of its step to the next pixel: a level or so on the
    // backdrop's sharpest edges. A wrong sine moves rows by pixels.
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      for (int ch = 0; ch < 3; ++ch)
        largest = std::max(largest, std::abs(int{a[i][ch]} - int{b[i][ch]}));
    EXPECT_LE(largest, 2) << "frame " << at[shot];
    EXPECT_LT(MeanDifference(a, b), 0.05) << "frame " << at[shot];
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace platform::sdl
