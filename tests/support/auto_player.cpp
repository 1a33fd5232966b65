/*
 * Finds orb drags by random search and performs them with the harness's mouse. ChoosePath tries
 * random walks on copies of the board and scores what each leaves; BattlePlayer::Step then carries
 * the chosen path out over several frames, keeping the rest of it in path_ and the state of the
 * button in holding_. PlayBattle repeats this until the end screen or the end of its frame budget.
 * A new drag starts only when the board is idle, but a started one runs to its release.
 */
#include "support/auto_player.h"

#include <algorithm>
#include <random>

namespace testing_support {
namespace {

using battle::kColumns;
using battle::kRows;

// An orb is lone when none of its up to four direct neighbours has its kind; diagonals do not
// count. The bounds tests come first in each pair, so edge cells never index outside the grid.
int CountLoneOrbs(const battle::Grid<battle::OrbKind>& b) {
  int lone = 0;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const int k = b[c][r];
      const bool like = (c > 0 && b[c - 1][r] == k) || (c + 1 < kColumns && b[c + 1][r] == k) ||
                        (r > 0 && b[c][r - 1] == k) || (r + 1 < kRows && b[c][r + 1] == k);
      if (!like) ++lone;
    }
  return lone;
}

// Lone orbs left among the survivors once this board's lone orbs have burst
// and the columns have fallen; the refilled cells are unknown and count as
// no neighbour at all.
int LoneAfterCollapse(const battle::Grid<battle::OrbKind>& b) {
  battle::Grid<int> after{};
  for (int c = 0; c < kColumns; ++c) {
    int write = kRows - 1;
    for (int r = kRows - 1; r >= 0; --r) {
      const int k = b[c][r];
      const bool like = (c > 0 && b[c - 1][r] == k) || (c + 1 < kColumns && b[c + 1][r] == k) ||
                        (r > 0 && b[c][r - 1] == k) || (r + 1 < kRows && b[c][r + 1] == k);
      // Filling from the bottom up keeps the survivors' order. If only rows kRows-1 and kRows-3
      // survive, they land in kRows-1 and kRows-2.
      if (like) after[c][write--] = k;
    }
    for (; write >= 0; --write) after[c][write] = battle::kNoOrb;
  }
  int lone = 0;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const int k = after[c][r];
      if (k == battle::kNoOrb) continue;
      const bool like = (c > 0 && after[c - 1][r] == k) ||
                        (c + 1 < kColumns && after[c + 1][r] == k) ||
                        (r > 0 && after[c][r - 1] == k) || (r + 1 < kRows && after[c][r + 1] == k);
      if (!like) ++lone;
    }
  return lone;
}

int CellCentreX(int column) { return battle::kBoardLeft + column * battle::kCellPixels + 25; }
int CellCentreY(int row) { return battle::kBoardTop + row * battle::kCellPixels + 25; }

}  // namespace

const battle::BattleScene* CurrentBattle(GameHarness& h) {
  return dynamic_cast<const battle::BattleScene*>(&h.manager().current());
}

bool AtEndScreen(const battle::BattleState& s) {
  return s.battleOver && s.boardSettled && !s.bursting && !s.falling;
}

std::vector<BattlePlayer::Cell> BattlePlayer::ChoosePath(const battle::BattleState& s) const {
  // Many winding drags from every cell, each scored by the lone orbs it
  // leaves and, once those have burst and the columns have fallen, by the
  // lone orbs among the survivors (a promise of a cascade).
  constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  // Seeding from the battle state makes the choice repeatable: a cleared count of 2 and a timer of
  // 30 give seed 15868 in each run.
  std::mt19937 rng(static_cast<unsigned>(s.board.clearedCount[0] * 7919 + s.readyTimer));
  std::vector<Cell> best;
  // Scores are never negative, so -1 loses to the first real path when maximising, as 1e9 does
  // when minimising.
  double bestScore = style_ == Style::Strong ? -1.0 : 1e9;
  for (int trial = 0; trial < 1500; ++trial) {
    auto board = s.board.board;
    // Starting cells go along the columns, then down the rows. With 6 columns, trial 13 would
    // start at column 1, row 2.
    std::vector<Cell> path{{trial % kColumns, (trial / kColumns) % kRows}};
    const int length = 1 + static_cast<int>(rng() % 12);
    for (int step = 0; step < length; ++step) {
      const auto& d = kSteps[rng() % 4];
      const Cell at = path.back();
      const int nc = at.column + d[0], nr = at.row + d[1];
      // A step off the board is skipped but still counts towards length, so a path can be shorter
      // than the length drawn.
      if (nc < 0 || nc >= kColumns || nr < 0 || nr >= kRows) continue;
      // The dragged orb trades places with each orb it enters: dragging A across A B C leaves B C
      // A.
      std::swap(board[at.column][at.row], board[nc][nr]);
      path.push_back({nc, nr});
    }
    // A walk whose steps all left the board has only its starting cell and is no drag.
    if (path.size() < 2) continue;
    const double score = style_ == Style::Strong
                             ? CountLoneOrbs(board) + 0.5 * LoneAfterCollapse(board)
                             : CountLoneOrbs(board);
    if (style_ == Style::Strong ? score > bestScore : score < bestScore) {
      bestScore = score;
      best = path;
    }
  }
  return best;
}

// A path of four cells takes five frames: the press on the first cell, three moves, then the
// release.
void BattlePlayer::Step(GameHarness& h) {
  const battle::BattleScene* scene = CurrentBattle(h);
  if (scene == nullptr) {
    h.Step();
    return;
  }
  const battle::BattleState& s = scene->state();
  const bool idle =
      s.playStarted && !s.dragging && !s.bursting && !s.falling && s.boardSettled && !s.battleOver;
  if (holding_) {
    if (path_.empty()) {
      h.ReleaseLeft();
      holding_ = false;
    } else {
      h.MoveMouse(CellCentreX(path_.front().column), CellCentreY(path_.front().row));
      path_.erase(path_.begin());
    }
  } else if (idle) {
    path_ = ChoosePath(s);
    if (!path_.empty()) {
      // The mouse moves before the press, so the button goes down on the path's first cell.
      h.MoveMouse(CellCentreX(path_.front().column), CellCentreY(path_.front().row));
      path_.erase(path_.begin());
      h.PressLeft();
      holding_ = true;
    }
  }
  h.Step();
}

int ClickUntilSceneChanges(GameHarness& h, int x, int y, int budget) {
  const scene::SceneId start = h.sceneId();
  int frames = 0;
  while (h.sceneId() == start && frames < budget) {
    h.ClickAt(x, y);
    h.Step();
    // ClickAt runs the press frame and Step the release frame. The budget is checked between
    // clicks, so an odd one is passed by a frame: 5 allows 6.
    frames += 2;
  }
  return frames;
}

bool PlayBattle(GameHarness& h, BattlePlayer::Style style, int budget) {
  BattlePlayer player(style);
  for (int frame = 0; frame < budget; ++frame) {
    const battle::BattleScene* scene = CurrentBattle(h);
    if (scene == nullptr) return false;
    if (AtEndScreen(scene->state())) {
      // A drag may still be held here; the release gets its own frame so that the next press is a
      // new one.
      h.ReleaseLeft();
      h.Step();
      ClickUntilSceneChanges(h, 320, 240, 10);
      return true;
    }
    player.Step(h);
  }
  return false;
}

}  // namespace testing_support
