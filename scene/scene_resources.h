// What one scene loads, given back when the scene ends. Scenes load through
// their group instead of the platform directly, so nothing they load can be
// forgotten at the end; the scene manager releases the group right after the
// scene's Finalize.
#pragma once

#include <vector>

#include "platform/platform.h"

namespace scene {

class SceneResources {
 public:
  SceneResources() = default;
  SceneResources(const SceneResources&) = delete;
  SceneResources& operator=(const SceneResources&) = delete;

  platform::Handle LoadImage(const char* path);
  int LoadImageStrip(const char* path, int count, int across, int down, int cellW, int cellH,
                     platform::Handle* out);
  platform::Handle CreateFont(const char* face, int size, int thickness, int type);
  platform::Handle LoadSound(const char* path, int buffers);
  // A sound that may still be playing when the scene ends (a jingle that
  // carries on into the next screen): it is freed once it has played out.
  platform::Handle LoadSoundKeptToEnd(const char* path, int buffers);

  // Frees everything loaded so far, in the order it was loaded.
  void ReleaseAll();

 private:
  enum class Kind { Image, Font, Sound, SoundKeptToEnd };
  struct Entry {
    Kind kind;
    platform::Handle handle;
  };

  platform::Handle Keep(Kind kind, platform::Handle handle);

  std::vector<Entry> entries;
};

}  // namespace scene
