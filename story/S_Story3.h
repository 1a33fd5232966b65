#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The third story scene.
class S_Story3 : public scene::BaseScene {
 public:
  explicit S_Story3(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Story3() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
