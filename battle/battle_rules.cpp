#include "battle/battle_rules.h"

namespace battle {

namespace {

constexpr OpponentPictures kClione{"img/clione3.png", "img/clione6.png", "img/clione7.png"};
constexpr OpponentPictures kWooper{"img/wooper1.png", "img/wooper5.png", "img/wooper6.png"};
constexpr OpponentPictures kOctopus{"img/oct1.png", "img/oct6.png", "img/oct7.png"};
constexpr OpponentPictures kSquid{"img/ika2.png", "img/ika6.png", "img/ika7.png"};
constexpr OpponentPictures kHuman{"img/human.png", "img/human5.png", "img/human4.png"};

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
    .hpFrameCell = {2, 3, 2, -1},
    .drawHpCell2Again = true,
    .hpBarDivisor = 70,
    .attackOrbOffset = -1,
    .opponentPlacement = OpponentPlacement::TopLeftAt400x50,
    .opponentScale = {1.0, 1.0, 1.0, 1.0},
    .opponents = {kClione, kWooper, kOctopus, kClione},
};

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
    .hpFrameCell = {1, 0, 3, -1},
    .drawHpCell2Again = true,
    .hpBarDivisor = 100,
    .attackOrbOffset = 0,
    .opponentPlacement = OpponentPlacement::CentredAt514x146,
    .opponentScale = {1.0, 1.0, 1.0, 1.0},
    .opponents = {kSquid, kOctopus, kSquid, kOctopus},
};

// The human is drawn twice as large; the squid met on the Clione route is not.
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
    .hpFrameCell = {4, 3, 4, 4},
    .drawHpCell2Again = false,
    .hpBarDivisor = 100,
    .attackOrbOffset = 0,
    .opponentPlacement = OpponentPlacement::CentredAt514x146,
    .opponentScale = {2.0, 1.0, 2.0, 2.0},
    .opponents = {kHuman, kSquid, kHuman, kHuman},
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
