#pragma once

#include <array>

#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The controls explanation: one page, a blinking return marker, and any
// click back to the title.
class S_Game2 : public scene::BaseScene {
 public:
  explicit S_Game2(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Game2() override = default;
  void Initialize() override;
  void Update() override;
  void Draw() override;

 private:
  std::array<platform::ImageHandle, 3> pageImages{};  // only the first page exists
  int page = 0;
  int backAlpha = 0;
  platform::ImageHandle backImage = platform::kNoHandle;
  bool backRising = false;
  scene::CursorImages cursorImages;
};
