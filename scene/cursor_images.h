#pragma once

#include <array>

#include "platform/platform.h"
#include "scene/scene_resources.h"

namespace scene {

// The three 32 x 32 cells of "img/cursor.png": 0 the arrow of the menus,
// story and results; 1 the open hand and 2 the grabbing hand of the battles.
struct CursorImages {
  std::array<platform::ImageHandle, 3> cells{};

  void Load(SceneResources& resources);
  // Cell 0 with its top-left corner at the mouse; nothing under a finger.
  void DrawPointer() const;
};

}  // namespace scene
