// In the browser there is no fontconfig and no system font: the page's data
// carries the Japanese face the desktop gets for the game's face name.
#ifdef __EMSCRIPTEN__
#include "platform/sdl/bundled_font.h"
#include "platform/sdl/font_finder.h"

namespace platform::sdl {

std::optional<FontFile> FindFontFile(const std::string&, bool bold) {
  return BundledFontFile(bold);
}

}  // namespace platform::sdl
#endif
