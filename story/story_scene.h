// The dialogue engine behind the four story scenes: background, text window,
// the current step's pictures and rows, one step per click, and the next
// scene after the last step. Each scene class passes its own screenplay.
#pragma once

#include <array>
#include <string>

#include "platform/platform.h"
#include "scene/base_scene.h"
#include "scene/cursor_images.h"
#include "story/reading.h"
#include "story/story_script.h"

namespace story {

class StoryScene : public scene::BaseScene {
 public:
  // `remembered` holds the lines read in earlier plays and the settings;
  // without it, no line counts as read before.
  StoryScene(scene::ISceneChanger& changer, const SceneScript& script,
             game::Remembered* remembered = nullptr);

  void Initialize() override;
  void Update() override;
  void Draw() override;
  void AppendStateJson(std::string& out) const override;
  bool TakesEscape() const override { return reading.historyOpen(); }

 private:
  void DrawItem(const Item& item, int counterBefore, int counterAfter) const;
  // The step on screen, or nothing past the route's last one.
  const Step* CurrentStep() const;

  const SceneScript* script;
  game::Remembered* remembered;
  const Route* route = nullptr;  // the chosen character's script
  std::array<platform::ImageHandle, kPicCount> pictures{};
  platform::ImageHandle backgroundImage = platform::kNoHandle;
  platform::ImageHandle windowImage = platform::kNoHandle;
  int frameCounter = 0;   // drives the moving pictures of animated steps
  int counterBefore = 0;  // frameCounter before this frame's Update moved it
  int step = 0;           // clicks taken so far: the step on screen
  platform::FontHandle textFont = platform::kNoHandle;
  platform::FontHandle bigFont = platform::kNoHandle;
  scene::CursorImages cursorImages;
  Reading reading;
};

// The frame counter after one drawn frame of a step.
int AdvanceCounter(const Counter& counter, int value);
// Where an item stands in a frame whose counter went from `before` to `after`.
struct Point {
  int x = 0, y = 0;
};
Point ItemPosition(const Item& item, int before, int after);

}  // namespace story
