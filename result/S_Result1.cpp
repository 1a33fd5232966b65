#include "result/S_Result1.h"

void S_Result1::Initialize() { cursorImages.Load(); }

void S_Result1::Finalize() {}

void S_Result1::Update() {}

void S_Result1::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
