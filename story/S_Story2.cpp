#include "story/S_Story2.h"

S_Story2::S_Story2(scene::ISceneChanger& changer) : StoryScene(changer, story::Story2Script()) {}
