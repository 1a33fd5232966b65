#pragma once

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The character introduction: the player picks a character.
class S_Choose : public scene::BaseScene {
 public:
  explicit S_Choose(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Choose() override = default;
  void Initialize() override;
  void Finalize() override;
  void Update() override;
  void Draw() override;

 private:
  scene::CursorImages cursorImages;
};
