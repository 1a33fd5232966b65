/*
 * Runs the shared story scene with the second script and `remembered`.
 */
#include "story/S_Story2.h"

S_Story2::S_Story2(scene::ISceneChanger& changer, game::Remembered* remembered)
    : StoryScene(changer, story::Story2Script(), remembered) {}
