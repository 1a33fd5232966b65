/*
 * Loads the cursor images and draws the pointer over the base picture.
 */
#include "battle/S_Action1.h"

void S_Action1::Initialize() { cursorImages.Load(); }

void S_Action1::Finalize() {}

void S_Action1::Update() {}

void S_Action1::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
