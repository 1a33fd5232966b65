/*
 * Runs the shared story scene with the fourth script and `remembered`.
 */
#include "story/S_Story4.h"

S_Story4::S_Story4(scene::ISceneChanger& changer, game::Remembered* remembered)
    : StoryScene(changer, story::Story4Script(), remembered) {}
