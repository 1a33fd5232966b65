// A picture file "img/NAME.png" comes with the same picture rendered at
// other densities: "img/NAME@2x.png" and "img/NAME@3x.png" at two and three
// times its size, or, for a picture the game only draws smaller than its own
// size, "img/NAME@0.5x.png", "img/NAME@0.25x.png" and "img/NAME@0.1666x.png"
// at a half, a quarter and a sixth (the asset build's list of shrunk
// pictures, assets/CMakeLists.txt, says which; the kit tells them by their
// half file). A draw reads the least dense of the files a picture has that
// still has a texel for every pixel it covers on screen: a denser one costs
// memory and time to read and is shrunk by more than bilinear filtering
// reads, a less dense one would be stretched and blurred. So no draw shrinks
// the file it reads by more than half.
//
// Pure: which files there are, what they are called and which one a draw
// reads; the kit reads them (sdl_kit_pictures.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::sdl {

// One density a picture file may have: texels per pixel of the 1x picture,
// and the ending its name has in place of ".png".
struct Density {
  double texels;
  std::string_view ending;
};

// Every density there is, least dense first. The browser's download stops
// at 2x (tools/web/web-data.sh leaves the 3x files out): they would add
// megabytes to a page that must stay small, and a phone at three device
// pixels per pixel draws from the 2x files, a little stretched.
//
// A sixth is written a hair under it, as the asset build rounds a file's
// sides up to whole texels: the file is then a sixth of the picture exactly.
inline constexpr std::array kDensities{
    Density{0.1666, "@0.1666x.png"}, Density{0.25, "@0.25x.png"},
    Density{0.5, "@0.5x.png"},       Density{1, ".png"},
    Density{2, "@2x.png"},
#ifndef __EMSCRIPTEN__
    Density{3, "@3x.png"},
#endif
};
inline constexpr std::size_t kDensityCount = kDensities.size();

// The index in kDensities of the density of `texels`.
constexpr std::size_t DensityIndex(double texels) {
  std::size_t i = 0;
  while (i < kDensityCount && kDensities[i].texels != texels) ++i;
  return i;
}
// The picture's own file, whose size GetImageSize tells.
inline constexpr std::size_t kOwnDensity = DensityIndex(1);

// The densities one picture has files for, one bit per index of kDensities.
using DensitySet = std::uint8_t;
constexpr DensitySet DensityBit(std::size_t index) { return static_cast<DensitySet>(1u << index); }
// What a picture has but for a shrunk one: its own and the denser files.
inline constexpr DensitySet kUsualPicture = [] {
  DensitySet set = 0;
  for (std::size_t i = kOwnDensity; i < kDensityCount; ++i) set |= DensityBit(i);
  return set;
}();
// What a shrunk picture has instead: its own and the less dense ones.
inline constexpr DensitySet kShrunkPicture = [] {
  DensitySet set = 0;
  for (std::size_t i = 0; i <= kOwnDensity; ++i) set |= DensityBit(i);
  return set;
}();
// The file that tells a shrunk picture: its half.
inline constexpr std::size_t kHalfDensity = DensityIndex(0.5);

// The index in kDensities of the file a draw reads that spans `need` device
// pixels per pixel of the 1x picture, among those in `has`: the least dense
// that is at least `need`, the densest when none is. `has` holds kOwnDensity.
constexpr std::size_t DensityFor(double need, DensitySet has) {
  // A scale computed from window sizes may land a hair above a density.
  constexpr double kSlack = 1e-4;
  std::size_t densest = kOwnDensity;
  for (std::size_t i = 0; i < kDensityCount; ++i) {
    if ((has & DensityBit(i)) == 0) continue;
    if (need <= kDensities[i].texels + kSlack) return i;
    densest = i;
  }
  return densest;
}

// "img/NAME.png" -> "img/NAME@2x.png" for density 2 (index 3); empty for
// the picture's own density and for a path without the ".png" ending,
// which has no other files.
inline std::string DensePath(std::string_view path, std::size_t index) {
  constexpr std::string_view kPng = ".png";
  if (!path.ends_with(kPng) || index == kOwnDensity || index >= kDensityCount) return {};
  path.remove_suffix(kPng.size());
  return std::string(path) + std::string(kDensities[index].ending);
}

}  // namespace platform::sdl
