#include "story/S_Story2.h"

void S_Story2::Initialize() { cursorImages.Load(); }

void S_Story2::Finalize() {}

void S_Story2::Update() {}

void S_Story2::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
