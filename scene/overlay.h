// Something the scene manager runs over every scene: the game's pause menu
// and the keys that work everywhere. It goes before the scene each frame and
// may hold it: a held scene is drawn but neither updated nor given input.
#pragma once

#include "scene/scene_changer.h"
#include "scene/scene_id.h"

namespace scene {

class BaseScene;

class Overlay {
 public:
  virtual ~Overlay() = default;
  // Called every frame after a pending scene change and the return-to-title
  // chord, before the scene's Update; true holds the scene this frame.
  virtual bool Update(SceneId current, const BaseScene& scene, ISceneChanger& changer) = 0;
  // Called after the scene's Draw.
  virtual void Draw() = 0;
  // True while what it draws covers the scene, pointer and all.
  virtual bool CoversScene() const { return false; }
};

}  // namespace scene
