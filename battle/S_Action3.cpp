/*
 * Loads the cursor images and draws the pointer over the base picture.
 */
#include "battle/S_Action3.h"

void S_Action3::Initialize() { cursorImages.Load(); }

void S_Action3::Finalize() {}

void S_Action3::Update() {}

void S_Action3::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
