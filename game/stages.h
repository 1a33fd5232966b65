// The rules of the three battles that the battle, its presentation and the
// result screens all read: how many moves, what score wins, what a move left
// over is worth.
#pragma once

#include <array>

namespace game {

constexpr int kStageCount = 3;
constexpr int kMoveLimit = 8;
constexpr int kBonusPerUnusedMove = 5000;

// The score that wins stage 1, 2 and 3.
constexpr std::array<int, kStageCount> kTargetScores{7000, 10000, 10000};

// Stage 1 to 3.
constexpr int TargetScore(int stage) { return kTargetScores[stage - 1]; }

// The bonus for the moves not made.
constexpr int MoveBonus(int movesUsed) { return (kMoveLimit - movesUsed) * kBonusPerUnusedMove; }

}  // namespace game
