#pragma once

#include "battle/battle_scene.h"

// The first battle: four orb kinds.
class S_Action1 : public battle::BattleScene {
 public:
  explicit S_Action1(scene::ISceneChanger& changer)
      : BattleScene(changer, battle::RulesForStage(1)) {}
};
