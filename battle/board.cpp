/*
 * Resolves the board burst by burst. MarkIsolatedOrbs copies the board into paddedBoard, flags
 * lone orbs and adds them to clearedCount; CollapseAndRefill then edits that same copy, so it must
 * follow a marking with the board unchanged in between. The result becomes the new board, and the
 * counts pass to scoredCount, which UpdateScore reads.
 */
#include "battle/board.h"

#include <algorithm>
#include <cmath>

namespace battle {

namespace {

using Padded = std::array<std::array<std::int32_t, kRows + 2>, kColumns + 2>;

// The padded cell (c, r) differs from all four neighbours; the border counts
// as different from every orb.
bool IsolatedAt(const Padded& padded, int c, int r) {
  const std::int32_t kind = padded[c][r];
  return kind != padded[c - 1][r] && kind != padded[c + 1][r] && kind != padded[c][r - 1] &&
         kind != padded[c][r + 1];
}

void CopyIntoPadded(const Grid<OrbKind>& board, Padded& padded) {
  for (auto& column : padded) column.fill(kNoOrb);
  for (int col = 0; col < kColumns; ++col)
    for (int row = 0; row < kRows; ++row) padded[col + 1][row + 1] = board[col][row];
}

// The largest index i in 0..5 with value > origin + i * pitch, else 0.
int CellAt(int value, int origin, int pitch) {
  // Strictly greater: with origin 30 and pitch 50, 80 gives 0 and 81 gives 1. The fallback serves
  // values up to the origin, such as x = 30, which IsOnBoard accepts.
  for (int i = 5; i >= 0; --i)
    if (value > origin + i * pitch) return i;
  return 0;
}

}  // namespace

bool IsOnBoard(int x, int y) {
  return x >= kBoardLeft && x < kBoardRight && y >= kBoardTop && y < kBoardBottom;
}

int Board::ColumnAt(int x) const { return CellAt(x, kBoardLeft, cellWidth); }

int Board::RowAt(int y) const { return CellAt(y, kBoardTop, cellHeight); }

void Board::Fill(int randomArgument) {
  for (auto& column : board)
    for (OrbKind& cell : column) cell = static_cast<OrbKind>(platform::Random(randomArgument));
}

int Board::MarkIsolatedOrbs() {
  CopyIntoPadded(board, paddedBoard);
  for (auto& column : clearMarks) column.fill(0);

  int marks = 0;
  for (int col = 0; col < kColumns; ++col) {
    for (int row = 0; row < kRows; ++row) {
      if (!IsolatedAt(paddedBoard, col + 1, row + 1)) continue;
      clearMarks[col][row] = 1;
      // The kind is the index, so a cell must hold a value below kMaxKinds. Counts add up from one
      // marking to the next.
      ++clearedCount[board[col][row]];
      ++marks;
    }
  }

  for (int col = 0; col < kColumns; ++col) {
    std::int32_t below = 0;
    // From the bottom up, so a cell's total includes its own mark: marks in rows 3 and 5 give 1
    // for rows 5 and 4, then 2 from row 3 upward.
    for (int row = kRows - 1; row >= 0; --row) {
      below += clearMarks[col][row];
      dropCells[col][row] = below;
      dropPixels[col][row] = below * cellHeight;
    }
  }
  return marks;
}

bool Board::CollapseAndRefill(int randomArgument, int kinds) {
  for (int col = 0; col < kColumns; ++col)
    for (int row = 0; row < kRows; ++row)
      if (clearMarks[col][row] == 1) paddedBoard[col + 1][row + 1] = kNoOrb;

  // Bubbles each hole up one cell per pass; six passes, though five would do.
  for (int pass = 0; pass < 6; ++pass) {
    for (int c = 1; c <= kColumns; ++c) {
      // An orb falls at most one cell per pass, because the scan has moved above it by then. A top
      // orb over five holes therefore needs five passes.
      for (int r = kRows; r >= 2; --r) {
        if (paddedBoard[c][r] != kNoOrb) continue;
        paddedBoard[c][r] = paddedBoard[c][r - 1];
        paddedBoard[c][r - 1] = kNoOrb;
      }
    }
  }

  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (paddedBoard[c][r] == kNoOrb) paddedBoard[c][r] = platform::Random(randomArgument);

  for (int col = 0; col < kColumns; ++col)
    for (int row = 0; row < kRows; ++row)
      board[col][row] = static_cast<OrbKind>(paddedBoard[col + 1][row + 1]);

  std::copy_n(clearedCount.begin(), kinds, scoredCount.begin());
  return !HasIsolatedOrb();
}

// Pads into a local copy, leaving paddedBoard and the marks as they were.
bool Board::HasIsolatedOrb() const {
  Padded padded;
  CopyIntoPadded(board, padded);
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (IsolatedAt(padded, c, r)) return true;
  return false;
}

void UpdateScore(const Board& board, double multiplier, game::GameProgress& progress) {
  std::int32_t sum = 0;
  for (int kind = 0; kind < kScoringKinds; ++kind) sum += board.scoredCount[kind];
  // Recomputed from the totals, so repeating the call changes nothing. A sum of 10 gives about
  // 12.59; with multiplier 100 the score is cut to 1258.
  progress.scoreBase = std::pow(static_cast<double>(sum), 1.1);
  progress.score = static_cast<std::int32_t>(progress.scoreBase * multiplier);
}

}  // namespace battle
