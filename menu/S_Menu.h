#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The title menu.
class S_Menu : public scene::BaseScene {
 public:
  explicit S_Menu(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Menu() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
