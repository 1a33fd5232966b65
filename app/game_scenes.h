// The game's screens by id: the one place that knows every scene class.
#pragma once

#include <memory>

#include "scene/base_scene.h"
#include "scene/scene_id.h"

namespace app {

// A fresh scene of the id; nullptr for an id without a scene.
std::unique_ptr<scene::BaseScene> CreateGameScene(scene::SceneId id, scene::ISceneChanger& changer);

}  // namespace app
