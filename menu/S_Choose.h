#pragma once

#include <array>

#include "game/characters.h"
#include "scene/base_scene.h"
#include "scene/cursor_images.h"

// The character introduction: four portraits, the profile of the one last
// under the mouse, and a click that picks the character for the whole story.
class S_Choose : public scene::BaseScene {
 public:
  explicit S_Choose(scene::ISceneChanger& changer) : BaseScene(changer) {}
  ~S_Choose() override = default;
  void Initialize() override;
  void Update() override;
  void Draw() override;

 private:
  struct Slot {
    platform::ImageHandle portrait = platform::kNoHandle;
    platform::ImageHandle profile = platform::kNoHandle;
  };

  platform::ImageHandle backgroundImage = platform::kNoHandle;
  platform::ImageHandle chooseImage = platform::kNoHandle;
  std::array<Slot, game::kPlayableCount> slots{};  // left to right, in cast order
  platform::ImageHandle windowImage = platform::kNoHandle;
  std::array<bool, game::kPlayableCount> hovered{};
  scene::CursorImages cursorImages;
};
