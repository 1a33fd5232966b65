#include "battle/board.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "support/game_harness.h"

namespace battle {
namespace {

using testing_support::GameHarness;

// A board on a recording backend, whose Random is seeded.
class BoardTest : public ::testing::Test {
 protected:
  GameHarness h;
  Board b{kCellPixels, kCellPixels};
};

Grid<std::uint8_t> MarksAt(std::initializer_list<std::pair<int, int>> cells) {
  Grid<std::uint8_t> marks{};
  for (auto [col, row] : cells) marks[col][row] = 1;
  return marks;
}

TEST(BoardGeometry, PixelsMapToCellsWithGridLinesOnTheLeftAndAbove) {
  Board b{kCellPixels, kCellPixels};
  struct Case {
    int pixel, cell;
  };
  for (Case c : {Case{10, 0},
                 {30, 0},
                 {31, 0},
                 {80, 0},
                 {81, 1},
                 {280, 4},
                 {281, 5},
                 {329, 5},
                 {700, 5},
                 {-5, 0}})
    EXPECT_EQ(b.ColumnAt(c.pixel), c.cell) << "x " << c.pixel;
  for (Case c : {Case{150, 0}, {200, 0}, {201, 1}, {400, 4}, {401, 5}, {449, 5}, {479, 5}, {0, 0}})
    EXPECT_EQ(b.RowAt(c.pixel), c.cell) << "y " << c.pixel;

  struct Point {
    int x, y;
    bool on;
  };
  for (Point p : {Point{30, 150, true},
                  {329, 449, true},
                  {330, 200, false},
                  {29, 200, false},
                  {100, 149, false},
                  {100, 450, false}})
    EXPECT_EQ(IsOnBoard(p.x, p.y), p.on) << p.x << "," << p.y;
}

TEST_F(BoardTest, MarksLoneOrbsOnEdgesInCornersAndInsideButNeverPairs) {
  // Lone: the 1 and the 2 on the top edge, the 2s touching only diagonally,
  // the 3 inside and the 3 in the bottom-right corner. The vertical pair of 2s
  // at the left and the horizontal pair of 1s stay.
  b.board = BoardFromRows({"100200",  //
                           "020000",  //
                           "002030",  //
                           "000000",  //
                           "200011",  //
                           "200003"});
  EXPECT_EQ(b.MarkIsolatedOrbs(), 6);
  EXPECT_EQ(b.clearMarks, MarksAt({{0, 0}, {3, 0}, {1, 1}, {2, 2}, {4, 2}, {5, 5}}));
  EXPECT_EQ(b.clearedCount, (std::array<std::int32_t, kMaxKinds>{0, 1, 3, 2, 0}));
  // Marking counts but does not score yet.
  EXPECT_EQ(b.scoredCount, (std::array<std::int32_t, kMaxKinds>{}));

  // Counting accumulates over runs.
  b.MarkIsolatedOrbs();
  EXPECT_EQ(b.clearedCount[2], 6);
}

TEST_F(BoardTest, ABoardWithoutLoneOrbsMarksNothingAndClearsTheDropTable) {
  // First leave a drop table behind, then check a board of pairs and blocks.
  b.board = BoardFromRows({"000000", "000000", "000100", "000000", "000000", "000000"});
  b.MarkIsolatedOrbs();
  ASSERT_NE(b.dropPixels[3][0], 0);

  b.board = BoardFromRows({"001122",  //
                           "001122",  //
                           "334400",  //
                           "300400",  //
                           "112233",  //
                           "112233"});
  EXPECT_EQ(b.MarkIsolatedOrbs(), 0);
  EXPECT_EQ(b.clearMarks, Grid<std::uint8_t>{});
  EXPECT_EQ(b.dropCells, Grid<std::int32_t>{});
  EXPECT_EQ(b.dropPixels, Grid<std::int32_t>{});
  EXPECT_EQ(b.clearedCount[1], 1);  // only the earlier run counted
}

TEST_F(BoardTest, DropTableCountsMarksAtAndBelowEachRow) {
  b.board = BoardFromRows({"000000", "000000", "000000", "100000", "000000", "100000"});
  ASSERT_EQ(b.MarkIsolatedOrbs(), 2);
  EXPECT_EQ(b.dropCells[0], (std::array<std::int32_t, kRows>{2, 2, 2, 2, 1, 1}));
  EXPECT_EQ(b.dropPixels[0], (std::array<std::int32_t, kRows>{100, 100, 100, 100, 50, 50}));
  for (int col = 1; col < kColumns; ++col)
    EXPECT_EQ(b.dropCells[col], (std::array<std::int32_t, kRows>{})) << col;
}

TEST_F(BoardTest, CollapseKeepsColumnOrderAndCanTearAHorizontalPair) {
  // Column 0 loses the lone 2 under a 1-1-3-3 stack; columns 2 and 3 carry a
  // pair of 4s on top but lose one and two orbs below it.
  b.board = BoardFromRows({"104400",  //
                           "100000",  //
                           "300000",  //
                           "300200",  //
                           "201000",  //
                           "000200"});
  ASSERT_EQ(b.MarkIsolatedOrbs(), 4);
  b.CollapseAndRefill(4, 5);

  const auto& g = b.board;
  EXPECT_EQ((std::array<OrbKind, 5>{g[0][1], g[0][2], g[0][3], g[0][4], g[0][5]}),
            (std::array<OrbKind, 5>{Squid, Squid, Clione, Clione, Octopus}));
  EXPECT_EQ(g[2][1], Human);  // the pair is torn: one row apart now
  EXPECT_EQ(g[3][2], Human);
  for (int row = 2; row < kRows; ++row) EXPECT_EQ(g[2][row], Octopus) << row;
  for (int row = 3; row < kRows; ++row) EXPECT_EQ(g[3][row], Octopus) << row;
  for (int col : {1, 4, 5})
    EXPECT_EQ(g[col], UniformBoard(Octopus)[col]) << "untouched column " << col;
  // Every cell holds an orb of the stage, the new ones included.
  for (const auto& column : g)
    for (OrbKind kind : column) EXPECT_TRUE(kind >= 0 && kind <= 4);

  // The refill publishes the counts: three 2s and one 1.
  EXPECT_EQ(b.scoredCount, (std::array<std::int32_t, kMaxKinds>{0, 1, 3, 0, 0}));
  // The drop table stays for the animation.
  EXPECT_EQ(b.dropCells[3], (std::array<std::int32_t, kRows>{2, 2, 2, 2, 1, 1}));
}

TEST_F(BoardTest, RefillDrawsFromTheStageRange) {
  // All lone: a checkerboard of 0 and 1 empties completely.
  b.board = BoardFromRows({"010101", "101010", "010101", "101010", "010101", "101010"});
  ASSERT_EQ(b.MarkIsolatedOrbs(), 36);
  b.CollapseAndRefill(3, 4);
  bool sawKind3 = false;
  for (const auto& column : b.board)
    for (OrbKind kind : column) {
      EXPECT_TRUE(kind >= 0 && kind <= 3);
      sawKind3 = sawKind3 || kind == Clione;
    }
  EXPECT_TRUE(sawKind3);
  EXPECT_EQ(b.scoredCount[0] + b.scoredCount[1], 36);
}

TEST(BoardScore, FollowsTheTableForBothMultipliers) {
  struct Case {
    int sum, stage1, stage23;
  };
  for (Case c : {Case{0, 0, 0},
                 {1, 30, 50},
                 {2, 64, 107},
                 {10, 377, 629},
                 {36, 1545, 2575},
                 {123, 5970, 9950},
                 {124, 6024, 10040},
                 {142, 6992, 11654},
                 {143, 7046, 11744}}) {
    Board b;
    // Spread over the four scoring kinds: only the sum matters.
    b.scoredCount = {c.sum / 2, c.sum - c.sum / 2 - c.sum / 4, 0, c.sum / 4, 0};
    game::GameProgress p;
    UpdateScore(b, 30.0, p);
    EXPECT_EQ(p.score, c.stage1) << "S " << c.sum;
    UpdateScore(b, 50.0, p);
    EXPECT_EQ(p.score, c.stage23) << "S " << c.sum;
    EXPECT_DOUBLE_EQ(p.scoreBase, std::pow(c.sum, 1.1));
  }
}

TEST(BoardScore, HumanOrbsAreCountedButWorthNothing) {
  Board b;
  b.scoredCount = {5, 0, 0, 0, 400};
  game::GameProgress p;
  UpdateScore(b, 50.0, p);
  Board without;
  without.scoredCount = {5, 0, 0, 0, 0};
  game::GameProgress q;
  UpdateScore(without, 50.0, q);
  EXPECT_EQ(p.score, q.score);
  EXPECT_EQ(p.scoreBase, q.scoreBase);
}

}  // namespace
}  // namespace battle
