#include "platform/sdl/font_open.h"

#include "platform/sdl/font_finder.h"

namespace platform::sdl {

FontPtr OpenFace(const std::string& face, int size, int thickness) {
  if (size <= 0) return nullptr;
  const bool bold = IsBoldThickness(thickness);
  const auto file = FindFontFile(face, bold);
  if (!file) return nullptr;
  // At 72 dpi SDL_ttf's point size is the pixel size the game means.
  FontPtr font(TTF_OpenFontIndex(file->path.c_str(), size, file->index));
  if (!font) return nullptr;
  if (bold && !file->bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  return font;
}

}  // namespace platform::sdl
