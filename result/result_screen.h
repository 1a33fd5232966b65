// The screen after a battle: score, bonus for the moves not made, total, and
// whether the stage was cleared; a click leads on to the next story scene, or
// back to the title when the stage was lost. One design for the three stages.
#pragma once

#include <string>

#include "game/remembered.h"
#include "platform/platform.h"
#include "scene/base_scene.h"
#include "scene/cursor_images.h"
#include "scene/scene_id.h"

namespace result {

// A line shown under "STAGE CLEAR!" on some stages.
struct ExtraLine {
  const char* text = nullptr;  // none when null
  int size = 0;
  int x = 0, y = 0;
};

struct StageResult {
  int stage = 1;
  scene::SceneId scene = scene::Result1;  // S_Result1 to S_Result3
  ExtraLine extraLine;
};

class ResultScreen : public scene::BaseScene {
 public:
  // A lost stage ends the run kept in `remembered` (may be null).
  ResultScreen(scene::ISceneChanger& changer, const StageResult& stage,
               game::Remembered* remembered = nullptr);

  void Initialize() override;
  void Update() override;
  void Draw() override;
  void AppendStateJson(std::string& out) const override;

 private:
  StageResult stage;
  game::Remembered* remembered;
  platform::ImageHandle resultImage = platform::kNoHandle;
  platform::ImageHandle resultBackImage = platform::kNoHandle;
  scene::CursorImages cursorImages;
  bool cleared = false;
};

}  // namespace result
