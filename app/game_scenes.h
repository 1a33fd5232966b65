// The game's screens by id: the one place that knows every scene class.
#pragma once

#include <memory>

#include "game/remembered.h"
#include "scene/base_scene.h"
#include "scene/scene_id.h"
#include "scene/scene_mgr.h"

namespace app {

// A fresh scene of the id; nullptr for an id without a scene. The story
// scenes read and mark lines in `remembered` when given one; the title reads
// the run to continue there, and the scenes that end a run clear it.
std::unique_ptr<scene::BaseScene> CreateGameScene(scene::SceneId id, scene::ISceneChanger& changer,
                                                  game::Remembered* remembered);
// The game's scenes for the scene manager, with `remembered` (may be null).
// Each story scene and battle it builds is where the run now stands: it is
// recorded, with the progress the scene starts from.
scene::SceneFactory GameScenes(game::Remembered* remembered);

}  // namespace app
