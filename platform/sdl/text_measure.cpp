#include "platform/sdl/text_measure.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/sdl/font_open.h"

namespace platform {

std::optional<TextInk> MeasureTextInk(const std::string& face, int size, int thickness, int type,
                                      const std::string& utf8) {
  // Tests measure many rows with few faces: keep each face open. SDL_ttf
  // counts its initialisations, so this one keeps the library alive even
  // after a backend that also started it has shut down.
  static std::mutex mutex;
  static std::map<std::tuple<std::string, int, int>, sdl::Face> faces;
  static sdl::EmAscents ascents;
  static const bool ready = TTF_Init() == 0;
  if (!ready) return std::nullopt;

  const std::lock_guard lock(mutex);
  auto key = std::make_tuple(face, size, thickness);
  auto it = faces.find(key);
  if (it == faces.end())
    it = faces.emplace(key, sdl::OpenFace(face, size, thickness, ascents)).first;
  const sdl::Face& opened = it->second;
  if (!opened.font) return std::nullopt;
  if (utf8.empty()) return TextInk{};
  const sdl::SurfacePtr drawn = sdl::RenderRow(opened.font.get(), sdl::IsSmoothType(type),
                                               utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!drawn) return std::nullopt;
  const sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  int left = rgba->w, top = rgba->h, right = 0, bottom = 0;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      if (pixels[y * rgba->pitch + x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right == 0) return TextInk{};
  // The kit draws the line box emTop pixels above the row's y.
  return TextInk{left, top - opened.emTop, right, bottom - opened.emTop};
}

std::optional<int> MeasureTextWidth(const std::string& face, int size, int thickness,
                                    const std::string& utf8) {
  const auto ink = MeasureTextInk(face, size, thickness, kFontTypeAntialiased, utf8);
  if (!ink) return std::nullopt;
  return ink->right;
}

}  // namespace platform
