// Every picture file "img/NAME.png" comes with "img/NAME@2x.png" and
// "img/NAME@3x.png", the same picture rendered at two and three times the
// size. A draw reads the smallest of them that still has a texel for every
// pixel it covers on screen: denser files cost memory and time to read, a
// less dense one would be stretched and blurred.
#pragma once

#include <string>
#include <string_view>

namespace platform::sdl {

// The densest file there is. The browser's download stops at 2x
// (tools/web/web-data.sh leaves the 3x files out): they would add 4 MB of
// gzip to a page that must stay small, and a phone at three device pixels
// per pixel draws from the 2x files, a little stretched.
#ifdef __EMSCRIPTEN__
constexpr int kMaxDensity = 2;
#else
constexpr int kMaxDensity = 3;
#endif

// The density (1 to kMaxDensity) for a draw that spans `need` device pixels
// per pixel of the 1x picture: the least that is at least `need`, the
// densest when none is.
constexpr int DensityFor(double need) {
  // A scale computed from window sizes may land a hair above a whole number.
  constexpr double kSlack = 1e-4;
  for (int d = 1; d < kMaxDensity; ++d)
    if (need <= d + kSlack) return d;
  return kMaxDensity;
}

// "img/NAME.png" -> "img/NAME@2x.png" for density 2; empty for a path
// without the ".png" ending, which has no denser files.
inline std::string DensePath(std::string_view path, int density) {
  if (!path.ends_with(".png") || density < 2) return {};
  return std::string(path.substr(0, path.size() - 4)) + "@" + std::to_string(density) + "x.png";
}

}  // namespace platform::sdl
