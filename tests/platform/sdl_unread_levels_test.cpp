// A picture drawn only shrunk keeps none of the largest levels its draws do
// not read. Every draw stays the same pixel for pixel as
// from the picture with every level; a draw that needs a finer level reads
// the file again, once, and a file broken in between costs one line on
// stderr and a softer draw.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/sdl/kit_files.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

// Every texel unlike its neighbours, so that a level read in place of
// another, or other weights between two levels, change the drawn pixels;
// squares of `clear` texels at the corners fully transparent.
std::vector<fixture::Rgba> Noise(int w, int h, unsigned seed, int clear = 48) {
  std::mt19937 random(seed);
  std::vector<fixture::Rgba> pixels(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool corner = std::min(x, w - 1 - x) < clear && std::min(y, h - 1 - y) < clear;
      pixels[static_cast<std::size_t>(y * w + x)] = {
          static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
          static_cast<std::uint8_t>(random()),
          static_cast<std::uint8_t>(corner ? 0 : random() | 0x80)};
    }
  return pixels;
}

class SdlUnreadLevelsTest : public SdlFixture {
 protected:
  // The window takes the size and the next frame follows it.
  void UseWindow(int w, int h) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), w, h);
    ASSERT_EQ(kit_->ProcessMessages(), 0);
    const auto size = DevicePixelSize(*kit_, kBackBuffer);
    ASSERT_TRUE(size && size->width == w && size->height == h);
  }
  struct Draw {
    int x = 320, y = 240;
    double scale = 1, angle = 0;
    bool mirrored = false;
  };
  // One frame drawing `image` turned and scaled about (x, y) (nothing for
  // kInvalidHandle); the whole back buffer afterwards.
  std::vector<Rgba> Frame(ImageHandle image, const Draw& d) {
    kit_->ClearScreen();
    if (image.valid()) kit_->DrawImageRotated(d.x, d.y, d.scale, d.angle, image, true, d.mirrored);
    kit_->FlipScreen();
    const auto size = DevicePixelSize(*kit_, kBackBuffer);
    auto pixels = ReadPixels(*kit_, kBackBuffer, 0, 0, size->width, size->height);
    return pixels ? *pixels : std::vector<Rgba>{};
  }
  // A few frames of the same draw: its levels are made in the first.
  void Settle(ImageHandle image, const Draw& d) {
    for (int i = 0; i < 3; ++i) Frame(image, d);
  }
  // The draw again after a frame without it, so that it is carried out with
  // the picture as it is now.
  std::vector<Rgba> Redraw(ImageHandle image, const Draw& d) {
    Frame(kInvalidHandle, d);
    return Frame(image, d);
  }
  // The same pixels from a file of their own, drawn once unscaled: a
  // picture that keeps every level, to compare with.
  ImageHandle Whole(const std::string& path) {
    const std::string copy = (dir_ / ("whole-" + std::to_string(copies_++) + ".png")).string();
    std::filesystem::copy_file(path, copy);
    const auto image = kit_->LoadImage(copy.c_str());
    kit_->ClearScreen();
    kit_->DrawImage(0, 0, image, true);
    kit_->FlipScreen();
    return image;
  }
  int Reloads() { return ReadFileCounts(*kit_).value_or(FileCounts{}).pictureReloads; }
  int LetGo(ImageHandle image) { return LevelsLetGo(*kit_, image).value_or(-1); }
  int copies_ = 0;
};

int Differing(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
  if (a.size() != b.size() || a.empty()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] == b[i] ? 0 : 1;
  return n;
}

TEST_F(SdlUnreadLevelsTest, DrawsAreTheSameAsFromAPictureThatKeptEverything) {
  struct Case {
    const char* what;
    const char* file;  // a picture of the game, or noise of w x h
    int w, h, clear;
    int windowW, windowH;
    Draw draw;
    int letGo;
  };
  const Case cases[] = {
      // Level of detail log2 5 = 2.32: levels 2 and 3 read.
      {"a title button where the title draws it",
       "img/singleplay.png",
       0,
       0,
       0,
       640,
       480,
       {160, 360, 0.2},
       2},
      {"noise at 0.3", nullptr, 256, 192, 48, 640, 480, {320, 240, 0.3}, 1},
      {"noise mirrored at 0.15", nullptr, 256, 192, 48, 640, 480, {311, 233, 0.15, 0, true}, 2},
      // 150 x 90 halves once exactly, 75 x 45 no further.
      {"sides that halve once", nullptr, 150, 90, 48, 640, 480, {320, 240, 0.2}, 1},
      {"an odd side", nullptr, 151, 90, 48, 640, 480, {320, 240, 0.2}, 0},
      // Its corner pixels may read the largest level.
      {"corners not clear", nullptr, 256, 192, 0, 640, 480, {320, 240, 0.2}, 0},
      // So may the pixels along its edges.
      {"turned", nullptr, 256, 192, 48, 640, 480, {320, 240, 0.15, 0.6}, 0},
      // Full screen at 1080p: log2 (1 / (0.2 * 2.25)) = 1.15.
      {"full screen", nullptr, 256, 192, 48, 1440, 1080, {320, 240, 0.2}, 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    std::string path = c.file != nullptr ? c.file : "";
    if (path.empty()) {
      const std::string name = "noise" + std::to_string(n) + ".png";
      path = Png(name.c_str(), c.w, c.h, Noise(c.w, c.h, n, c.clear));
    }
    ++n;
    const auto image = kit_->LoadImage(path.c_str());
    const auto whole = Whole(path);
    ASSERT_TRUE(image.valid() && whole.valid()) << c.what;
    UseWindow(c.windowW, c.windowH);
    const int reloads = Reloads();
    Settle(image, c.draw);
    EXPECT_EQ(LetGo(image), c.letGo) << c.what;
    EXPECT_EQ(LetGo(whole), 0) << c.what;
    EXPECT_EQ(Differing(Redraw(image, c.draw), Redraw(whole, c.draw)), 0) << c.what;
    EXPECT_EQ(Reloads(), reloads) << c.what;
    kit_->DeleteImage(image);
    kit_->DeleteImage(whole);
  }
}

// A draw that needs a level the picture let go reads the file again, once,
// and draws as the picture that kept everything does; the levels made again
// leave out what no draw so far has read.
TEST_F(SdlUnreadLevelsTest, ADrawNeedingAFinerLevelReadsTheFileAgainOnce) {
  struct Case {
    const char* what;
    int windowW, windowH;
    double scale;
    int letGoAfter;
  };
  const Case cases[] = {
      {"drawn larger", 640, 480, 0.6, 0},
      {"full screen", 1440, 1080, 0.2, 1},
  };
  const auto pixels = Noise(256, 192, 11);
  int n = 0;
  for (const Case& c : cases) {
    UseWindow(640, 480);
    const std::string path =
        Png(("noise" + std::to_string(n++) + ".png").c_str(), 256, 192, pixels);
    const auto image = kit_->LoadImage(path.c_str());
    const auto whole = Whole(path);
    ASSERT_TRUE(image.valid() && whole.valid());
    Settle(image, {320, 240, 0.2});
    ASSERT_EQ(LetGo(image), 2) << c.what;
    const int reloads = Reloads();

    UseWindow(c.windowW, c.windowH);
    const Draw draw{320, 240, c.scale};
    const auto expected = Frame(whole, draw);
    EXPECT_EQ(Differing(Frame(image, draw), expected), 0) << c.what;
    EXPECT_EQ(Reloads(), reloads + 1) << c.what;
    Settle(image, draw);
    EXPECT_EQ(Reloads(), reloads + 1) << c.what << ": read again after the first draw";
    EXPECT_EQ(LetGo(image), c.letGoAfter) << c.what;
    EXPECT_EQ(Differing(Redraw(image, draw), Redraw(whole, draw)), 0) << c.what;
    kit_->DeleteImage(image);
    kit_->DeleteImage(whole);
  }
}

// A picture larger than the screen can be shown whole only shrunk: from its
// load on it holds no full-size level, and its draws are those of the
// picture that kept everything; one drawn at its own size reads its file
// again, once.
TEST_F(SdlUnreadLevelsTest, APictureLargerThanTheScreenIsNotHeldAtFullSizeBeforeItsFirstDraw) {
  struct Case {
    const char* what;
    int w, h, clear;
    double scale;
    int letGoAtLoad, letGoDrawn, reloads;
  };
  const Case cases[] = {
      {"a title button's size, drawn as the title draws it", 1152, 648, 48, 0.2, 1, 2, 0},
      {"drawn at its own size", 1152, 648, 48, 1.0, 1, 0, 1},
      {"the screen's size", 640, 480, 48, 0.2, 0, 2, 0},
      {"an odd side", 1153, 648, 48, 0.2, 0, 0, 0},
      {"corners not clear", 1152, 648, 0, 0.2, 0, 0, 0},
  };
  UseWindow(640, 480);
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "large" + std::to_string(n) + ".png";
    const std::string path = Png(name.c_str(), c.w, c.h, Noise(c.w, c.h, 20 + n, c.clear));
    ++n;
    const int reloads = Reloads();
    const auto image = kit_->LoadImage(path.c_str());
    ASSERT_TRUE(image.valid()) << c.what;
    EXPECT_EQ(LetGo(image), c.letGoAtLoad) << c.what;
    EXPECT_EQ(Reloads(), reloads) << c.what;
    const auto whole = Whole(path);
    ASSERT_TRUE(whole.valid()) << c.what;
    const int before = Reloads();
    const Draw draw{320, 240, c.scale};
    Settle(image, draw);
    EXPECT_EQ(LetGo(image), c.letGoDrawn) << c.what;
    EXPECT_EQ(Reloads(), before + c.reloads) << c.what;
    EXPECT_EQ(Differing(Redraw(image, draw), Redraw(whole, draw)), 0) << c.what;
    kit_->DeleteImage(image);
    kit_->DeleteImage(whole);
  }
}

// The file is broken, gone or another picture by the time a draw needs its
// largest level again: one line names it, and the picture is drawn from the
// levels it kept, softer, without the file being tried again.
TEST_F(SdlUnreadLevelsTest, AFileBrokenInBetweenCostsOneLineAndASofterDraw) {
  // Opaque but for clear corners.
  std::vector<fixture::Rgba> grey(128 * 96, {200, 200, 200, 255});
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 128; ++x)
      if (std::min(x, 127 - x) < 40 && std::min(y, 95 - y) < 40)
        grey[static_cast<std::size_t>(y * 128 + x)] = {0, 0, 0, 0};
  for (const char* what : {"broken", "gone", "resized"}) {
    const std::string path = Png((std::string(what) + ".png").c_str(), 128, 96, grey);
    const auto image = kit_->LoadImage(path.c_str());
    ASSERT_TRUE(image.valid());
    Settle(image, {320, 240, 0.2});
    ASSERT_EQ(LetGo(image), 2) << what;
    const int reloads = Reloads();
    if (std::string(what) == "broken") Text((std::string(what) + ".png").c_str(), "not a picture");
    if (std::string(what) == "gone") std::filesystem::remove(path);
    if (std::string(what) == "resized")
      Png((std::string(what) + ".png").c_str(), 32, 24, std::vector<fixture::Rgba>(32 * 24));

    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) {
      Frame(image, {320, 240, 1.0});
      // Drawn, from the 32 x 24 level kept.
      EXPECT_EQ(Pixel(320, 240), (Rgba{200, 200, 200, 255})) << what;
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << what << ": " << err;
    EXPECT_NE(err.find(path), std::string::npos) << what << ": " << err;
    EXPECT_EQ(Reloads(), reloads) << what;
    EXPECT_EQ(LetGo(image), 2) << what;
    kit_->DeleteImage(image);
  }
}

}  // namespace
}  // namespace platform::sdl
