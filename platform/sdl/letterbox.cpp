#include "platform/sdl/letterbox.h"

#include <cmath>

namespace platform::sdl {

ViewRect FitBackBuffer(int windowWidth, int windowHeight, int bufferWidth, int bufferHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || bufferWidth <= 0 || bufferHeight <= 0) return {};
  // Compare the aspect ratios by cross-multiplying so that an exact 4:3
  // window gets no bar at all.
  const long long wide = static_cast<long long>(windowWidth) * bufferHeight;
  const long long tall = static_cast<long long>(windowHeight) * bufferWidth;
  ViewRect r;
  if (wide > tall) {  // window wider than 4:3: bars left and right
    r.height = windowHeight;
    r.width = static_cast<int>(tall / bufferHeight);
    r.x = (windowWidth - r.width) / 2;
  } else {  // taller (or exact): bars above and below
    r.width = windowWidth;
    r.height = static_cast<int>(wide / bufferWidth);
    r.y = (windowHeight - r.height) / 2;
  }
  return r;
}

BufferPoint WindowToBuffer(int windowX, int windowY, const ViewRect& view, int bufferWidth,
                           int bufferHeight) {
  if (view.width <= 0 || view.height <= 0) return {};
  // Floor, not truncation towards zero, so that points left of or above the
  // picture become negative buffer pixels instead of collapsing onto 0.
  const double fx = static_cast<double>(windowX - view.x) * bufferWidth / view.width;
  const double fy = static_cast<double>(windowY - view.y) * bufferHeight / view.height;
  return {static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy))};
}

}  // namespace platform::sdl
