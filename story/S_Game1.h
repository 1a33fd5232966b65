#pragma once

#include "story/story_scene.h"

// The prologue: the heat, the strange sea and the first fight.
class S_Game1 : public story::StoryScene {
 public:
  explicit S_Game1(scene::ISceneChanger& changer, game::Remembered* remembered = nullptr);
};
