#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The result of the second battle.
class S_Result2 : public scene::BaseScene {
 public:
  explicit S_Result2(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Result2() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
