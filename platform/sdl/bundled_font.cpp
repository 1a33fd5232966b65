/*
 * Looks for the face by opening files relative to the working directory. Asked for bold with only
 * the regular file there, it gives the regular one; with neither, nothing.
 */
#include "platform/sdl/bundled_font.h"

#include <cstdio>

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

std::optional<FontFile> BundledFontFile(bool bold) {
  constexpr const char* kRegular = "fonts/NotoSansCJKjp-Regular.otf";
  constexpr const char* kBold = "fonts/NotoSansCJKjp-Bold.otf";
  if (bold && Exists(kBold)) return FontFile{kBold, 0, true};
  if (Exists(kRegular)) return FontFile{kRegular, 0, false};
  return std::nullopt;
}

}  // namespace platform::sdl
