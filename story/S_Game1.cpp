#include "story/S_Game1.h"

S_Game1::S_Game1(scene::ISceneChanger& changer) : StoryScene(changer, story::Game1Script()) {}
