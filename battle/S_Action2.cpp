/*
 * Loads the cursor images and draws the pointer over the base picture.
 */
#include "battle/S_Action2.h"

void S_Action2::Initialize() { cursorImages.Load(); }

void S_Action2::Finalize() {}

void S_Action2::Update() {}

void S_Action2::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
