// Plays the game through the mouse as a person would: clicks through menus
// and dialogue, and drags orbs in battles after reading the board.
#pragma once

#include <vector>

#include "battle/battle_scene.h"
#include "support/game_harness.h"

namespace testing_support {

// The running battle, or nullptr when the current scene is not one.
const battle::BattleScene* CurrentBattle(GameHarness& h);

// Whether the battle waits for the click that leads to its result screen.
bool AtEndScreen(const battle::BattleState& s);

class BattlePlayer {
 public:
  enum class Style {
    Strong,  // drags that leave the most lone orbs
    Weak,    // drags that leave the fewest
  };
  explicit BattlePlayer(Style style) : style_(style) {}

  // One frame of the battle, with whatever input the player gives it.
  void Step(GameHarness& h);

 private:
  struct Cell {
    int column, row;
  };
  std::vector<Cell> ChoosePath(const battle::BattleState& s) const;

  Style style_;
  std::vector<Cell> path_;  // cells still to visit in the current drag
  bool holding_ = false;
};

// Clicks (press one frame, release the next) until the scene changes or the
// frame budget runs out. Returns the frames spent.
int ClickUntilSceneChanges(GameHarness& h, int x, int y, int budget = 2000);

// Plays the running battle to its end screen and clicks on to its result.
// Returns false when the battle did not end within the budget.
bool PlayBattle(GameHarness& h, BattlePlayer::Style style, int budget = 20000);

}  // namespace testing_support
