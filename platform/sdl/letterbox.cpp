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

ViewScale ScaleBetween(int deviceWidth, int deviceHeight, int logicalWidth, int logicalHeight) {
  if (deviceWidth <= 0 || deviceHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return {};
  return {static_cast<float>(deviceWidth) / static_cast<float>(logicalWidth),
          static_cast<float>(deviceHeight) / static_cast<float>(logicalHeight)};
}

int DeviceLength(int logical, float scale) {
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(logical) * scale)));
}

std::array<Point2, 4> QuadOnDevice(const std::array<Point2, 4>& logical, ViewScale scale) {
  std::array<Point2, 4> device{};
  if (scale.unit()) return logical;
  const auto& [tl, tr, br, bl] = logical;
  const bool upright = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x;
  for (std::size_t i = 0; i < device.size(); ++i) {
    device[i] = {logical[i].x * scale.x, logical[i].y * scale.y};
    if (upright) device[i] = {std::round(device[i].x), std::round(device[i].y)};
  }
  return device;
}

ViewRect RectOnDevice(int x, int y, int width, int height, ViewScale scale) {
  // The same float product and rounding as QuadOnDevice, so that a box and a
  // picture sharing an edge share it on the device too.
  const auto at = [](int v, float s) {
    return static_cast<int>(std::round(static_cast<float>(v) * s));
  };
  const int left = at(x, scale.x), top = at(y, scale.y);
  return {left, top, at(x + width, scale.x) - left, at(y + height, scale.y) - top};
}

}  // namespace platform::sdl
