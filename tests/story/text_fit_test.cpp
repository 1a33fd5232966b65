// Every dialogue row must sit on the text window's clear inside, as the
// window picture is drawn: no ink on its frame or its decorations, and none
// past the screen's edges. Rows are measured the way the SDL backend draws
// them (font type, placement by the em box).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/text_measure.h"
#include "story/story_script.h"

namespace {

constexpr int kWindowX = 0, kWindowY = 300;  // where the story draws img/window.png

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The window picture as the game reads it, from the built run-time folder.
class WindowPicture {
 public:
  WindowPicture() {
    Surface loaded(IMG_Load("img/window.png"));
    if (loaded) pixels_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The panel's fill, at its middle: what "clear inside" means.
    if (pixels_) fill_ = At(pixels_->w / 2, pixels_->h / 2);
  }
  bool loaded() const { return pixels_ != nullptr; }
  int width() const { return pixels_->w; }
  int height() const { return pixels_->h; }
  // Whether the screen pixel (sx, sy) lies on the window's clear inside.
  bool ClearInside(int sx, int sy) const {
    const int x = sx - kWindowX, y = sy - kWindowY;
    if (x < 0 || y < 0 || x >= pixels_->w || y >= pixels_->h) return false;
    const auto p = At(x, y);
    for (std::size_t i = 0; i < p.size(); ++i)
      if (std::abs(p[i] - fill_[i]) > 2) return false;
    return true;
  }

 private:
  std::array<int, 4> At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch;
    return {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  Surface pixels_;
  std::array<int, 4> fill_{};
};

TEST(StoryTextFit, EveryRowLiesOnTheWindowsClearInside) {
  const WindowPicture window;
  ASSERT_TRUE(window.loaded()) << "img/window.png: " << IMG_GetError();
  int rows = 0;
  for (const story::SceneScript* script : story::AllScripts()) {
    for (std::size_t r = 0; r < script->routes.size(); ++r) {
      const auto& steps = script->routes[r].steps;
      for (std::size_t s = 0; s < steps.size(); ++s) {
        for (const story::Item& item : steps[s].items) {
          if (item.kind != story::Item::Kind::Text) continue;
          const story::FontStyle& font = story::StyleOf(item.font);
          const auto ink =
              platform::MeasureTextInk(font.face, font.size, font.thickness, font.type, item.text);
          ASSERT_TRUE(ink.has_value()) << "no font for " << font.face;
          ++rows;
          if (ink->right == 0) continue;  // nothing drawn
          // The first ink pixel, left to right, top to bottom, off the
          // window's clear inside.
          int offX = -1, offY = -1;
          for (int y = item.y + ink->top; y < item.y + ink->bottom && offX < 0; ++y)
            for (int x = item.x + ink->left; x < item.x + ink->right && offX < 0; ++x)
              if (!window.ClearInside(x, y)) offX = x, offY = y;
          EXPECT_LT(offX, 0) << script->name << " route " << r + 1 << " step " << s << ": \""
                             << item.text << "\" at (" << item.x << ", " << item.y
                             << ") has ink over the window's frame or decoration at (" << offX
                             << ", " << offY << "); its ink spans x " << item.x + ink->left
                             << " to " << item.x + ink->right << ", y " << item.y + ink->top
                             << " to " << item.y + ink->bottom;
        }
      }
    }
  }
  // Guards against measuring an empty screenplay and passing vacuously.
  EXPECT_GT(rows, 0);
}

}  // namespace
