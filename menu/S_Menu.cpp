#include "menu/S_Menu.h"

void S_Menu::Initialize() { cursorImages.Load(); }

void S_Menu::Finalize() {}

void S_Menu::Update() {}

void S_Menu::Draw() {
  BaseScene::Draw();
  cursorImages.DrawPointer();
}
