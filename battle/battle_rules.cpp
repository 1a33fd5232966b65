/*
 * Holds the constants of the three battles as compile-time tables and picks one by stage number.
 * The tables have static storage, so the reference from RulesForStage stays valid for the whole
 * run.
 */
#include "battle/battle_rules.h"

namespace battle {

namespace {

// Without a chosen character kNoOrb keeps Draw from throwing an orb, and the loop point 0 makes
// Initialize skip setting one.
constexpr BattleRules kStage1{
    .stage = 1,
    .kinds = 4,
    .newOrbRandomArgument = 3,
    .scoreMultiplier = 30.0,
    .scene = scene::Action1,
    .bannerImage = "img/ready.png",
    .musicFile = "music/battle.wav",
    .musicLoopPointMs = 0,
    .stopFileSoundOnStart = true,
    .resetScoreBase = false,
    .drawHpCell2Again = true,
    .hpBarDivisor = 70,
    .attackOrbWithoutCharacter = kNoOrb,
    .opponentPlacement = OpponentPlacement::TopLeftAt400x50,
};

// Five kinds go with the random argument 4, as Random(4) gives 0 to 4; the two values must change
// together.
constexpr BattleRules kStage2{
    .stage = 2,
    .kinds = 5,
    .newOrbRandomArgument = 4,
    .scoreMultiplier = 50.0,
    .scene = scene::Action2,
    .bannerImage = "img/yo-i.png",
    .musicFile = "music/boss.wav",
    .musicLoopPointMs = 10667,
    .stopFileSoundOnStart = false,
    .resetScoreBase = true,
    .drawHpCell2Again = true,
    .hpBarDivisor = 100,
    .attackOrbWithoutCharacter = Octopus,
    .opponentPlacement = OpponentPlacement::CentredAt514x146,
};

// Differs from stage 2 only in its number, scene, banner and the HP cell, which is not drawn a
// second time.
constexpr BattleRules kStage3{
    .stage = 3,
    .kinds = 5,
    .newOrbRandomArgument = 4,
    .scoreMultiplier = 50.0,
    .scene = scene::Action3,
    .bannerImage = "img/se-no.png",
    .musicFile = "music/boss.wav",
    .musicLoopPointMs = 10667,
    .stopFileSoundOnStart = false,
    .resetScoreBase = true,
    .drawHpCell2Again = false,
    .hpBarDivisor = 100,
    .attackOrbWithoutCharacter = Octopus,
    .opponentPlacement = OpponentPlacement::CentredAt514x146,
};

}  // namespace

const BattleRules& RulesForStage(int stage) {
  switch (stage) {
    case 2: return kStage2;
    case 3: return kStage3;
    default: return kStage1;
  }
}

}  // namespace battle
