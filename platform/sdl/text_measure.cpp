#include "platform/sdl/text_measure.h"

#include <map>
#include <mutex>
#include <tuple>

#include "platform/sdl/font_open.h"

namespace platform {

std::optional<int> MeasureTextWidth(const std::string& face, int size, int thickness,
                                    const std::string& utf8) {
  // Tests measure many rows with few faces: keep each face open. SDL_ttf
  // counts its initialisations, so this one keeps the library alive even
  // after a backend that also started it has shut down.
  static std::mutex mutex;
  static std::map<std::tuple<std::string, int, int>, sdl::FontPtr> faces;
  static const bool ready = TTF_Init() == 0;
  if (!ready) return std::nullopt;

  const std::lock_guard lock(mutex);
  auto key = std::make_tuple(face, size, thickness);
  auto it = faces.find(key);
  if (it == faces.end()) it = faces.emplace(key, sdl::OpenFace(face, size, thickness).font).first;
  if (!it->second) return std::nullopt;
  if (utf8.empty()) return 0;
  const sdl::SurfacePtr drawn(
      TTF_RenderUTF8_Blended(it->second.get(), utf8.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!drawn) return std::nullopt;
  const sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  for (int x = rgba->w - 1; x >= 0; --x)
    for (int y = 0; y < rgba->h; ++y)
      if (pixels[y * rgba->pitch + x * 4 + 3] != 0) return x + 1;
  return 0;
}

}  // namespace platform
