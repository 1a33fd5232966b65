#pragma once

#include <optional>
#include <string>

#include "platform/platform.h"

namespace platform {

// Where a row's ink lies when the SDL backend draws it at (x, y), relative to
// (x, y): columns [left, right) and rows [top, bottom) hold every pixel with
// any ink, so the empty advance after a final "・" does not count.
struct TextInk {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The ink of a UTF-8 row drawn with the face the game would pick for `face`
// at `size`, `thickness` and font `type`. Needs no window. Empty when no font
// could be opened or the row could not be drawn; all zero for a row with no
// ink.
std::optional<TextInk> MeasureTextInk(const std::string& face, int size, int thickness, int type,
                                      const std::string& utf8);

// How far right of its x the row's ink reaches (anti-aliased).
std::optional<int> MeasureTextWidth(const std::string& face, int size, int thickness,
                                    const std::string& utf8);

}  // namespace platform
