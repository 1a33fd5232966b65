#include "story/S_Story3.h"

S_Story3::S_Story3(scene::ISceneChanger& changer) : StoryScene(changer, story::Story3Script()) {}
