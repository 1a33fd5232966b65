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
  if (it == faces.end()) it = faces.emplace(key, sdl::OpenFace(face, size, thickness)).first;
  if (!it->second) return std::nullopt;
  int width = 0, height = 0;
  if (TTF_SizeUTF8(it->second.get(), utf8.c_str(), &width, &height) != 0) return std::nullopt;
  return width;
}

}  // namespace platform
