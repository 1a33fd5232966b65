// Going through a story scene besides clicking: the keys that take a step,
// Ctrl's skip over lines read before, the history of the scene's lines, and
// auto-advance.
#include "story/reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/remembered.h"
#include "platform/platform.h"
#include "story/story_script.h"
#include "story_test_util.h"
#include "support/game_harness.h"

using platform::InputEvent;
using story::Reading;
using story_test::StartOn;
using testing_support::DrawsOf;
using testing_support::GameHarness;
using testing_support::TextsOf;
namespace key = platform::key;

namespace {

// The prologue on the Squid's route: the longest of its routes (15 steps).
const story::Route& SquidPrologue() { return story::Game1Script().routes[3]; }
constexpr int kSquidEnd = 15;

std::vector<std::string> RowsOf(const story::Step& step) {
  std::vector<std::string> rows;
  for (const auto& item : step.items)
    if (item.kind == story::Item::Kind::Text) rows.push_back(item.text);
  return rows;
}

int StepOf(GameHarness& h) {
  std::string state;
  h.manager().current().AppendStateJson(state);
  const auto at = state.find("\"step\":");
  return std::stoi(state.substr(at + 7));
}

void MarkRead(game::Remembered& remembered, const story::Route& route, int steps) {
  for (int s = 0; s < steps; ++s)
    remembered.MarkSeen(game::KeyOfText(Reading::TextOf(route.steps[static_cast<std::size_t>(s)])));
}

// Presses a key in the next frame and lets it go in the one after.
std::vector<platform::Record> Tap(GameHarness& h, int code) {
  h.SetKey(code, true);
  auto records = h.Step();
  h.SetKey(code, false);
  h.Step();
  return records;
}

TEST(StoryReading, SpaceEnterAndPageDownTakeAStepLikeAClickButAltEnterDoesNot) {
  game::Remembered remembered;
  GameHarness h(scene::Game1);
  h.UseComforts(remembered);
  StartOn(h, game::Squid);
  int expected = 0;
  for (int code : {key::kSpace, key::kReturn, key::kNumpadEnter, key::kPageDown}) {
    Tap(h, code);
    EXPECT_EQ(StepOf(h), ++expected) << "key " << code;
  }
  h.SetKey(key::kLAlt, true);
  Tap(h, key::kReturn);
  h.SetKey(key::kLAlt, false);
  EXPECT_EQ(StepOf(h), expected) << "Alt + Enter switches the screen, it takes no step";
  EXPECT_EQ(h.backend().windowed(), false);
  // Holding a key does not repeat.
  h.SetKey(key::kSpace, true);
  h.Run(30);
  h.SetKey(key::kSpace, false);
  EXPECT_EQ(StepOf(h), expected + 1);
}

// Ctrl skips only what was read in an earlier play, and stops at the first
// unread line, before the step that leaves for the battle, and on release.
TEST(StoryReading, CtrlSkipsReadLinesAndStopsWhereItShould) {
  struct Case {
    const char* what;
    int readSteps;     // steps 0 .. readSteps-1 read in an earlier play
    bool everyLine;    // the menu's choice to skip unread lines too
    int releaseAfter;  // frames of Ctrl held (large: never released)
    int expectedStep;
  };
  const Case cases[] = {
      {"stops at the first unread line", 6, false, 100, 6},
      {"stops before the battle", kSquidEnd, false, 100, kSquidEnd - 1},
      {"skips unread lines too when asked, up to the battle", 0, true, 100, kSquidEnd - 1},
      {"stops when Ctrl is let go", kSquidEnd, false, 3, 3},
      {"nothing read: nothing skipped", 0, false, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::Remembered remembered;
    MarkRead(remembered, SquidPrologue(), c.readSteps);
    remembered.SetSettings({.skipEveryLine = c.everyLine});
    GameHarness h(scene::Game1);
    h.UseComforts(remembered);
    StartOn(h, game::Squid);
    h.SetKey(key::kLControl, true);
    h.Run(c.releaseAfter);
    h.SetKey(key::kLControl, false);
    h.Run(5);
    EXPECT_EQ(StepOf(h), c.expectedStep);
    EXPECT_EQ(h.sceneId(), scene::Game1);
    EXPECT_EQ(h.manager().pendingId(), scene::NoScene);
  }
}

TEST(StoryReading, SkippingShowsItsMarkAndAStopHoldsUntilCtrlIsPressedAgain) {
  game::Remembered remembered;
  MarkRead(remembered, SquidPrologue(), 4);
  GameHarness h(scene::Game1);
  h.UseComforts(remembered);
  StartOn(h, game::Squid);
  h.SetKey(key::kRControl, true);
  EXPECT_EQ(DrawsOf(h.Step(), "img/mark_skip.png").size(), 1u);
  h.Run(20);
  ASSERT_EQ(StepOf(h), 4);
  EXPECT_TRUE(DrawsOf(h.Step(), "img/mark_skip.png").empty()) << "stopped, the mark goes";
  // The player clicks on with Ctrl still held: the next line is new too, and
  // a line first read in this play is not skipped by pressing Ctrl again.
  h.ClickAt(300, 200);
  h.Run(5);
  EXPECT_EQ(StepOf(h), 5);
  h.SetKey(key::kRControl, false);
  h.Step();
  h.SetKey(key::kRControl, true);
  h.Run(5);
  EXPECT_EQ(StepOf(h), 5);
}

// The history lists the rows of every step shown so far, in order, and
// nothing else; it scrolls, and closes without taking a step.
TEST(StoryReading, HistoryListsExactlyTheLinesShownSoFar) {
  game::Remembered remembered;
  GameHarness h(scene::Game1);
  h.UseComforts(remembered);
  StartOn(h, game::Squid);
  constexpr int kShown = 3;
  for (int i = 0; i < kShown; ++i) {
    h.ClickAt(300, 200);
    h.Step();
  }
  std::vector<std::string> expected;
  for (int s = 0; s <= kShown; ++s) {
    const auto rows = RowsOf(SquidPrologue().steps[static_cast<std::size_t>(s)]);
    expected.insert(expected.end(), rows.begin(), rows.end());
  }
  ASSERT_LE(expected.size(), static_cast<std::size_t>(Reading::kHistoryRows));

  h.backend().Apply({0, InputEvent::Kind::Wheel, 1, 0});
  const auto frame = h.Step();
  ASSERT_EQ(DrawsOf(frame, "img/history.png").size(), 1u);
  // Rows drawn after the panel: the history, newest at the bottom.
  std::vector<platform::Record> after;
  bool past = false;
  for (const auto& r : frame) {
    if (r.op == "DrawImage" && r.Str("image") == "img/history.png")
      past = true;
    else if (past)
      after.push_back(r);
  }
  std::vector<std::pair<int, std::string>> byY;
  for (const auto& r : after)
    if (r.op == "DrawText") byY.emplace_back(r.Int("y"), r.Str("text"));
  std::sort(byY.begin(), byY.end());
  std::vector<std::string> listed;
  for (const auto& [y, text] : byY) listed.push_back(text);
  EXPECT_EQ(listed, expected);

  // Closing: wheel down past the end, a click, Escape; none takes a step and
  // Escape does not open the pause menu on the way.
  const auto open = [&] {
    Tap(h, key::kPageUp);
    ASSERT_FALSE(DrawsOf(h.Step(), "img/history.png").empty());
  };
  open();
  h.backend().Apply({0, InputEvent::Kind::Wheel, -1, 0});
  h.Step();
  EXPECT_TRUE(DrawsOf(h.Step(), "img/history.png").empty());
  open();
  h.ClickAt(300, 200);
  EXPECT_TRUE(DrawsOf(h.Step(), "img/history.png").empty());
  open();
  Tap(h, key::kEscape);
  EXPECT_TRUE(DrawsOf(h.Step(), "img/history.png").empty());
  EXPECT_FALSE(h.comforts()->paused());
  EXPECT_EQ(StepOf(h), kShown);
}

TEST(StoryReading, HistoryScrollsBackToTheFirstRowsOfALongScene) {
  GameHarness h(scene::Game1);
  StartOn(h, game::Squid);
  for (int i = 0; i < kSquidEnd - 1; ++i) {
    h.ClickAt(300, 200);
    h.Step();
  }
  const std::string first = RowsOf(SquidPrologue().steps[0]).front();
  Tap(h, key::kPageUp);
  auto shown = TextsOf(h.Step());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), first), 0) << "the start is off the top";
  for (int i = 0; i < 10; ++i) {
    h.backend().Apply({0, InputEvent::Kind::Wheel, 1, 0});
    h.Step();
  }
  shown = TextsOf(h.Step());
  EXPECT_EQ(std::count(shown.begin(), shown.end(), first), 1);
  EXPECT_EQ(StepOf(h), kSquidEnd - 1);
}

// 1.5 s, and 80 ms for each character of every row: 7 characters, 560 ms.
TEST(StoryReading, AutoAdvanceWaitGrowsWithTheText) {
  story::Step step;
  step.items.push_back({.kind = story::Item::Kind::Text, .text = "あいうえお"});
  step.items.push_back(story::Img(story::Pic::oct1, 20));
  step.items.push_back({.kind = story::Item::Kind::Text, .text = "ab"});
  EXPECT_EQ(Reading::AutoWaitFrames(step), 90 + 34);
  EXPECT_EQ(Reading::AutoWaitFrames(story::Step{}), 90);
}

TEST(StoryReading, AutoAdvanceWaitsByTheLengthOfTheTextAndAnyInputStopsIt) {
  GameHarness h(scene::Game1);
  StartOn(h, game::Squid);
  Tap(h, key::kA);
  EXPECT_EQ(DrawsOf(h.Step(), "img/mark_auto.png").size(), 1u);
  int frames = 3;  // the tap's two frames and the one above
  while (StepOf(h) == 0 && frames < 2000) {
    h.Step();
    ++frames;
  }
  EXPECT_NEAR(frames, Reading::AutoWaitFrames(SquidPrologue().steps[0]), 2);
  h.Run(Reading::AutoWaitFrames(SquidPrologue().steps[1]) + 2);
  EXPECT_EQ(StepOf(h), 2) << "it goes on by itself";

  // A key stops it and takes no step; nothing moves after.
  Tap(h, key::kQ);
  h.Run(1000);
  EXPECT_EQ(StepOf(h), 2);
  EXPECT_TRUE(DrawsOf(h.Step(), "img/mark_auto.png").empty());
  // A click stops it too, and only stops it.
  Tap(h, key::kA);
  h.ClickAt(300, 200);
  h.Run(1000);
  EXPECT_EQ(StepOf(h), 2);
}

}  // namespace
