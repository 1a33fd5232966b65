// The 6 x 6 board and its resolution steps: the lone-orb marking, the
// collapse and refill, and the score they feed. Pure logic apart from
// Random, so tests drive it without a scene.
#pragma once

#include <array>
#include <cstdint>

#include "battle/battle_rules.h"
#include "game/game_progress.h"
#include "platform/platform.h"

namespace battle {

constexpr int kColumns = 6;
constexpr int kRows = 6;
constexpr std::int32_t kCellPixels = 50;
constexpr int kBoardLeft = 30;
constexpr int kBoardTop = 150;
constexpr int kBoardRight = kBoardLeft + kColumns * kCellPixels;  // first pixel past the board
constexpr int kBoardBottom = kBoardTop + kRows * kCellPixels;

template <typename T>
using Grid = std::array<std::array<T, kRows>, kColumns>;  // [column][row]

// The board as laid out, whatever cell size a Board was given.
bool IsOnBoard(int x, int y);

struct Board {
  Board() = default;
  Board(std::int32_t width, std::int32_t height) : cellWidth(width), cellHeight(height) {}

  Grid<OrbKind> board{};
  // board inside a one-cell border of kNoOrb, [column + 1][row + 1].
  std::array<std::array<std::int32_t, kRows + 2>, kColumns + 2> paddedBoard{};
  Grid<std::uint8_t> clearMarks{};
  std::array<std::int32_t, kMaxKinds> clearedCount{};
  // clearedCount as of the last refill: a burst scores once its orbs are gone.
  std::array<std::int32_t, kMaxKinds> scoredCount{};
  Grid<std::int32_t> dropCells{};
  Grid<std::int32_t> dropPixels{};
  std::int32_t cellWidth = 0;
  std::int32_t cellHeight = 0;

  // Always a valid column or row: a pixel on a grid line belongs to the cell
  // left of or above it, and pixels off the board clamp to the edge.
  int ColumnAt(int x) const;
  int RowAt(int y) const;

  // Column by column, top to bottom, each cell Random(randomArgument).
  void Fill(int randomArgument);
  // Marks every orb without a like neighbour, counts it and rebuilds the
  // drop table. Returns the number of marks.
  int MarkIsolatedOrbs();
  // Removes the marked orbs, lets the columns fall, fills the top with
  // Random(randomArgument) and publishes the counts to scoredCount. Returns
  // whether the new board has no isolated orb.
  bool CollapseAndRefill(int randomArgument, int kinds);
  // Whether any orb of board has no like neighbour.
  bool HasIsolatedOrb() const;
};

// Rewrites scoreBase and score from the scoring kinds of scoredCount.
void UpdateScore(const Board& board, double multiplier, game::GameProgress& progress);

}  // namespace battle
