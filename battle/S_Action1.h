#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The first battle.
class S_Action1 : public scene::BaseScene {
 public:
  explicit S_Action1(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Action1() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
