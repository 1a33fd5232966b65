/*
 * Checks what the battle scene draws by running it on a backend that records each call, then
 * reading images, positions, boxes, texts and colours out of the records. Step runs a whole frame
 * and returns its records, while DrawWith sets the progress fields and calls Draw alone. Tests
 * that need a burst skip the countdown, lay out a board with one or two odd orbs and set movesUsed
 * to 1 before stepping. Some then put movesUsed back to 0, so that no further burst disturbs the
 * frames they count.
 */
#include <gtest/gtest.h>

#include <climits>

#include "battle_fixture.h"

namespace battle {
namespace {

using platform::Record;
using testing_support::DrawsOf;
using testing_support::OpsNamed;
using testing_support::TextsOf;

// One Draw alone, with the record fields set as given: Update would rewrite
// the score.
std::vector<Record> DrawWith(BattleFixture& f, int score, int movesUsed) {
  f.h.progress().score = score;
  f.h.progress().movesUsed = movesUsed;
  // Empties the recorder first, so that the result holds this one Draw and nothing from earlier
  // frames.
  f.h.backend().TakeRecords();
  f.scene().Draw();
  return f.h.backend().TakeRecords();
}

// Keeps the drawing order, which the tests index: the red HP box, the green one over it, then the
// drag timer's bar.
std::vector<Record> Boxes(const std::vector<Record>& records) {
  return OpsNamed(records, "DrawBox");
}

// The top-most y at which anything is drawn in one screen column.
int TopDrawAt(const std::vector<Record>& records, int x) {
  // A column without any drawing gives INT_MAX, which fails a comparison with a real y. The match
  // is on the image's exact left edge, so callers pass the cell's centre minus 25.
  int top = INT_MAX;
  for (const auto& r : OpsNamed(records, "DrawImage"))
    if (r.Int("x") == x) top = std::min(top, static_cast<int>(r.Int("y")));
  return top;
}

TEST(BattleDraw, HpBarEmptiesAtTheTargetAndTurnsIntoTheVictoryLabelAboveIt) {
  struct Case {
    int stage, score;
    bool beaten, label;
    int greenRight;  // -1: no green box
  };
  // The expected edges fit a bar 100 pixels wide that loses score * 100 / target, rounded down:
  // 6992 of 7000 takes away 99 and leaves 441. The beaten picture comes at the target itself, but
  // the label and the loss of the green box come one point later.
  for (Case c : {Case{1, 0, false, false, 540},
                 {1, 6992, false, false, 441},
                 {1, 7000, true, false, 440},
                 {1, 7001, true, true, -1},
                 {2, 9950, false, false, 441},
                 {2, 10000, true, false, 440},
                 {2, 10001, true, true, -1}}) {
    BattleFixture f(c.stage);
    f.h.Step();
    const auto records = DrawWith(f, c.score, 0);
    const char* beaten = c.stage == 1 ? "img/clione7.png" : "img/ika7.png";
    const char* normal = c.stage == 1 ? "img/clione3.png" : "img/ika2.png";
    EXPECT_EQ(DrawsOf(records, beaten).size(), c.beaten ? 1u : 0u) << c.score;
    EXPECT_EQ(DrawsOf(records, normal).size(), c.beaten ? 0u : 1u) << c.score;
    const auto boxes = Boxes(records);
    ASSERT_EQ(boxes.size(), c.greenRight < 0 ? 1u : 2u) << c.score;
    EXPECT_EQ(boxes[0].Ints("color"), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(boxes[0].Int("x2"), 540);
    if (c.greenRight >= 0) {
      EXPECT_EQ(boxes[1].Ints("color"), (std::vector<int>{0, 255, 0}));
      EXPECT_EQ(boxes[1].Int("x1"), 440);
      // At exactly the target the green box is still drawn, with no width: both of its edges are
      // at 440.
      EXPECT_EQ(boxes[1].Int("x2"), c.greenRight) << c.score;
    }
    const auto texts = TextsOf(records);
    EXPECT_EQ(texts.size(), c.label ? 1u : 0u) << c.score;
    if (c.label) {
      EXPECT_EQ(texts[0], "しょうり！");
    }
  }
}

TEST(BattleDraw, MovesLeftPictureCountsDownAndVanishesPastEight) {
  struct Case {
    int movesUsed;
    const char* picture;  // nullptr: none
  };
  // The number in the picture's name is 8 - movesUsed, so 3 moves give nokori5. The ninth move
  // would need a negative number, and no picture is drawn.
  for (Case c :
       {Case{0, "img/nokori8.png"}, {3, "img/nokori5.png"}, {8, "img/nokori0.png"}, {9, nullptr}}) {
    BattleFixture f;
    f.h.Step();
    const auto records = DrawWith(f, 0, c.movesUsed);
    int shown = 0;
    for (const auto& r : OpsNamed(records, "DrawImage")) {
      // rfind with position 0 can match only at the start, so this skips names that do not begin
      // with the prefix.
      if (r.Str("image").rfind("img/nokori", 0) != 0) continue;
      ++shown;
      EXPECT_EQ(r.Str("image"), c.picture);
      EXPECT_EQ(r.Int("x"), 540);
      EXPECT_EQ(r.Int("y"), 380);
    }
    EXPECT_EQ(shown, c.picture ? 1 : 0) << c.movesUsed;
  }
}

TEST(BattleDraw, DropLastsAsLongAsTheLargestDropAndRestartsTheBurstSound) {
  struct Case {
    std::array<const char*, kRows> board;
    int drawnFrames;  // the last one draws everything in place and ends the fall
  };
  // Both odd orbs of the second board are in column 2. One gap there makes a drop of 50 pixels,
  // two gaps make 100, and the fall covers 10 pixels a frame.
  for (Case c : {Case{{"000000", "000000", "000000", "001000", "000000", "000000"}, 6},
                 Case{{"000000", "000000", "000000", "001000", "000000", "001000"}, 11}}) {
    BattleFixture f;
    f.SkipCountdown();
    f.board().board = BoardFromRows(c.board);
    f.h.progress().movesUsed = 1;
    f.h.Step();
    ASSERT_EQ(f.state().bursting, 1);
    f.h.progress().movesUsed = 0;  // no further checks: one clean drop
    // Together with the step above this makes 30 frames, the length of the burst; the refill is
    // then pending and the next frame starts the drop.
    f.h.Run(29);
    ASSERT_EQ(f.state().refillPending, 1);
    const int maxDrop = (c.drawnFrames - 1) * 10;
    // Runs one frame beyond the drop to see that the sound is no longer restarted.
    for (int frame = 1; frame <= c.drawnFrames + 1; ++frame) {
      const auto records = f.h.Step();
      // Frame 1 shows the full drop. With maxDrop 50 the column's top goes from kBoardTop - 50 in
      // frame 1 to kBoardTop in frame 6.
      const int expectedTop = kBoardTop - std::max(0, maxDrop - 10 * (frame - 1));
      if (frame <= c.drawnFrames) {
        EXPECT_EQ(TopDrawAt(records, CellCentreX(2) - 25), expectedTop) << frame;
        EXPECT_EQ(PlaysOf(records, "music/burst.wav"), 1) << frame;
        EXPECT_EQ(f.state().falling, frame < c.drawnFrames ? 1 : 0) << frame;
      } else {
        EXPECT_EQ(PlaysOf(records, "music/burst.wav"), 0);
      }
    }
  }
}

TEST(BattleDraw, HitBlinkShowsTheHitPictureEveryFifthFrameForSixtyFrames) {
  BattleFixture f;
  f.SkipCountdown();
  f.board().board = BoardFromRows({"000000", "000000", "000000", "001000", "000000", "000000"});
  f.h.progress().movesUsed = 1;
  f.h.Step();
  f.h.progress().movesUsed = 0;  // no cascade to start a second blink
  // Stops on frame 29 of the burst, one short of its end, so that the loop's first frame is the
  // first of the blink.
  f.h.Run(28);
  ASSERT_EQ(f.state().enemyHitBlink, 0);
  std::vector<int> hitFrames;
  for (int frame = 1; frame <= 60; ++frame) {
    const auto records = f.h.Step();
    if (!DrawsOf(records, "img/clione6.png").empty()) hitFrames.push_back(frame);
    // Neither picture shows between the hit frames, so the opponent really flickers instead of
    // switching between two pictures.
    EXPECT_TRUE(DrawsOf(records, "img/clione3.png").empty()) << frame;
  }
  EXPECT_EQ(hitFrames, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}));
  EXPECT_EQ(f.state().enemyHitBlink, 0);
  EXPECT_EQ(f.state().enemyHitTimer, 0);
  // The frame after the sixtieth brings the normal picture back.
  EXPECT_EQ(DrawsOf(f.h.Step(), "img/clione3.png").size(), 1u);
}

// The blink fields are set by hand to a point in mid-blink, so a Draw that advanced or cleared
// them would be noticed. 7000 is the target of stage 1.
TEST(BattleDraw, HitBlinkStandsStillOnceTheTargetIsReached) {
  BattleFixture f;
  f.h.Step();
  BattleState& s = f.state();
  s.enemyHitBlink = 1;
  s.enemyHitTimer = 7;
  const auto records = DrawWith(f, 7000, 0);
  EXPECT_EQ(DrawsOf(records, "img/clione7.png").size(), 1u);
  EXPECT_EQ(s.enemyHitBlink, 1);
  EXPECT_EQ(s.enemyHitTimer, 7);
}

TEST(BattleDraw, HoveredCellShowsItsMouseOverPictureExceptForTheHumanOrb) {
  struct Case {
    int stage, mouseX, mouseY, col, row;
    OrbKind kind;
    const char* picture;
  };
  for (Case c : {Case{1, 105, 205, 1, 1, Wooper, "img/orb_wooper_mouseover.png"},
                 // Off the board the nearest edge cell is the hovered one.
                 Case{1, 600, 470, 5, 5, Octopus, "img/orb_tako_mouseover.png"},
                 Case{2, 10, 100, 0, 0, Human, "img/orb_human.png"}}) {
    BattleFixture f(c.stage);
    f.SkipCountdown();
    // One kind everywhere else makes the hovered orb stand out, and lets the last check prove that
    // no other cell shows a mouse-over picture.
    f.board().board = UniformBoard(Squid);
    // The board is indexed by column first, then row.
    f.board().board[c.col][c.row] = c.kind;
    f.h.MoveMouse(c.mouseX, c.mouseY);
    const auto records = f.h.Step();
    const int x = kBoardLeft + c.col * kCellPixels, y = kBoardTop + c.row * kCellPixels;
    int atCell = 0;
    for (const auto& r : OpsNamed(records, "DrawImage"))
      if (r.Int("x") == x && r.Int("y") == y) {
        ++atCell;
        EXPECT_EQ(r.Str("image"), c.picture) << c.stage << " " << c.col << "," << c.row;
      }
    // A single image at the cell means that the mouse-over picture replaces the plain one and is
    // not laid over it.
    EXPECT_EQ(atCell, 1);
    EXPECT_EQ(DrawsOf(records, "img/orb_ika_mouseover.png").size(), 0u);
  }
}

TEST(BattleDraw, DraggedOrbFollowsTheCursorWithItsTimerBar) {
  BattleFixture f;
  f.SkipCountdown();
  f.board().board = UniformBoard(Squid);
  f.board().board[0][0] = Clione;
  f.h.MoveMouse(CellCentreX(0), CellCentreY(0));
  f.h.PressLeft();
  auto records = f.h.Step();
  // Not swapped yet: the orb is lifted, no bar.
  EXPECT_EQ(Boxes(records).size(), 2u);  // the HP bar only
  // Moving into the next cell makes the swap that starts the drag timer. The offset of 3 and 4
  // from the centre tells an orb that follows the cursor from one that snaps to the cell.
  f.h.MoveMouse(CellCentreX(1) + 3, CellCentreY(0) + 4);
  records = f.h.Step();
  const int cx = CellCentreX(1) + 3, cy = CellCentreY(0) + 4;
  const auto lifted = DrawsOf(records, "img/orb_clione.png");
  ASSERT_EQ(lifted.size(), 1u);  // not in its cell, only at the cursor
  EXPECT_EQ(lifted[0].Int("x"), cx - 25);
  EXPECT_EQ(lifted[0].Int("y"), cy - 25);
  auto boxes = Boxes(records);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].Int("x1"), cx - 25);
  // The timer stands at 1, so 299 of 300 frames remain. Five frames make one pixel, which gives a
  // width of 59.
  EXPECT_EQ(boxes[2].Int("x2"), cx - 25 + 299 / 5);
  EXPECT_EQ(boxes[2].Int("y1"), cy + 28);
  EXPECT_EQ(boxes[2].Int("y2"), cy + 20);
  // Red rises from 0 to 255 over the first 150 frames while green stays full; at 1 the division
  // gives 1.
  EXPECT_EQ(boxes[2].Ints("color"), (std::vector<int>{1 * 255 / 150, 255, 0}));
  // The grabbing hand while the button is held.
  EXPECT_EQ(DrawsOf(records, "img/cursor.png#2").size(), 1u);

  f.h.Run(224);  // dragTimer 225: past yellow
  boxes = Boxes(f.h.Step());
  ASSERT_EQ(f.state().dragTimer, 226);
  // After frame 150 red stays full and green falls: 226 is 76 frames past, 76 * 255 / 150 is 129,
  // and green is 126.
  EXPECT_EQ(boxes[2].Ints("color"), (std::vector<int>{255, 255 - 76 * 255 / 150, 0}));
  f.h.Run(69);
  boxes = Boxes(f.h.Step());
  ASSERT_EQ(f.state().dragTimer, 296);
  // Four frames remain, and 4 / 5 rounds down to 0 before the timer itself has run out.
  EXPECT_EQ(boxes[2].Int("x2"), boxes[2].Int("x1"));  // no width left
}

// One lone orb on a settled board after a move: it bursts, the opponent is
// hit and the attack orb flies. The records of the 40 frames that follow.
std::vector<Record> BurstOneLoneOrb(BattleFixture& f) {
  // Callers must have skipped the countdown. The 40 frames cover the 30 of the burst, in which the
  // attack orb flies, and the start of the drop after it.
  f.board().board = BoardFromRows({"000000", "000000", "000000", "001000", "000000", "000000"});
  f.h.progress().movesUsed = 1;
  std::vector<Record> all;
  for (int i = 0; i < 40; ++i) {
    auto r = f.h.Step();
    all.insert(all.end(), r.begin(), r.end());
  }
  return all;
}

TEST(BattleDraw, WithoutAChosenCharacterNothingCharacterBoundIsDrawn) {
  // Character 0 means that none is chosen; the first argument is the stage.
  BattleFixture f(3, 0);
  f.SkipCountdown();
  const auto loads = OpsNamed(f.h.backend().records(), "LoadImage");
  const std::vector<Record> all = BurstOneLoneOrb(f);
  // The checks below look for things that are absent and would also pass if nothing had happened.
  // A played sound shows that the burst took place.
  ASSERT_FALSE(OpsNamed(all, "PlaySound").empty());
  for (const auto& load : loads)
    EXPECT_EQ(load.Str("path").find("img/human"), std::string::npos) << load.Str("path");
  for (const char* picture : {"img/oct4.png", "img/hp.png#4"})
    EXPECT_TRUE(DrawsOf(all, picture).empty()) << picture;
  // The player is drawn rotated at a centre x of 400 and the opponent at 514, so either one would
  // fail this. The next check does the same for the HP frame at x = 390.
  for (const auto& r : OpsNamed(all, "DrawImageRotated")) EXPECT_EQ(r.Int("cx"), 320);
  for (const auto& r : OpsNamed(all, "DrawImage")) EXPECT_NE(r.Int("x"), 390);
}

// Without a chosen character the thrown orb's index is -1 in stage 1 (nothing
// to throw) but 0 in stages 2 and 3, which throw the Octopus orb.
TEST(BattleDraw, WithoutAChosenCharacterOnlyStageOneThrowsNothing) {
  for (const int stage : {1, 2, 3}) {
    BattleFixture f(stage, 0);
    f.SkipCountdown();
    const std::vector<Record> all = BurstOneLoneOrb(f);
    std::vector<std::string> thrown;
    for (const auto& r : OpsNamed(all, "DrawImage")) {
      // Recognises the thrown orb by its path, not its picture: t frames into the burst it is at
      // 420 + t, 360 - 6 * t, for t from 1 to 30.
      const int t = static_cast<int>(r.Int("x")) - 420;
      if (t >= 1 && t <= 30 && r.Int("y") == 360 - 6 * t) thrown.push_back(r.Str("image"));
    }
    if (stage == 1) {
      // The message is evaluated only when the check fails, and then the list has a first element.
      EXPECT_TRUE(thrown.empty()) << thrown.front();
    } else {
      ASSERT_FALSE(thrown.empty()) << "stage " << stage;
      for (const auto& image : thrown) EXPECT_EQ(image, "img/orb_tako.png") << "stage " << stage;
    }
  }
}

TEST(BattleDraw, StagesPlaceThePlayerTheirHpFrameAndTheOpponent) {
  struct Case {
    int stage, character;
    std::vector<std::string> hpCells;
    const char* opponent;
    bool rotated;
    double scale;
    const char* attackOrb;
    OrbKind lone;  // the bursting orb, never the attack orb's kind
  };
  // hpCells lists the frames in drawing order. Where there are two, both are drawn at the same
  // place and the second ends up on top.
  for (const Case& c :
       {Case{1, 4, {"img/hp.png#2"}, "img/clione3.png", false, 1.0, "img/orb_clione.png", Squid},
        Case{1,
             2,
             {"img/hp.png#3", "img/hp.png#2"},
             "img/wooper1.png",
             false,
             1.0,
             "img/orb_ika.png",
             Wooper},
        Case{2,
             1,
             {"img/hp.png#1", "img/hp.png#2"},
             "img/ika2.png",
             true,
             1.0,
             "img/orb_ika.png",
             Wooper},
        Case{3, 2, {"img/hp.png#3"}, "img/ika2.png", true, 1.0, "img/orb_wooper.png", Squid},
        Case{3, 4, {"img/hp.png#4"}, "img/human.png", true, 2.0, "img/orb_human.png", Wooper}}) {
    BattleFixture f(c.stage, c.character);
    f.SkipCountdown();
    f.board().board = BoardFromRows({"000000", "000000", "000000", "003000", "000000", "000000"});
    // Replaces the odd orb of the row strings with the case's own kind, at column 2, row 3.
    f.board().board[2][3] = c.lone;
    f.h.progress().movesUsed = 1;
    f.h.Step();
    const auto records = f.h.Step();  // burstTimer 2
    ASSERT_EQ(f.state().burstTimer, 2);

    std::vector<std::string> cells;
    for (const auto& r : OpsNamed(records, "DrawImage"))
      if (r.Int("x") == 390 && r.Int("y") == 224) cells.push_back(r.Str("image"));
    EXPECT_EQ(cells, c.hpCells) << c.stage << "/" << c.character;

    const auto player = OpsNamed(records, "DrawImageRotated");
    // Index 0 relies on the player being drawn before the opponent, which in stages 2 and 3 is a
    // rotated image too.
    ASSERT_FALSE(player.empty());
    EXPECT_EQ(player[0].Int("cx"), 400);
    EXPECT_EQ(player[0].Int("cy"), 408);
    EXPECT_EQ(player[0].Num("scale"), 1.5);

    const auto opponent = DrawsOf(records, c.opponent);
    ASSERT_EQ(opponent.size(), 1u) << c.stage << "/" << c.character;
    // Stage 1 places the opponent by its top left corner, the later stages by its centre, with the
    // Human at twice the size.
    if (c.rotated) {
      EXPECT_EQ(opponent[0].op, "DrawImageRotated");
      EXPECT_EQ(opponent[0].Int("cx"), 514);
      EXPECT_EQ(opponent[0].Int("cy"), 146);
      EXPECT_EQ(opponent[0].Num("scale"), c.scale);
    } else {
      EXPECT_EQ(opponent[0].op, "DrawImage");
      EXPECT_EQ(opponent[0].Int("x"), 400);
      EXPECT_EQ(opponent[0].Int("y"), 50);
    }

    const auto attack = DrawsOf(records, c.attackOrb);
    // The count of one holds only because no orb on the board is of the attack orb's kind; such an
    // orb would be counted as well.
    ASSERT_EQ(attack.size(), 1u) << c.stage << "/" << c.character;
    // Two frames into the flight: 420 + 2 and 360 - 6 * 2.
    EXPECT_EQ(attack[0].Int("x"), 422);
    EXPECT_EQ(attack[0].Int("y"), 348);
  }
}

}  // namespace
}  // namespace battle
