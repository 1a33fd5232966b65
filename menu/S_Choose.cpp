#include "menu/S_Choose.h"

void S_Choose::Initialize() { cursorImages.Load(); }

void S_Choose::Finalize() {}

void S_Choose::Update() {}

void S_Choose::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
