#pragma once

#include <memory>

#include "scene/base_scene.h"

namespace scene {

// Whether the id names a scene class (0 to 13 except 7).
bool HasScene(SceneId id);

// The scene class of an id, freshly constructed; nullptr for an id without
// a scene (7, or outside 0 to 13).
std::unique_ptr<BaseScene> CreateScene(SceneId id, ISceneChanger& changer);

}  // namespace scene
