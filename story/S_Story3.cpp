/*
 * Runs the shared story scene with the third script and `remembered`.
 */
#include "story/S_Story3.h"

S_Story3::S_Story3(scene::ISceneChanger& changer, game::Remembered* remembered)
    : StoryScene(changer, story::Story3Script(), remembered) {}
