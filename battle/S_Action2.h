#pragma once

#include "battle/battle_scene.h"

// The second battle: human orbs join in.
class S_Action2 : public battle::BattleScene {
 public:
  explicit S_Action2(scene::ISceneChanger& changer)
      : BattleScene(changer, battle::RulesForStage(2)) {}
};
