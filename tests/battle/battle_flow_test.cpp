/*
 * Plays battles frame by frame through a simulated mouse and keyboard, then checks the scene's
 * state together with the draw and sound operations that each Step recorded. Most tests let the
 * countdown pass, overwrite the board or the progress counters and then step, so a late point in a
 * battle is reached without playing up to it. Two boards carry most cases: a uniform one on which
 * no orb is alone, and kCascadeBoard, which bursts at least twice. Input has to be given before
 * the Step that should see it.
 */
#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace battle {
namespace {

using testing_support::DrawsOf;
using testing_support::OpsNamed;

// One lone 1 at the bottom right, and a pair of 3s that the collapse of its
// column tears apart: a move here always cascades once more.
constexpr std::array<const char*, kRows> kCascadeBoard = {"000000", "000000", "000000",
                                                          "000033", "000000", "000001"};

// A win plays its jingle as a loaded sound and a loss goes through PlaySoundFile, so either one
// marks the start of the end screen. A PlaySoundFile record counts whatever file it names.
bool EndJingleIn(const std::vector<platform::Record>& records) {
  return PlaysOf(records, "music/clear.wav") > 0 || !OpsNamed(records, "PlaySoundFile").empty();
}

// Frames 1 to 180 are the countdown: the banner is drawn in each of them and the go image joins it
// from frame 121. The button goes down before frame 1 and is not released, so the grab has to come
// on frame 181 without a fresh press.
TEST(BattleFlow, CountdownIgnoresInputAndPlayBeginsOnThe181stUpdate) {
  BattleFixture f;
  f.h.progress().scoreBase = 5.0;  // stage 1 leaves it to the score update
  f.h.MoveMouse(CellCentreX(2), CellCentreY(2));
  f.h.PressLeft();
  for (int frame = 1; frame <= 180; ++frame) {
    const auto records = f.h.Step();
    ASSERT_EQ(f.state().playStarted, 0) << frame;
    ASSERT_EQ(f.state().dragging, 0) << frame;
    EXPECT_EQ(DrawsOf(records, "img/go.png").size(), frame > 120 ? 1u : 0u) << frame;
    EXPECT_EQ(DrawsOf(records, "img/ready.png").size(), 1u) << frame;
  }
  // The score update already runs during the countdown: with nothing scored it replaces the 5.0 by
  // 0.
  EXPECT_EQ(f.h.progress().scoreBase, 0.0);
  const auto first = f.h.Step();
  EXPECT_EQ(f.state().playStarted, 1);
  EXPECT_EQ(f.state().dragging, 1);  // held all along: held is enough
  EXPECT_TRUE(DrawsOf(first, "img/go.png").empty());
  EXPECT_EQ(PlaysOf(first, "music/hold.wav"), 1);
}

// The lone 1 on this board would burst as soon as a check ran, so an unchanged board proves that a
// release without a swap starts none. The records of all seven frames are pooled, so one hold
// sound also means that a button kept down grabs once.
TEST(BattleFlow, PressWithoutSwapCostsNoMoveAndChecksNothing) {
  BattleFixture f;
  f.SkipCountdown();
  f.board().board = BoardFromRows(kCascadeBoard);
  f.h.MoveMouse(CellCentreX(1), CellCentreY(1));
  f.h.PressLeft();
  std::vector<platform::Record> all;
  for (int i = 0; i < 4; ++i) {
    auto r = f.h.Step();
    all.insert(all.end(), r.begin(), r.end());
  }
  f.h.ReleaseLeft();
  for (int i = 0; i < 3; ++i) {
    auto r = f.h.Step();
    all.insert(all.end(), r.begin(), r.end());
  }
  EXPECT_EQ(PlaysOf(all, "music/hold.wav"), 1);
  EXPECT_EQ(PlaysOf(all, "music/change.wav"), 0);
  EXPECT_EQ(PlaysOf(all, "music/damage.wav"), 0);
  EXPECT_EQ(f.h.progress().movesUsed, 0);
  EXPECT_EQ(f.state().bursting, 0);
  EXPECT_EQ(f.board().board, BoardFromRows(kCascadeBoard));
}

// The move that leaves three lone orbs (the dropped 1, the 1 it left alone
// and the 0 in the corner) restarts the hit sound three times in its frame.
TEST(BattleFlow, TheCheckAfterAMoveRestartsTheHitSoundOncePerLoneOrb) {
  BattleFixture f;
  f.SkipCountdown();
  f.board().board = BoardFromRows({"000000", "000000", "000000", "000000", "000000", "000011"});
  // Drag takes column and row pairs: the 1 at column 5, row 5 trades places with the 0 above it.
  // That 0 now has a 1 on its left and a 1 above, and the two 1s touch only diagonally, which does
  // not count as a pair.
  const auto release = f.Drag(5, 5, 5, 4);
  ASSERT_EQ(f.h.progress().movesUsed, 1);
  EXPECT_EQ(f.board().clearMarks[5][4] + f.board().clearMarks[4][5] + f.board().clearMarks[5][5],
            3);
  EXPECT_EQ(PlaysOf(release, "music/damage.wav"), 3);
}

TEST(BattleFlow, DragEndsAfter300FramesAndTheHeldButtonGrabsAgainAtOnce) {
  BattleFixture f;
  f.SkipCountdown();
  f.board().board = UniformBoard(Octopus);  // swaps change nothing, nothing bursts
  f.h.MoveMouse(CellCentreX(0), CellCentreY(0));
  f.h.PressLeft();
  f.h.Step();
  ASSERT_EQ(f.state().dragging, 1);
  EXPECT_EQ(f.state().dragTimer, 0);  // the timer waits for the first swap
  f.h.MoveMouse(CellCentreX(1), CellCentreY(0));
  f.h.Step();
  EXPECT_EQ(f.state().dragTimer, 1);
  // The swap frame counted 1 and these 298 bring the timer to 299. The Step after them is the
  // 300th: it ends the drag, resets the timer and charges the move.
  f.h.Run(298);
  EXPECT_EQ(f.state().dragging, 1);
  EXPECT_EQ(f.state().dragTimer, 299);
  f.h.Step();
  EXPECT_EQ(f.state().dragging, 0);
  EXPECT_EQ(f.state().dragTimer, 0);
  EXPECT_EQ(f.h.progress().movesUsed, 1);
  f.h.Step();
  EXPECT_EQ(f.state().dragging, 1);
  // The second grab begins with its swap flag cleared, so the swap of the drag that timed out
  // cannot be charged twice.
  EXPECT_EQ(f.state().swappedThisDrag, 0);
  EXPECT_EQ(f.h.progress().movesUsed, 1);
}

TEST(BattleFlow, TheHeldOrbSwapsDirectlyWithTheCellUnderThePointer) {
  struct Case {
    const char* what;
    int toCol, toRow, untouchedCol, untouchedRow;
  };
  // The first case swaps columns 0 and 2 of row 0 and must leave the 1 between them alone;
  // stepping cell by cell would have shifted it. In the last case row 7 is clamped to row 5.
  // Column 0 holds a 0 at both ends, so there heldRow and the change sound are what show the swap.
  for (Case c : {Case{"two columns right", 2, 0, 1, 0}, Case{"diagonal", 1, 1, 1, 0},
                 Case{"off the board below", 0, 7, 0, 3}}) {
    // Stage 2, because the board below uses kind 4, which stage 1 does not have.
    BattleFixture f(2);
    f.SkipCountdown();
    const auto start = BoardFromRows({"012340", "123401", "234012", "340123", "401234", "012340"});
    f.board().board = start;
    f.h.MoveMouse(CellCentreX(0), CellCentreY(0));
    f.h.PressLeft();
    f.h.Step();
    f.h.MoveMouse(CellCentreX(c.toCol), CellCentreY(c.toRow));
    const auto records = f.h.Step();
    const int row = std::min(c.toRow, kRows - 1);  // off the board: the edge cell
    const auto& b = f.board().board;
    EXPECT_EQ(b[c.toCol][row], start[0][0]) << c.what;
    EXPECT_EQ(b[0][0], start[c.toCol][row]) << c.what;
    EXPECT_EQ(b[c.untouchedCol][c.untouchedRow], start[c.untouchedCol][c.untouchedRow]) << c.what;
    EXPECT_EQ(PlaysOf(records, "music/change.wav"), 1) << c.what;
    EXPECT_EQ(f.state().heldColumn, c.toCol) << c.what;
    EXPECT_EQ(f.state().heldRow, row) << c.what;
  }
}

TEST(BattleFlow, EighthMoveWithoutCascadeShowsTheEndScreenOnTheNextFrame) {
  BattleFixture f;
  f.SkipCountdown();
  f.board().board = UniformBoard(Octopus);
  // One move short of the limit, so the drag below makes the eighth. The uniform board leaves
  // nothing to burst, and the battle can end at once.
  f.h.progress().movesUsed = 7;
  const auto release = f.Drag(0, 0, 1, 0);
  EXPECT_EQ(f.h.progress().movesUsed, 8);
  EXPECT_EQ(f.state().battleOver, 1);
  EXPECT_FALSE(EndJingleIn(release));

  // The release frame only sets battleOver. The end screen, its jingle and the stop of the running
  // sound belong to the following Update.
  const auto next = f.h.Step();
  EXPECT_EQ(OpsNamed(next, "StopSound").size(), 1u);
  ASSERT_EQ(OpsNamed(next, "PlaySoundFile").size(), 1u);  // score 0: lost
  EXPECT_EQ(OpsNamed(next, "PlaySoundFile")[0].Str("sound"), "music/gameover.wav");
  EXPECT_EQ(DrawsOf(next, "img/end.png").size(), 1u);
  // Once only; a press on the board now leaves instead of starting a ninth move.
  const auto later = f.h.Run(30);
  EXPECT_FALSE(EndJingleIn(later));
  f.h.MoveMouse(CellCentreX(2), CellCentreY(2));
  f.h.PressLeft();
  f.h.Step();
  EXPECT_EQ(f.state().dragging, 0);
  EXPECT_EQ(f.h.manager().pendingId(), scene::Result1);
}

// Steps until the end jingle, checking that it starts on the first Update that
// finds the board settled with nothing bursting or falling.
void ExpectJingleWaitsForTheSettledBoard(BattleFixture& f) {
  for (int frame = 0; frame < 3000; ++frame) {
    const BattleState& s = f.state();
    // Taken before Step, because it describes the state that the coming Update will find. The
    // jingle must start in exactly that Update: one frame early or late fails the comparison
    // below.
    const bool atRest = s.battleOver && s.boardSettled && !s.bursting && !s.falling;
    const auto records = f.h.Step();
    ASSERT_EQ(EndJingleIn(records), atRest) << frame;
    if (atRest) return;
  }
  // Reached only if 3000 frames pass without the jingle. FAIL and the ASSERT macros return from
  // the function they stand in, so this helper has to return void.
  FAIL() << "the battle did not end";
}

TEST(BattleFlow, EighthMoveWithCascadeEndsOnlyOnceTheBoardHasSettled) {
  BattleFixture f;
  f.SkipCountdown();
  f.board().board = BoardFromRows(kCascadeBoard);
  f.h.progress().movesUsed = 7;
  // Swapping two equal 0s leaves the board as it was but still counts as a move, and the check
  // after it finds the lone 1. Its removal lowers the 3 in column 5 from row 3 to row 4, while its
  // partner in column 4 stays at row 3.
  f.Drag(0, 0, 1, 0);
  ASSERT_EQ(f.state().battleOver, 1);
  ASSERT_EQ(f.state().bursting, 1);
  ExpectJingleWaitsForTheSettledBoard(f);
  // The lone 1 and both torn 3s were scored before the end.
  EXPECT_GE(f.board().scoredCount[1], 1);
  // These are lower bounds because the refill draws random orbs, which may turn out lone and be
  // scored as well.
  EXPECT_GE(f.board().scoredCount[3], 2);
  EXPECT_EQ(f.h.progress().movesUsed, 8);
}

TEST(BattleFlow, TargetReachedMidCascadeEndsAfterTheCascadeWithAHigherScore) {
  BattleFixture f;
  f.SkipCountdown();
  Board& b = f.board();
  b.board = BoardFromRows(kCascadeBoard);
  // Both counts are set because marking adds to clearedCount and the refill publishes that total
  // as scoredCount. Seeding only scoredCount would lose the 142 at the first refill.
  b.clearedCount[0] = b.scoredCount[0] = 142;  // 6992: one orb short
  // No drag is made here. With one move already on the counter, stepping alone lets the check find
  // the lone 1, which brings the total to 143 orbs and the score to 7046.
  f.h.progress().movesUsed = 1;
  const int toTarget = f.StepUntil([&] { return f.h.progress().score >= 7000; });
  ASSERT_GT(toTarget, 0);
  EXPECT_EQ(f.h.progress().score, 7046);
  f.h.Step();
  EXPECT_EQ(f.state().battleOver, 1);
  ASSERT_EQ(f.state().boardSettled, 0);  // the torn pair still has to go
  ExpectJingleWaitsForTheSettledBoard(f);
  // The torn 3s still score after the target is met, so the final score lies above the one that
  // ended the battle.
  EXPECT_GT(f.h.progress().score, 7046);
  EXPECT_EQ(f.h.progress().movesUsed, 1);
}

TEST(BattleFlow, TheFinalScoreChoosesTheJingle) {
  struct Case {
    int stage, removed, score;
    bool won;
  };
  // Each stage gets one total just below its target and one just above, a single orb apart. Stage
  // 1 multiplies the 1.1th power of the total by 30, stages 2 and 3 by 50, so 124 orbs give 10040
  // there.
  for (Case c : {Case{1, 142, 6992, false},
                 {1, 143, 7046, true},
                 {2, 123, 9950, false},
                 {2, 124, 10040, true},
                 {3, 123, 9950, false},
                 {3, 124, 10040, true}}) {
    BattleFixture f(c.stage);
    f.SkipCountdown();
    Board& b = f.board();
    b.board = UniformBoard(Octopus);
    // The total is spread over the four scoring kinds and adds up to removed: 142 becomes 139, 1,
    // 1 and 1. Kind 4 stays at 0 since it is worth nothing.
    b.clearedCount = b.scoredCount = {c.removed - 3, 1, 1, 1, 0};
    f.h.progress().movesUsed = 8;
    f.h.Step();
    ASSERT_EQ(f.state().battleOver, 1);
    EXPECT_EQ(f.h.progress().score, c.score) << c.stage << " " << c.removed;
    // The first Step set the score and battleOver; the jingle is due in this second one.
    const auto end = f.h.Step();
    EXPECT_EQ(PlaysOf(end, "music/clear.wav"), c.won ? 1 : 0) << c.stage << " " << c.removed;
    EXPECT_EQ(OpsNamed(end, "PlaySoundFile").size(), c.won ? 0u : 1u) << c.stage;
  }
}

TEST(BattleFlow, EndScreenNeedsANewPressAndLeadsToTheStageResult) {
  for (int stage = 1; stage <= 3; ++stage) {
    BattleFixture f(stage);
    f.SkipCountdown();
    f.board().board = UniformBoard(Octopus);
    f.h.progress().movesUsed = 7;
    // The last move runs out of time with the button still held.
    f.h.MoveMouse(CellCentreX(0), CellCentreY(0));
    f.h.PressLeft();
    f.h.Step();
    f.h.MoveMouse(CellCentreX(1), CellCentreY(0));
    // The drag times out after 300 frames, so a limit of 400 leaves room for the end to be
    // noticed.
    f.StepUntil([&] { return f.state().battleOver != 0; }, 400);
    ASSERT_EQ(f.h.progress().movesUsed, 8);
    f.h.Run(20);
    EXPECT_EQ(f.h.manager().pendingId(), scene::NoScene) << stage;
    f.h.ReleaseLeft();
    f.h.Step();
    f.h.PressLeft();
    f.h.Step();
    // The press only makes the result scene pending; the next Step switches to it. The sum relies
    // on the three result scenes having consecutive ids in stage order.
    EXPECT_EQ(f.h.manager().pendingId(), scene::Result1 + stage - 1) << stage;
    f.h.Step();
    EXPECT_EQ(f.h.sceneId(), scene::Result1 + stage - 1) << stage;
  }
}

TEST(BattleFlow, ExitChordLeavesFromEveryPhaseWithoutTouchingTheRecord) {
  enum Phase { Countdown, Drag, Burst, EndScreen };
  for (Phase phase : {Countdown, Drag, Burst, EndScreen}) {
    BattleFixture f;
    if (phase == Countdown) {
      f.h.Run(10);
    } else {
      f.SkipCountdown();
      f.board().board = BoardFromRows(kCascadeBoard);
      f.h.MoveMouse(CellCentreX(0), CellCentreY(0));
      f.h.PressLeft();
      f.h.Run(2);
      if (phase == Drag) {
        f.h.MoveMouse(CellCentreX(1), CellCentreY(0));
        f.h.Step();
        ASSERT_EQ(f.state().dragging, 1);
      } else {
        f.h.ReleaseLeft();
        // The release above made no swap and so charged no move. The counter is set by hand
        // instead: 1 lets the check burst the lone orb, 8 on a uniform board leads straight to the
        // end screen.
        f.h.progress().movesUsed = phase == EndScreen ? 8 : 1;
        if (phase == EndScreen) f.board().board = UniformBoard(Octopus);
        f.h.Run(3);
        ASSERT_EQ(phase == Burst ? f.state().bursting : f.state().endSoundPlayed, 1) << phase;
      }
    }
    // The battle's own score update would rewrite these.
    f.h.progress().scoreBase = 1234.5;
    // Values that no battle here would produce, so any score update during the chord's frame would
    // show.
    f.h.progress().score = 4321;
    const int moves = f.h.progress().movesUsed;
    f.h.SetKey(platform::key::kE, true);
    f.h.SetKey(platform::key::kS, true);
    f.h.SetKey(platform::key::kC, true);
    const auto chord = f.h.Step();
    // Every sound stopped and freed, once: by the scene manager, the battle
    // only ending its frame.
    EXPECT_EQ(OpsNamed(chord, "DeleteAllSounds").size(), 1u) << phase;
    EXPECT_EQ(f.h.progress().scoreBase, 1234.5) << phase;
    EXPECT_EQ(f.h.progress().score, 4321) << phase;
    EXPECT_EQ(f.h.progress().movesUsed, moves) << phase;
    // The chord's own frame still belongs to the battle; the menu is the current scene after one
    // more Step.
    f.h.Step();
    EXPECT_EQ(f.h.sceneId(), scene::Menu) << phase;
  }
}

TEST(BattleFlow, StagesLoadTheirBannerAndMusic) {
  struct Case {
    int stage;
    const char* banner;
    const char* music;
    int loopPointMs;
    bool stopsFileSound;
  };
  for (Case c : {Case{1, "img/ready.png", "music/battle.wav", 0, true},
                 {2, "img/yo-i.png", "music/boss.wav", 10667, false},
                 {3, "img/se-no.png", "music/boss.wav", 10667, false}}) {
    BattleFixture f(c.stage);
    const auto first = f.h.Step();
    EXPECT_EQ(DrawsOf(first, c.banner).size(), 1u) << c.stage;
    // A loopPointMs of 0 in the table means that no loop point may be set at all, not one set to
    // 0.
    EXPECT_EQ(OpsNamed(first, "StopSoundFile").size(), c.stopsFileSound ? 1u : 0u) << c.stage;
    const auto loops = OpsNamed(first, "SetSoundLoopPoint");
    ASSERT_EQ(loops.size(), c.loopPointMs != 0 ? 1u : 0u) << c.stage;
    if (!loops.empty()) {
      EXPECT_EQ(loops[0].Int("ms"), c.loopPointMs);
    }
    // The looping music has to be the first sound played, ahead of any effect.
    const auto plays = OpsNamed(first, "PlaySound");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays[0].Str("sound"), c.music) << c.stage;
    EXPECT_EQ(plays[0].Int("mode"), platform::kPlayLoop) << c.stage;
    for (const auto& load : OpsNamed(first, "LoadSound")) EXPECT_EQ(load.Int("buffers"), 3);
    EXPECT_EQ(OpsNamed(first, "LoadSound").size(), 6u);
  }
}

TEST(BattleFlow, LeavingForTheResultKeepsTheWinningJinglePlaying) {
  BattleFixture f;
  f.SkipCountdown();
  Board& b = f.board();
  b.board = UniformBoard(Octopus);
  // 200 orbs lie well above the 143 that win stage 1, so the clear jingle is the one that plays.
  b.clearedCount[0] = b.scoredCount[0] = 200;
  f.h.progress().movesUsed = 8;
  f.h.Run(2);
  // The handles are copied while the battle is still the current scene, because the checks below
  // use them after the change.
  const auto clear = BattleTestAccess::Sounds(f.h).clearSound;
  const auto music = BattleTestAccess::Sounds(f.h).musicSound;
  ASSERT_TRUE(f.h.backend().IsSoundPlaying(clear));
  // This point lies above the board, whose top edge is at y 150, so the end screen accepts a press
  // outside the board too.
  f.h.ClickAt(100, 100);
  const auto change = f.h.Step();
  ASSERT_EQ(f.h.sceneId(), scene::Result1);
  EXPECT_TRUE(f.h.backend().IsSoundPlaying(clear));
  EXPECT_EQ(f.h.backend().SoundName(clear), "music/clear.wav");
  EXPECT_EQ(f.h.backend().SoundName(music), "");  // freed
  bool boardFreed = false;
  // The board image stands for the scene's pictures: leaving must free them even though one sound
  // is kept alive.
  for (const auto& r : OpsNamed(change, "DeleteImage"))
    boardFreed = boardFreed || r.Str("image") == "img/board.png";
  EXPECT_TRUE(boardFreed);
  EXPECT_EQ(OpsNamed(change, "DeleteFont").size(), 1u);
  // Once played out (3.4 s), the jingle is freed as well.
  f.h.Run(210);
  EXPECT_EQ(f.h.backend().SoundName(clear), "");
  EXPECT_EQ(f.h.backend().GetLiveCounts().sounds, 0);
}

TEST(BattleFlow, StateJsonListsColumnsTopToBottomTheScoredCountsAndTheFlags) {
  BattleFixture f(2);
  f.h.Step();
  f.board().board = BoardFromRows({"012340", "123401", "234012", "340123", "401234", "012340"});
  f.board().scoredCount = {1, 2, 3, 4, 5};
  // Set after the Step, so that no Update can overwrite it before the state is written out. The
  // text begins with a comma because it is appended behind earlier members of an object.
  f.state().falling = 1;
  std::string out;
  f.scene().AppendStateJson(out);
  EXPECT_EQ(out,
            ",\"board\":[[0,1,2,3,4,0],[1,2,3,4,0,1],[2,3,4,0,1,2],[3,4,0,1,2,3],[4,0,1,2,3,4],"
            "[0,1,2,3,4,0]],\"scoredCount\":[1,2,3,4,5],\"bursting\":0,\"falling\":1,"
            "\"boardSettled\":1,\"battleOver\":0,\"dragging\":0");
}

}  // namespace
}  // namespace battle
