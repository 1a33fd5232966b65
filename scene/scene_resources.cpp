/*
 * Records every successful load in one list and frees the list's contents on request. Each loader
 * calls the platform and passes the handle through Keep, which returns it unchanged. ReleaseAll
 * then picks the way to free an entry from the type it was stored as.
 */
#include "scene/scene_resources.h"

#include <type_traits>

namespace scene {
namespace {

void Release(platform::ImageHandle image) { platform::DeleteImage(image); }
void Release(platform::FontHandle font) { platform::DeleteFont(font); }
void Release(platform::SoundHandle sound) { platform::DeleteSound(sound); }

}  // namespace

template <typename H>
H SceneResources::Keep(H handle, bool keptToEnd) {
  // A failed load holds nothing to give back.
  if (!handle.valid()) return handle;
  // Decided at compile time, because SoundKeptToEnd can be built from a sound handle only.
  if constexpr (std::is_same_v<H, platform::SoundHandle>) {
    if (keptToEnd) {
      entries.emplace_back(SoundKeptToEnd{handle});
      return handle;
    }
  }
  entries.emplace_back(handle);
  return handle;
}

platform::ImageHandle SceneResources::LoadImage(const char* path) {
  return Keep(platform::LoadImage(path));
}

int SceneResources::LoadImageStrip(const char* path, int count, int across, int down, int cellW,
                                   int cellH, platform::ImageHandle* out) {
  const int result = platform::LoadImageStrip(path, count, across, down, cellW, cellH, out);
  // Cells are recorded one by one, and only when the strip loaded; after a failure `out` is not
  // read.
  if (result == 0)
    for (int i = 0; i < count; ++i) Keep(out[i]);
  return result;
}

platform::FontHandle SceneResources::CreateFont(const char* face, int size, int thickness,
                                                int type) {
  return Keep(platform::CreateFont(face, size, thickness, type));
}

platform::SoundHandle SceneResources::LoadSound(const char* path, int buffers) {
  return Keep(platform::LoadSound(path, buffers));
}

platform::SoundHandle SceneResources::LoadSoundKeptToEnd(const char* path, int buffers) {
  return Keep(platform::LoadSound(path, buffers), true);
}

void SceneResources::ReleaseAll() {
  for (const Entry& entry : entries)
    std::visit(
        [](const auto& held) {
          // The wrapper type alone tells a sound that must play out from one freed at once.
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, SoundKeptToEnd>)
            platform::DeleteSoundWhenDone(held.sound);
          else
            Release(held);
        },
        entry);
  // Without this a second call would free the same handles again.
  entries.clear();
}

}  // namespace scene
