// What one scene loads, given back when the scene ends. Scenes load through
// their group instead of the platform directly, so nothing they load can be
// forgotten at the end; the scene manager releases the group right after the
// scene's Finalize.
#pragma once

#include <variant>
#include <vector>

#include "platform/platform.h"

namespace scene {

class SceneResources {
 public:
  SceneResources() = default;
  SceneResources(const SceneResources&) = delete;
  SceneResources& operator=(const SceneResources&) = delete;

  platform::ImageHandle LoadImage(const char* path);
  int LoadImageStrip(const char* path, int count, int across, int down, int cellW, int cellH,
                     platform::ImageHandle* out);
  platform::FontHandle CreateFont(const char* face, int size, int thickness, int type);
  platform::SoundHandle LoadSound(const char* path, int buffers);
  // A sound that may still be playing when the scene ends (a jingle that
  // carries on into the next screen): it is freed once it has played out.
  platform::SoundHandle LoadSoundKeptToEnd(const char* path, int buffers);

  // Frees everything loaded so far, in the order it was loaded.
  void ReleaseAll();

 private:
  // A sound that plays out before it goes.
  struct SoundKeptToEnd {
    platform::SoundHandle sound;
  };
  using Entry = std::variant<platform::ImageHandle, platform::FontHandle, platform::SoundHandle,
                             SoundKeptToEnd>;

  template <typename H>
  H Keep(H handle, bool keptToEnd = false);

  std::vector<Entry> entries;
};

}  // namespace scene
