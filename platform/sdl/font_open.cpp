#include "platform/sdl/font_open.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>

namespace platform::sdl {
namespace {

// The em box's top above the baseline, as a fraction of the em: the typo
// ascender where the face has one (880/1000 in the Japanese faces), else the
// line ascent scaled so that ascent and descent make one em.
double EmAscent(const FontFile& file) {
  constexpr double kFallback = 0.8;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return kFallback;
  double ascent = kFallback;
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.path.c_str(), file.index, &face) == 0) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    const double em = face->units_per_EM;
    if (os2 != nullptr && os2->version != 0xffff && em > 0 && os2->sTypoAscender > 0) {
      ascent = os2->sTypoAscender / em;
    } else if (face->ascender > 0 && face->ascender - face->descender > 0) {
      ascent = static_cast<double>(face->ascender) / (face->ascender - face->descender);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return ascent;
}

}  // namespace

double EmAscents::Of(const FontFile& file) {
  const auto key = std::make_pair(file.path, file.index);
  auto it = known_.find(key);
  if (it == known_.end()) it = known_.emplace(key, EmAscent(file)).first;
  return it->second;
}

Face OpenFace(const std::string& face, int size, int thickness, EmAscents& ascents) {
  if (size <= 0) return {};
  const bool bold = IsBoldThickness(thickness);
  const auto file = FindFontFile(face, bold);
  if (!file) return {};
  // At 72 dpi SDL_ttf's point size is the pixel size the game means.
  FontPtr font(TTF_OpenFontIndex(file->path.c_str(), size, file->index));
  if (!font) return {};
  if (bold && !file->bold) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
  const int emTop =
      TTF_FontAscent(font.get()) - static_cast<int>(std::lround(ascents.Of(*file) * size));
  return {std::move(font), emTop};
}

SurfacePtr RenderRow(TTF_Font* font, bool smooth, const char* utf8, SDL_Color color) {
  return SurfacePtr(smooth ? TTF_RenderUTF8_Blended(font, utf8, color)
                           : TTF_RenderUTF8_Solid(font, utf8, color));
}

}  // namespace platform::sdl
