// What sets the three battles apart: constants and pictures only. The flow
// and the board logic are the same for every stage.
#pragma once

#include <array>
#include <cstdint>

#include "game/characters.h"
#include "game/stages.h"
#include "scene/scene_id.h"

namespace battle {

// The value of a board cell, numbered as in the cast table.
using game::OrbKind;
using enum game::orbs::OrbKind;
// An empty cell: the border of the padded work copy and the holes of a refill.
constexpr std::int32_t kNoOrb = -1;
constexpr int kMaxKinds = game::kOrbKinds;
// Only these kinds add to the score; Human orbs are counted but worth nothing.
constexpr int kScoringKinds = 4;

enum class OpponentPlacement {
  TopLeftAt400x50,   // drawn with its corner at (400, 50)
  CentredAt514x146,  // drawn centred at (514, 146), scaled
};

struct BattleRules {
  int stage;
  int kinds;                 // K: orb kinds in play, 4 or 5
  int newOrbRandomArgument;  // Random(n) gives 0..n; K - 1
  double scoreMultiplier;
  scene::SceneId scene;  // S_Action1 to S_Action3
  const char* bannerImage;
  const char* musicFile;
  int musicLoopPointMs;  // 0 loops the whole file
  bool stopFileSoundOnStart;
  bool resetScoreBase;
  bool drawHpCell2Again;
  int hpBarDivisor;  // score / divisor pixels of the 100-pixel bar are gone
  // What a battle started without a chosen character throws (tools start
  // one so): nothing in stage 1, the Octopus orb later.
  std::int32_t attackOrbWithoutCharacter;
  OpponentPlacement opponentPlacement;

  int targetScore() const { return game::TargetScore(stage); }
};

// Stage 1 to 3; anything else gives stage 1.
const BattleRules& RulesForStage(int stage);

}  // namespace battle
