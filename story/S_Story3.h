#pragma once

#include "story/story_scene.h"

// After the second battle: the Human shows itself. The only scene that animates.
class S_Story3 : public story::StoryScene {
 public:
  explicit S_Story3(scene::ISceneChanger& changer, game::Remembered* remembered = nullptr);
};
