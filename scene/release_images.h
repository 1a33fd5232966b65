#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/platform.h"

namespace scene {

// Frees the pictures a scene loaded and clears their handles, so that a
// second release, or a draw after it, touches nothing.
inline void ReleaseImage(platform::Handle& image) {
  platform::DeleteImage(image);
  image = platform::kNoHandle;
}

inline void ReleaseImages(std::initializer_list<platform::Handle*> images) {
  for (platform::Handle* image : images) ReleaseImage(*image);
}

template <std::size_t N>
void ReleaseImages(std::array<platform::Handle, N>& images) {
  for (platform::Handle& image : images) ReleaseImage(image);
}

}  // namespace scene
