#include "result/S_Result3.h"

void S_Result3::Initialize() { cursorImages.Load(); }

void S_Result3::Finalize() {}

void S_Result3::Update() {}

void S_Result3::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
