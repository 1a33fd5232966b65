#pragma once

#include <optional>
#include <string>

namespace platform {

// How far right of its x a UTF-8 string reaches when drawn with the face the
// game would pick for `face` at `size` and `thickness`, as the SDL backend
// draws it: up to the last pixel with any ink, so the empty advance after a
// final "・" does not count. Needs no window. Empty when no font could be
// opened or the string could not be drawn.
std::optional<int> MeasureTextWidth(const std::string& face, int size, int thickness,
                                    const std::string& utf8);

}  // namespace platform
