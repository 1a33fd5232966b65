#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The second story scene.
class S_Story2 : public scene::BaseScene {
 public:
  explicit S_Story2(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Story2() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
