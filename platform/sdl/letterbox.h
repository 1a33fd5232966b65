// The back buffer is 640 x 480 and the window may be any size: the picture is
// scaled to fit while keeping 4:3, with black bars on the sides that are left
// over. Kept free of SDL so the arithmetic can be tested on its own.
#pragma once

namespace platform::sdl {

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

}  // namespace platform::sdl
