#pragma once

#include "scene/scene_id.h"

namespace scene {

// Where a scene asks for its successor. The change happens at the start of
// the next frame.
class ISceneChanger {
 public:
  virtual ~ISceneChanger() = default;
  virtual void ChangeScene(SceneId next) = 0;
};

}  // namespace scene
