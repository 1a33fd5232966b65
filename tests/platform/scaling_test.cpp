// The arithmetic between the window and the 640 x 480 back buffer.
#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

namespace platform::sdl {
namespace {

struct FitCase {
  int windowW, windowH;
  ViewRect expected;
};

TEST(Letterbox, FitsTheBufferKeepingFourToThree) {
  const FitCase cases[] = {
      {640, 480, {0, 0, 640, 480}},      // the window as opened
      {1280, 960, {0, 0, 1280, 960}},    // exact 4:3, no bars
      {1280, 768, {128, 0, 1024, 768}},  // wide: bars left and right
      {1366, 768, {171, 0, 1024, 768}},  // odd leftover splits down
      {640, 600, {0, 60, 640, 480}},     // tall: bars above and below
      {0, 0, {}},                        // minimised
  };
  for (const auto& c : cases)
    EXPECT_EQ(FitBackBuffer(c.windowW, c.windowH, 640, 480), c.expected)
        << c.windowW << "x" << c.windowH;
}

TEST(Letterbox, MapsWindowPixelsToBufferPixels) {
  const ViewRect wide{128, 0, 1024, 768};
  struct Case {
    int wx, wy;
    BufferPoint expected;
  } cases[] = {
      {128, 0, {0, 0}},         // picture's top-left corner
      {1151, 767, {639, 479}},  // its bottom-right pixel
      {640, 384, {320, 240}},   // centre
      {127, 10, {-1, 6}},       // on the left bar: just outside the picture
      {2000, -10, {1170, -7}},  // beyond the window during a drag
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowToBuffer(c.wx, c.wy, wide, 640, 480), c.expected) << c.wx << "," << c.wy;
}

TEST(Letterbox, EveryBufferPixelIsReachedFromTheWindow) {
  // At 1.6 times the size, every window pixel maps somewhere and no buffer
  // column or row is skipped.
  const ViewRect view = FitBackBuffer(1024, 768, 640, 480);
  std::vector<bool> columns(640), rows(480);
  for (int x = 0; x < 1024; ++x) columns.at(WindowToBuffer(x, 0, view, 640, 480).x) = true;
  for (int y = 0; y < 768; ++y) rows.at(WindowToBuffer(0, y, view, 640, 480).y) = true;
  EXPECT_EQ(std::count(columns.begin(), columns.end(), false), 0);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), false), 0);
}

}  // namespace
}  // namespace platform::sdl
