#include "story/S_Story4.h"

void S_Story4::Initialize() { cursorImages.Load(); }

void S_Story4::Finalize() {}

void S_Story4::Update() {}

void S_Story4::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
