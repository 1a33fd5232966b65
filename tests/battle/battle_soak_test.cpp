// Many seeded battles played by a random hand: whatever the input, the board
// stays whole, no ninth move is made, and eight moves always lead to the end
// screen.
#include <gtest/gtest.h>

#include <random>

#include "battle_fixture.h"

namespace battle {
namespace {

struct RandomHand {
  std::mt19937 rng;
  bool holding = false;
  bool stubborn = false;  // holds on past the 300-frame limit

  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  bool Chance(int percent) { return Roll(100) < percent; }

  void Move(testing_support::GameHarness& h) {
    if (Chance(80))
      h.MoveMouse(kBoardLeft + Roll(300), kBoardTop + Roll(300));
    else
      h.MoveMouse(Roll(640), Roll(480));
  }

  void Act(testing_support::GameHarness& h) {
    if (!holding) {
      if (Chance(30)) {
        Move(h);
        h.PressLeft();
        holding = true;
        stubborn = Chance(2);
      } else if (Chance(20)) {
        Move(h);
      }
      return;
    }
    if (Chance(40)) Move(h);
    if (!stubborn && Chance(15)) {
      h.ReleaseLeft();
      holding = false;
    }
  }
};

void ExpectWholeBoard(const BattleState& s, int kinds, int frame) {
  for (int col = 0; col < kColumns; ++col)
    for (int row = 0; row < kRows; ++row) {
      const int kind = s.board.board[col][row];
      ASSERT_TRUE(kind >= 0 && kind < kinds) << "frame " << frame << " cell " << col << "," << row;
    }
}

TEST(BattleSoak, RandomHandsNeverBreakTheBoardAndEightMovesAlwaysEnd) {
  constexpr int kBattles = 24;
  constexpr int kFrameLimit = 6000;
  // Eight moves and the cascades after them fit easily in this many frames.
  constexpr int kEndWithin = 3000;
  int ended = 0;
  int usedAllMoves = 0;
  for (int battle = 0; battle < kBattles; ++battle) {
    const int stage = 1 + battle % 3;
    const std::uint32_t seed = 1000 + battle;
    BattleFixture f(stage, battle % 5, seed);
    RandomHand hand{std::mt19937(seed)};
    const int kinds = stage == 1 ? 4 : 5;
    int lastMoves = 0;
    int eighthMoveFrame = -1;
    bool left = false;
    for (int frame = 1; frame <= kFrameLimit; ++frame) {
      hand.Act(f.h);
      f.h.Step();
      if (f.h.sceneId() != StageScene(stage)) {
        // Only a click on the end screen leaves.
        ASSERT_EQ(f.h.sceneId(), scene::Result1 + stage - 1);
        left = true;
        break;
      }
      const BattleState& s = f.state();
      ExpectWholeBoard(s, kinds, frame);
      const int moves = f.h.progress().movesUsed;
      ASSERT_LE(moves, 8) << "battle " << battle;
      ASSERT_GE(moves, lastMoves);
      lastMoves = moves;
      ASSERT_FALSE(s.bursting && s.falling) << frame;
      ASSERT_FALSE(s.dragging && (s.bursting || s.falling)) << frame;
      if (moves == 8 && eighthMoveFrame < 0) eighthMoveFrame = frame;
      if (eighthMoveFrame > 0 && s.endSoundPlayed == 0) {
        ASSERT_LT(frame - eighthMoveFrame, kEndWithin) << "battle " << battle << " stuck";
      }
    }
    if (left || f.state().endSoundPlayed != 0) ++ended;
    if (lastMoves == 8) ++usedAllMoves;
  }
  // The hand plays fast enough that most battles come to their end screen.
  EXPECT_GE(ended, kBattles * 3 / 4);
  RecordProperty("battlesEnded", ended);
  RecordProperty("battlesWithEightMoves", usedAllMoves);
}

}  // namespace
}  // namespace battle
