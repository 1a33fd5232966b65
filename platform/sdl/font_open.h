// Opens the TTF face the kit draws a font with. SDL_ttf must be initialised.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/sdl/font_finder.h"
#include "platform/sdl/sdl_objects.h"

namespace platform::sdl {

struct Face {
  FontPtr font;  // null when no font at all can be opened
  // Pixels from the top of SDL_ttf's line box down to the top of the em box.
  // The game places a row by its em box (a 20-pixel font at y 400 fills 400
  // to 420); a face's line box reaches well above that (a Japanese face's
  // ascent is about 1.16 em).
  int emTop = 0;
};

// The em box's top above the baseline, as a fraction of the em, per font
// file. Reading it means opening the file once more with FreeType, so each
// file is read once and remembered.
class EmAscents {
 public:
  double Of(const FontFile& file);

 private:
  std::map<std::pair<std::string, int>, double> known_;
};

// The face fontconfig picks for `face` (a Japanese one when the named face is
// missing) at `size` pixels; bold when `thickness` asks for it.
Face OpenFace(const std::string& face, int size, int thickness, EmAscents& ascents);

// The normal type draws hard-edged glyphs, the anti-aliased types smooth ones.
// `type` is a font's own (the default type already resolved).
constexpr bool IsSmoothType(int type) { return type != kFontTypeNormal; }

// A row of text rendered as the kit renders it: smooth, or with every pixel
// either fully inked or empty.
SurfacePtr RenderRow(TTF_Font* font, bool smooth, const char* utf8, SDL_Color color);

}  // namespace platform::sdl
