#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The last story scene, the ending.
class S_Story4 : public scene::BaseScene {
 public:
  explicit S_Story4(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Story4() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
