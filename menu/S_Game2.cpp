#include "menu/S_Game2.h"

void S_Game2::Initialize() { cursorImages.Load(); }

void S_Game2::Finalize() {}

void S_Game2::Update() {}

void S_Game2::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
