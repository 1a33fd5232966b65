#pragma once

#include "story/story_scene.h"

// After the first battle: the beaten one remembers nothing, and the trouble spreads.
class S_Story2 : public story::StoryScene {
 public:
  explicit S_Story2(scene::ISceneChanger& changer, game::Remembered* remembered = nullptr);
};
