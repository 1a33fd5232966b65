/*
 * Runs the shared story scene with the prologue's script and `remembered`.
 */
#include "story/S_Game1.h"

S_Game1::S_Game1(scene::ISceneChanger& changer, game::Remembered* remembered)
    : StoryScene(changer, story::Game1Script(), remembered) {}
