// The game draws in 640 x 480 logical pixels and the window may be any size:
// the picture fits the window keeping 4:3, with black bars on the sides that
// are left over, and is drawn at the window's own pixels. This is where
// logical positions become device pixels and back. Kept free of SDL and
// OpenGL so the arithmetic can be tested on its own.
#pragma once

#include <algorithm>
#include <array>

namespace platform::sdl {

struct Point2 {
  float x = 0, y = 0;
};

struct ViewRect {
  int x = 0, y = 0, width = 0, height = 0;  // origin top-left, y down
  bool operator==(const ViewRect&) const = default;
};

// Where the back buffer lands inside a window of the given size (in the
// window's own pixels). Empty for an empty window.
ViewRect FitBackBuffer(int windowWidth, int windowHeight, int bufferWidth, int bufferHeight);

struct BufferPoint {
  int x = 0, y = 0;
  bool operator==(const BufferPoint&) const = default;
};

// A window pixel as a back-buffer pixel. Points on the bars, or beyond the
// window, map outside 0..bufferWidth-1 / 0..bufferHeight-1 rather than being
// clamped: a drag that leaves the window keeps moving.
BufferPoint WindowToBuffer(int windowX, int windowY, const ViewRect& view, int bufferWidth,
                           int bufferHeight);

// Device pixels per logical pixel of a draw target, across and down (the
// two differ by a hair when the window's 4:3 part is not a whole number of
// pixels in both directions).
struct ViewScale {
  float x = 1, y = 1;
  bool operator==(const ViewScale&) const = default;
  bool unit() const { return x == 1.0f && y == 1.0f; }
  float larger() const { return std::max(x, y); }
};

// The scale that makes `logicalWidth x logicalHeight` span
// `deviceWidth x deviceHeight`.
ViewScale ScaleBetween(int deviceWidth, int deviceHeight, int logicalWidth, int logicalHeight);

// How many device pixels `logical` pixels span: rounded, at least 1.
int DeviceLength(int logical, float scale);

// A quad's corners (top-left, top-right, bottom-right, bottom-left) in
// logical pixels, placed on the device. An upright quad has its corners
// rounded to whole device pixels, the same rounding for every quad: two
// pictures that meet in logical pixels meet on one device pixel boundary,
// whatever the scale, and each spans whole pixels. At scale 1 positions stay
// exactly as given (a picture drawn at a fractional scale keeps its
// fractional edges, as it always has).
std::array<Point2, 4> QuadOnDevice(const std::array<Point2, 4>& logical, ViewScale scale);

// A rectangle of logical pixels on the device, by the same rounding.
ViewRect RectOnDevice(int x, int y, int width, int height, ViewScale scale);

}  // namespace platform::sdl
