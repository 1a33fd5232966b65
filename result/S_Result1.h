#pragma once

#include "result/result_screen.h"

// The result of the first battle.
class S_Result1 : public result::ResultScreen {
 public:
  explicit S_Result1(scene::ISceneChanger& changer, game::Remembered* remembered = nullptr);
};
