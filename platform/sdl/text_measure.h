#pragma once

#include <optional>
#include <string>

namespace platform {

// Width in pixels of a UTF-8 string drawn with the face the game would pick
// for `face` at `size` and `thickness`, as the SDL backend draws it. Needs no
// window. Empty when no font could be opened.
std::optional<int> MeasureTextWidth(const std::string& face, int size, int thickness,
                                    const std::string& utf8);

}  // namespace platform
