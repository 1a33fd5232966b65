#include "scene/scene_resources.h"

namespace scene {

platform::Handle SceneResources::Keep(Kind kind, platform::Handle handle) {
  // A failed load holds nothing to give back.
  if (handle > 0) entries.push_back({kind, handle});
  return handle;
}

platform::Handle SceneResources::LoadImage(const char* path) {
  return Keep(Kind::Image, platform::LoadImage(path));
}

int SceneResources::LoadImageStrip(const char* path, int count, int across, int down, int cellW,
                                   int cellH, platform::Handle* out) {
  const int result = platform::LoadImageStrip(path, count, across, down, cellW, cellH, out);
  if (result == 0)
    for (int i = 0; i < count; ++i) Keep(Kind::Image, out[i]);
  return result;
}

platform::Handle SceneResources::CreateFont(const char* face, int size, int thickness, int type) {
  return Keep(Kind::Font, platform::CreateFont(face, size, thickness, type));
}

platform::Handle SceneResources::LoadSound(const char* path, int buffers) {
  return Keep(Kind::Sound, platform::LoadSound(path, buffers));
}

platform::Handle SceneResources::LoadSoundKeptToEnd(const char* path, int buffers) {
  return Keep(Kind::SoundKeptToEnd, platform::LoadSound(path, buffers));
}

void SceneResources::ReleaseAll() {
  for (const Entry& entry : entries) {
    switch (entry.kind) {
      case Kind::Image: platform::DeleteImage(entry.handle); break;
      case Kind::Font: platform::DeleteFont(entry.handle); break;
      case Kind::Sound: platform::DeleteSound(entry.handle); break;
      case Kind::SoundKeptToEnd: platform::DeleteSoundWhenDone(entry.handle); break;
    }
  }
  entries.clear();
}

}  // namespace scene
