#pragma once

#include "story/story_scene.h"

// The ending, after the third battle.
class S_Story4 : public story::StoryScene {
 public:
  explicit S_Story4(scene::ISceneChanger& changer, game::Remembered* remembered = nullptr);
};
