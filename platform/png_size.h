#pragma once

#include <optional>
#include <string>

namespace platform {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Reads the width and height from a PNG file's header, without decoding it.
std::optional<ImageSize> ReadPngSize(const std::string& path);

}  // namespace platform
