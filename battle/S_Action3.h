#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The third battle.
class S_Action3 : public scene::BaseScene {
 public:
  explicit S_Action3(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Action3() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
