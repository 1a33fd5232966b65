// The three result screens: score, move bonus and total, cleared or not, and
// where the click leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/game_harness.h"

using platform::Record;
using testing_support::GameHarness;
using testing_support::OpsNamed;
using testing_support::TextsOf;

namespace {

// Red, green and blue as the record's "color" field lists them; ExpectRow compares all three.
const std::vector<int> kBlack{0, 0, 0};
const std::vector<int> kRed{255, 0, 0};

// A row that only a cleared stage shows, under "STAGE CLEAR!", with its own font size and
// position.
struct Extra {
  std::string text;
  int size, x, y;
};

// What one result screen should do. The target is inclusive: a score equal to it clears the stage,
// one point less does not. An empty extra means that clearing adds no further row.
struct Screen {
  scene::SceneId id;
  int target;
  scene::SceneId nextWhenCleared;
  std::optional<Extra> extra;
};

const Screen kScreens[] = {
    {scene::Result1, 7000, scene::Story2, Extra{"次のステージへ進もう！", 30, 60, 430}},
    {scene::Result2, 10000, scene::Story3, Extra{"次のステージへ進もう！！", 20, 60, 400}},
    {scene::Result3, 10000, scene::Story4, std::nullopt},
};

// The text rows of a frame with the default-font size in force for each.
std::vector<Record> Rows(const std::vector<Record>& frame) {
  // Pictures and the cursor are other operations, so the size of this list counts text rows alone.
  return OpsNamed(frame, "DrawFormattedText");
}

// Gives the first row whose text matches exactly, or null if there is none. The pointer leads into
// the caller's vector, so keep that vector in a variable for as long as the result is used.
const Record* RowWithText(const std::vector<Record>& rows, const std::string& text) {
  for (const Record& r : rows)
    if (r.Str("text") == text) return &r;
  return nullptr;
}

void ExpectRow(const std::vector<Record>& rows, const std::string& text, int x, int y, int size,
               const std::vector<int>& color) {
  const Record* r = RowWithText(rows, text);
  // Stops before the null pointer is read below. It ends only this helper: the calling test goes
  // on to its next row.
  ASSERT_NE(r, nullptr) << text;
  EXPECT_EQ(r->Int("x"), x) << text;
  EXPECT_EQ(r->Int("y"), y) << text;
  EXPECT_EQ(r->Int("font.size"), size) << text;
  EXPECT_EQ(r->Ints("color"), color) << text;
}

// The score and moves are set before the harness's first frame, so the frame returned is already
// drawn from them.
std::vector<Record> Enter(GameHarness& h, int score, int movesUsed) {
  h.progress().score = score;
  h.progress().movesUsed = movesUsed;
  return h.Step();
}

TEST(ResultScreen, ReachingTheTargetExactlyClearsTheStageFromTheFirstFrame) {
  for (const Screen& s : kScreens) {
    GameHarness h(s.id);
    // Three moves used leave five of eight, and 5 x 5000 gives the 25000 in the rows below. For
    // the first screen the total is 7000 + 25000 = 32000.
    const auto rows = Rows(Enter(h, s.target, 3));
    const std::string score = std::to_string(s.target);
    ExpectRow(rows, "score:" + score + "+25000", 60, 220, 40, kBlack);
    ExpectRow(rows, "Bonus!!", 330, 150, 40, kBlack);
    ExpectRow(rows, "=" + std::to_string(s.target + 25000), 100, 270, 50, kRed);
    ExpectRow(rows, "STAGE CLEAR!", 60, 350, 50, kBlack);
    EXPECT_EQ(RowWithText(rows, "GAMEOVER..."), nullptr) << s.id;
    if (s.extra) {
      ExpectRow(rows, s.extra->text, s.extra->x, s.extra->y, s.extra->size, kBlack);
      EXPECT_EQ(rows.size(), 5u) << s.id;
    } else {
      EXPECT_EQ(rows.size(), 4u) << s.id;  // nothing under "STAGE CLEAR!"
    }

    h.Step();
    h.ClickAt(400, 400);
    // The click asks for the next scene, and the request is still pending here, so the test reads
    // the pending id and not the current scene.
    EXPECT_EQ(h.manager().pendingId(), s.nextWhenCleared) << s.id;
  }
}

TEST(ResultScreen, OnePointShortIsAGameOverThatStillShowsBonusAndTotal) {
  for (const Screen& s : kScreens) {
    GameHarness h(s.id);
    const int score = s.target - 1;
    // Two moves left give 10000, so the first screen's total is 6999 + 10000 = 16999, well over
    // its target of 7000. It is still a game over, because the bonus does not count towards
    // clearing.
    const auto rows = Rows(Enter(h, score, 6));
    ExpectRow(rows, "score:" + std::to_string(score) + "+10000", 60, 220, 40, kBlack);
    ExpectRow(rows, "=" + std::to_string(score + 10000), 100, 270, 50, kRed);
    ExpectRow(rows, "GAMEOVER...", 60, 350, 50, kBlack);
    EXPECT_EQ(RowWithText(rows, "STAGE CLEAR!"), nullptr);
    if (s.extra) {
      EXPECT_EQ(RowWithText(rows, s.extra->text), nullptr);
    }
    // The total is for show: the score itself stays as the battle left it.
    EXPECT_EQ(h.progress().score, score);

    h.Step();
    h.ClickAt(5, 5);
    EXPECT_EQ(h.manager().pendingId(), scene::Menu) << s.id;
  }
}

// The bonus is (8 - movesUsed) x 5000: 8 moves give 0, 7 give 5000 and none gives 40000. The score
// of 4321 is below the target, so these rows appear on a lost stage too, and a bonus of zero is
// still written out as "+0".
TEST(ResultScreen, BonusIsFiveThousandForEachOfTheEightMovesNotMade) {
  struct BonusCase {
    int movesUsed;
    std::string scoreRow, totalRow;
  };
  for (const BonusCase& c :
       {BonusCase{8, "score:4321+0", "=4321"}, BonusCase{0, "score:4321+40000", "=44321"},
        BonusCase{7, "score:4321+5000", "=9321"}}) {
    GameHarness h(scene::Result1);
    const auto texts = TextsOf(Enter(h, 4321, c.movesUsed));
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.scoreRow), texts.end()) << c.movesUsed;
    EXPECT_NE(std::find(texts.begin(), texts.end(), c.totalRow), texts.end()) << c.movesUsed;
  }
}

TEST(ResultScreen, DrawsBackdropThenOpaqueHeaderAndTheCursorLast) {
  GameHarness h(scene::Result2);
  // Moved before the first frame, so that the cursor in that frame is already drawn at this point.
  h.MoveMouse(200, 100);
  const auto frame = Enter(h, 0, 8);
  std::vector<std::pair<std::string, std::int64_t>> draws;
  for (const Record& r : OpsNamed(frame, "DrawImage"))
    draws.emplace_back(r.Str("image"), r.Int("transparent"));
  EXPECT_EQ(draws, (std::vector<std::pair<std::string, std::int64_t>>{
                       {"", 0},  // the base scene's, without a picture
                       {"img/result1.png", 1},
                       {"img/result_back.png", 0},
                       {"img/cursor.png#0", 1}}));
  // The list above holds only pictures. This looks at the last record of the whole frame, which
  // shows that no text is drawn over the cursor either.
  EXPECT_EQ(frame.back().Str("image"), "img/cursor.png#0");
  EXPECT_EQ(frame.back().Int("x"), 200);
  EXPECT_EQ(frame.back().Int("y"), 100);
}

TEST(ResultScreen, TheClickThatEndedTheBattleDoesNotAlsoLeaveTheResult) {
  GameHarness h(scene::Result1);
  // 9000 clears the first screen (7000) but not the second (10000), so the destination at the end
  // tells which screen's target was used.
  Enter(h, 9000, 4);
  h.PressLeft();
  h.Step();
  // As if the battle had asked for its result on this press: the button is
  // still down when the result screen starts.
  h.manager().ChangeScene(scene::Result2);
  // The button stays down for ten frames. A held button must neither ask for a scene nor stop the
  // sound file.
  const auto entered = h.Run(10);
  EXPECT_EQ(h.sceneId(), scene::Result2);
  EXPECT_EQ(h.manager().pendingId(), scene::NoScene);
  EXPECT_TRUE(OpsNamed(entered, "StopSoundFile").empty());
  // Letting go is not a click either; only the new press below leaves the screen.
  h.ReleaseLeft();
  h.Step();
  EXPECT_EQ(h.manager().pendingId(), scene::NoScene);
  h.ClickAt(0, 0);
  EXPECT_EQ(h.manager().pendingId(), scene::Menu);  // 9000 is short of 10000
}

TEST(ResultScreen, TheLeavingClickStopsTheJingle) {
  GameHarness h(scene::Result3);
  Enter(h, 0, 8);
  // Started by hand after the screen has opened, so the test knows which file is playing. The
  // frame that follows shows that the sound lasts until the click.
  platform::PlaySoundFile("music/gameover.wav", platform::kPlayBackground);
  h.Step();
  EXPECT_EQ(h.backend().fileSound(), "music/gameover.wav");
  h.ClickAt(0, 0);
  EXPECT_EQ(h.backend().fileSound(), "");
}

TEST(ResultScreen, LeavingGivesBackItsPictures) {
  GameHarness h(scene::Result1);
  Enter(h, 0, 0);
  EXPECT_EQ(platform::GetLiveCounts().images, 5);  // backdrop, header, three cursor cells
  h.manager().Finalize();
  // Zero means that the cursor's cells are released along with the two pictures.
  EXPECT_EQ(platform::GetLiveCounts().images, 0);
}

}  // namespace
