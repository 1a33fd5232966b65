#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The controls explanation.
class S_Game2 : public scene::BaseScene {
 public:
  explicit S_Game2(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Game2() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
