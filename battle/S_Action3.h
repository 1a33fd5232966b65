#pragma once

#include "battle/battle_scene.h"

// The third battle, against the human on most routes.
class S_Action3 : public battle::BattleScene {
 public:
  explicit S_Action3(scene::ISceneChanger& changer)
      : BattleScene(changer, battle::RulesForStage(3)) {}
};
