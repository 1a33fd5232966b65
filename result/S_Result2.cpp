#include "result/S_Result2.h"

void S_Result2::Initialize() { cursorImages.Load(); }

void S_Result2::Finalize() {}

void S_Result2::Update() {}

void S_Result2::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
