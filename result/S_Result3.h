#pragma once

#include "result/result_screen.h"

// The result of the third battle; a cleared stage leads to the ending.
class S_Result3 : public result::ResultScreen {
 public:
  explicit S_Result3(scene::ISceneChanger& changer, game::Remembered* remembered = nullptr);
};
