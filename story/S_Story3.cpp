#include "story/S_Story3.h"

void S_Story3::Initialize() { cursorImages.Load(); }

void S_Story3::Finalize() {}

void S_Story3::Update() {}

void S_Story3::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
