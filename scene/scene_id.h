#pragma once

#include <cstdint>

namespace scene {

enum SceneId : std::int32_t {
  Menu = 0,
  Choose = 1,
  Game1 = 2,
  Story2 = 3,
  Story3 = 4,
  Story4 = 5,
  Game2 = 6,
  // 7 has no scene.
  Action1 = 8,
  Action2 = 9,
  Action3 = 10,
  Result1 = 11,
  Result2 = 12,
  Result3 = 13,
  NoScene = 14,
};

// Whether the id names a scene class (0 to 13 except 7).
constexpr bool HasScene(SceneId id) { return id >= Menu && id <= Result3 && id != 7; }

}  // namespace scene
