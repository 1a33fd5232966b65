// In the browser there is no fontconfig and no system font: the page's data
// carries the Japanese face the desktop gets for the game's face name, cut
// to the characters the game writes (fonts/, made by tools/web/subset-font.sh).
#ifdef __EMSCRIPTEN__
#include <cstdio>

#include "platform/sdl/font_finder.h"

namespace platform::sdl {
namespace {

bool Exists(const char* path) {
  if (std::FILE* f = std::fopen(path, "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}

}  // namespace

std::optional<FontFile> FindFontFile(const std::string&, bool bold) {
  constexpr const char* kRegular = "fonts/NotoSansCJKjp-Regular.otf";
  constexpr const char* kBold = "fonts/NotoSansCJKjp-Bold.otf";
  if (bold && Exists(kBold)) return FontFile{kBold, 0, true};
  if (Exists(kRegular)) return FontFile{kRegular, 0, false};
  return std::nullopt;
}

}  // namespace platform::sdl
#endif
