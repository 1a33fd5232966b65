// The moving pictures of the Human's arrival (S_Story3): where they stand in
// each frame, that a click cuts them short, and that the flight ends off
// screen without leaving the step.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "story_test_util.h"
#include "support/game_harness.h"

using platform::Record;
using story_test::Clicks;
using story_test::StartOn;
using story_test::TextRecords;
using testing_support::DrawsOf;
using testing_support::GameHarness;

namespace {

// The one draw of a picture in a frame.
Record DrawOf(const std::vector<Record>& frame, const std::string& image) {
  const auto draws = DrawsOf(frame, image);
  EXPECT_EQ(draws.size(), 1u) << image;
  return draws.empty() ? Record{} : draws[0];
}

TEST(StoryAnimation, TheHumanSlidesInFromTheRightAndStops) {
  GameHarness h(scene::Story3);
  StartOn(h, game::Octopus);
  const Record first = DrawOf(Clicks(h, 8), "img/human.png");
  EXPECT_EQ(first.op, "DrawImageRotated");
  EXPECT_EQ(first.Int("cx"), 703);
  EXPECT_EQ(first.Int("cy"), 216);
  EXPECT_DOUBLE_EQ(first.Num("scale"), 2.0);
  EXPECT_DOUBLE_EQ(first.Num("angle"), 0.0);
  EXPECT_EQ(DrawOf(h.Step(), "img/human.png").Int("cx"), 702);
  EXPECT_EQ(DrawOf(h.Run(128), "img/human.png").Int("cx"), 574);  // the 130th frame
  EXPECT_EQ(DrawOf(h.Run(50), "img/human.png").Int("cx"), 574);
}

TEST(StoryAnimation, AClickCutsTheSlideShortAndTheNextStepStandsAtTheEnd) {
  GameHarness h(scene::Story3);
  StartOn(h, game::Octopus);
  Clicks(h, 8);
  EXPECT_EQ(DrawOf(h.Run(4), "img/human.png").Int("cx"), 699);
  const Record next = DrawOf(h.ClickAt(0, 0), "img/human.png");
  EXPECT_EQ(next.Int("cx"), 574);
  EXPECT_EQ(next.Int("cy"), 216);
}

TEST(StoryAnimation, TheOctopusChargesTheSquidFliesAndTheHumanDescends) {
  GameHarness h(scene::Story3);
  StartOn(h, game::Wooper);

  // Step 3: the charge, 3 pixels a frame from 517 to 220.
  EXPECT_EQ(DrawOf(Clicks(h, 3), "img/oct1.png").Int("x"), 517);
  EXPECT_EQ(DrawOf(h.Run(99), "img/oct1.png").Int("x"), 220);  // the 100th frame
  EXPECT_EQ(DrawOf(h.Step(), "img/oct1.png").Int("x"), 220);

  // Step 4 stands still; step 5 is the flight, with no row.
  EXPECT_EQ(DrawOf(h.ClickAt(0, 0), "img/oct1.png").Int("x"), 220);
  h.Step();
  auto frame = h.ClickAt(0, 0);
  EXPECT_TRUE(TextRecords(frame).empty());
  EXPECT_FALSE(DrawsOf(frame, "img/window.png").empty());
  EXPECT_EQ(DrawOf(frame, "img/ika2.png").Int("x"), 3);
  EXPECT_EQ(DrawOf(frame, "img/oct1.png").Int("x"), 220);
  frame = h.Run(72);  // the 73rd frame: the squid has not reached him yet
  EXPECT_EQ(DrawOf(frame, "img/ika2.png").Int("x"), 219);
  EXPECT_EQ(DrawOf(frame, "img/oct1.png").Int("x"), 220);
  frame = h.Step();  // the 74th: contact, and he is knocked away
  EXPECT_EQ(DrawOf(frame, "img/ika2.png").Int("x"), 222);
  EXPECT_EQ(DrawOf(frame, "img/oct1.png").Int("x"), 226);
  frame = h.Step();
  EXPECT_EQ(DrawOf(frame, "img/ika2.png").Int("x"), 225);
  EXPECT_EQ(DrawOf(frame, "img/oct1.png").Int("x"), 230);

  // Waiting: both leave the screen to the right and stay gone; the step waits.
  frame = h.Run(1000);
  const int squidX = DrawOf(frame, "img/ika2.png").Int("x");
  const int octopusX = DrawOf(frame, "img/oct1.png").Int("x");
  EXPECT_GE(squidX, platform::kScreenWidth);
  EXPECT_GE(octopusX, platform::kScreenWidth);
  frame = h.Run(1000);
  EXPECT_EQ(DrawOf(frame, "img/ika2.png").Int("x"), squidX);
  EXPECT_EQ(DrawOf(frame, "img/oct1.png").Int("x"), octopusX);
  EXPECT_EQ(h.manager().pendingId(), scene::NoScene);

  // Steps 6 to 13 stand still; step 14 brings the Human down from above.
  const Record first = DrawOf(Clicks(h, 9), "img/human.png");
  EXPECT_EQ(first.Int("cx"), 574);
  EXPECT_EQ(first.Int("cy"), -103);
  EXPECT_EQ(DrawOf(h.Run(319), "img/human.png").Int("cy"), 216);  // the 320th frame
  EXPECT_EQ(DrawOf(h.Run(10), "img/human.png").Int("cy"), 216);
  EXPECT_EQ(DrawOf(h.ClickAt(0, 0), "img/human.png").Int("cy"), 216);
}

TEST(StoryAnimation, ClickingThroughTheChargeStillStartsTheFlightFromTheLeftEdge) {
  GameHarness h(scene::Story3);
  StartOn(h, game::Wooper);
  Clicks(h, 3);
  EXPECT_EQ(DrawOf(h.Run(10), "img/oct1.png").Int("x"), 487);
  // Cut short: the next step shows him where the charge ends.
  EXPECT_EQ(DrawOf(h.ClickAt(0, 0), "img/oct1.png").Int("x"), 220);
  h.Step();
  const auto flight = h.ClickAt(0, 0);
  EXPECT_EQ(DrawOf(flight, "img/ika2.png").Int("x"), 3);
  EXPECT_EQ(DrawOf(flight, "img/oct1.png").Int("x"), 220);
}

}  // namespace
