#pragma once

#include "result/result_screen.h"

// The result of the second battle.
class S_Result2 : public result::ResultScreen {
 public:
  explicit S_Result2(scene::ISceneChanger& changer, game::Remembered* remembered = nullptr);
};
