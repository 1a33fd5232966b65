#include "story/S_Game1.h"

void S_Game1::Initialize() { cursorImages.Load(); }

void S_Game1::Finalize() {}

void S_Game1::Update() {}

void S_Game1::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
