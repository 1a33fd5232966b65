// A frame that repeats the last drawn one is neither drawn nor presented;
// anything that could change the picture, or the window's copy of it, makes
// the next frame drawn again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/sdl/frame_report.h"
#include "platform/sdl/pixel_probe.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

const Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

struct Look {
  int x = 10;
  bool blue = false;
  int fade = 128;
  float shaderGreen = 0;
};

class RedrawSkip : public SdlFixture {
 protected:
  void SetUp() override {
    SdlFixture::SetUp();
    Load();
  }
  void Load() {
    red_ = kit_->LoadImage(Png("red.png", 8, 8, std::vector<Rgba>(64, kRed)).c_str());
    blue_ = kit_->LoadImage(Png("blue.png", 8, 8, std::vector<Rgba>(64, kBlue)).c_str());
    stage_ = kit_->LoadImage(Png("stage.png", 8, 8, std::vector<Rgba>(64, kRed)).c_str());
    shader_ = kit_->LoadPixelShader(Text("add.pso",
                                         "#version 330 core\nin vec2 uv;\nout vec4 fragColor;\n"
                                         "uniform sampler2D tex0;\nuniform vec4 c[32];\n"
                                         "void main() { fragColor = vec4(texture(tex0, uv).rgb"
                                         " + c[23].rgb, 1.0); }\n")
                                        .c_str());
    ASSERT_TRUE(red_.valid());
    ASSERT_TRUE(shader_.valid());
    window_ = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window_, nullptr);
    // The window's first events and the start's own clear pass; then the
    // plain look is on screen and still.
    for (int i = 0; i < 5 && Frame({}); ++i) {
    }
  }

  // One pass of the game's loop: messages, the scene's drawing, the flip.
  // True when the frame was presented.
  bool Frame(const Look& look, const std::function<void()>& extra = {}) {
    kit_->ProcessMessages();
    kit_->ClearScreen();
    kit_->DrawImage(look.x, 10, look.blue ? blue_ : red_, true);
    kit_->SetBlendMode(kBlendAlpha, look.fade);
    kit_->DrawBox(50, 10, 60, 20, MakeColor(0, 255, 0), true);
    kit_->SetBlendMode(kBlendNone, 0);
    std::array<ShaderVertex, 6> v{};
    const std::array<std::array<float, 4>, 4> c{
        {{100, 100, 0, 0}, {140, 100, 1, 0}, {100, 140, 0, 1}, {140, 140, 1, 1}}};
    const int order[] = {0, 1, 3, 0, 3, 2};
    for (std::size_t i = 0; i < v.size(); ++i) {
      const auto& p = c[static_cast<std::size_t>(order[i])];
      v[i].x = p[0], v[i].y = p[1], v[i].rhw = 1, v[i].u = p[2], v[i].v = p[3];
    }
    kit_->SetPixelShader(shader_);
    kit_->SetShaderTexture(0, stage_);
    kit_->SetShaderConstant(23, {0.0f, look.shaderGreen, 0.0f, 0.0f});
    kit_->DrawPolygonsWithShader(v.data(), 2);
    if (extra) extra();
    kit_->FlipScreen();
    return LastFrameReport(*kit_).value_or(FrameReport{}).presented;
  }

  ImageHandle red_, blue_, stage_;
  ShaderHandle shader_;
  SDL_Window* window_ = nullptr;
};

TEST_F(RedrawSkip, AStillFrameIsNotDrawnAgainAndTheShownPictureStays) {
  EXPECT_FALSE(Frame({}));
  EXPECT_FALSE(Frame({}));
  // What is read back (and what the window shows) is still the picture.
  EXPECT_EQ(Pixel(12, 12), kRed);
  EXPECT_EQ(Pixel(120, 120), kRed);
  EXPECT_EQ(Pixel(200, 200), (Rgba{0, 0, 0, 255}));
}

TEST_F(RedrawSkip, AnyChangedOperationArgumentOrStateIsDrawn) {
  struct Case {
    const char* what;
    Look look;
    int x, y;
    Rgba expected;
  };
  const Case cases[] = {
      {"moved picture", {.x = 30}, 32, 12, kRed},
      {"other picture", {.blue = true}, 12, 12, kBlue},
      {"blend parameter", {.fade = 255}, 55, 15, (Rgba{0, 255, 0, 255})},
      {"shader constant", {.shaderGreen = 1.0f}, 120, 120, (Rgba{255, 255, 0, 255})},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(Frame({})) << c.what;
    EXPECT_TRUE(Frame(c.look)) << c.what;
    EXPECT_EQ(Pixel(c.x, c.y), c.expected) << c.what;
    EXPECT_FALSE(Frame(c.look)) << c.what;
    EXPECT_TRUE(Frame({})) << c.what;  // back to the plain look
  }
}

TEST_F(RedrawSkip, APictureWhoseContentChangedIsDrawnAgain) {
  ASSERT_FALSE(Frame({}));
  // Capturing the screen into the shader's picture changes that picture:
  // that frame is drawn, and the next one shows the new content.
  EXPECT_TRUE(Frame({.blue = true}, [&] { kit_->CaptureScreen(10, 10, 18, 18, stage_); }));
  EXPECT_TRUE(Frame({.blue = true}));
  EXPECT_EQ(Pixel(120, 120), kBlue);
  EXPECT_FALSE(Frame({.blue = true}));
}

TEST_F(RedrawSkip, WindowChangesAndExposureRedraw) {
  const std::function<void()> changes[] = {
      [&] { SDL_SetWindowSize(window_, 800, 600); },
      [&] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_EXPOSED;
        e.window.windowID = SDL_GetWindowID(window_);
        SDL_PushEvent(&e);
      },
  };
  for (const auto& change : changes) {
    ASSERT_FALSE(Frame({}));
    change();
    EXPECT_TRUE(Frame({}));
    EXPECT_FALSE(Frame({}));
  }
}

TEST_F(RedrawSkip, AHiddenWindowDrawsNothingAndRedrawsWhenShownAgain) {
  ASSERT_FALSE(Frame({}));
  SDL_HideWindow(window_);
  EXPECT_FALSE(Frame({.x = 30}));
  EXPECT_EQ(Pixel(32, 12), (Rgba{0, 0, 0, 255})) << "a hidden frame was drawn";
  SDL_ShowWindow(window_);
  EXPECT_TRUE(Frame({.x = 30}));
  EXPECT_EQ(Pixel(32, 12), kRed);
}

// Hidden, not even drawing into pictures is carried out: the one a hidden
// frame captured into keeps what it held, and frames shown again draw and
// capture afresh.
TEST_F(RedrawSkip, AHiddenWindowDrawsNothingIntoPicturesEither) {
  ASSERT_FALSE(Frame({}));
  SDL_HideWindow(window_);
  EXPECT_FALSE(Frame({.blue = true}, [&] { kit_->CaptureScreen(10, 10, 18, 18, stage_); }));
  SDL_ShowWindow(window_);
  EXPECT_TRUE(Frame({}));
  EXPECT_EQ(Pixel(120, 120), kRed) << "the hidden frame's capture was carried out";
  EXPECT_TRUE(Frame({.blue = true}, [&] { kit_->CaptureScreen(10, 10, 18, 18, stage_); }));
  EXPECT_TRUE(Frame({.blue = true}));
  EXPECT_EQ(Pixel(120, 120), kBlue);
}

TEST_F(RedrawSkip, ForcedRedrawDrawsEveryFrame) {
  kit_->PlatformEnd();
  kit_ = Checked(CreateSdlBackend({.paceFrames = false, .redrawEveryFrame = true}));
  ASSERT_EQ(kit_->PlatformInit(), 0);
  kit_->SetDrawTarget(kBackBuffer);
  Load();
  EXPECT_TRUE(Frame({}));
  EXPECT_TRUE(Frame({}));
}

}  // namespace
}  // namespace platform::sdl
