#include "platform/sdl/picture_levels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::sdl {

float LeastLevelOfDetail(const DrawVertex* vertices, int count, int width, int height) {
  double least = std::numeric_limits<double>::infinity();
  const double w = width, h = height;
  for (int t = 0; t < count; ++t) {
    const DrawVertex &a = vertices[3 * t], &b = vertices[3 * t + 1], &c = vertices[3 * t + 2];
    // The affine map from the target's pixels to the picture's texels.
    const double x1 = b.x - a.x, y1 = b.y - a.y, x2 = c.x - a.x, y2 = c.y - a.y;
    const double det = x1 * y2 - y1 * x2;
    if (det == 0) continue;
    const double s1 = (b.u - a.u) * w, t1 = (b.v - a.v) * h;
    const double s2 = (c.u - a.u) * w, t2 = (c.v - a.v) * h;
    const double dsdx = (s1 * y2 - s2 * y1) / det, dtdx = (t1 * y2 - t2 * y1) / det;
    const double dsdy = (s2 * x1 - s1 * x2) / det, dtdy = (t2 * x1 - t1 * x2) / det;
    const double rho = std::max({std::abs(dsdx), std::abs(dtdx), std::abs(dsdy), std::abs(dtdy)});
    least = std::min(least, rho > 0 ? std::log2(rho) : -std::numeric_limits<double>::infinity());
  }
  return static_cast<float>(least);
}

int CornerTexelsRead(float lod) {
  if (!(lod < 20)) return std::numeric_limits<int>::max();
  const double level = std::max(0.0, std::floor(static_cast<double>(lod)));
  return static_cast<int>(
      std::ceil(2 * std::exp2(static_cast<double>(lod)) + std::exp2(level + 2)));
}

int ClearCorners(const unsigned char* texels, int width, int height, int pitch, int alpha) {
  const auto clear = [&](int x, int y) { return texels[y * pitch + x * 4 + alpha] == 0; };
  const int most = std::min({512, width / 2, height / 2});
  int side = 0;
  // The square grows by a row and a column at each corner at a time.
  for (; side < most; ++side) {
    for (int i = 0; i <= side; ++i) {
      const int x = side, y = i;  // the new column, then (swapped) the new row
      if (!clear(x, y) || !clear(y, x) || !clear(width - 1 - x, y) || !clear(width - 1 - y, x) ||
          !clear(x, height - 1 - y) || !clear(y, height - 1 - x) ||
          !clear(width - 1 - x, height - 1 - y) || !clear(width - 1 - y, height - 1 - x))
        return side;
    }
  }
  return side;
}

int LevelsUnread(float finest, int width, int height) {
  // The driver's level of detail is a float with few bits below the point
  // (and a fast logarithm): a draw this close above a whole level counts as
  // reading the level above.
  constexpr float kMargin = 1.0f / 16;
  // Far more than any picture has.
  constexpr int kMost = 24;
  if (!(finest - kMargin >= 1)) return 0;
  int n = finest - kMargin >= kMost ? kMost : static_cast<int>(std::floor(finest - kMargin));
  while (n > 0 && (width % (1 << n) != 0 || height % (1 << n) != 0)) --n;
  return n;
}

}  // namespace platform::sdl
