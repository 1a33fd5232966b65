/*
 * Drives the input state through whole frames. Each test changes a key, a button, the wheel or the
 * pointer through the harness, calls Step, and then reads the outcome through the input functions.
 * The order set, step, check matters, since the expected values describe the frame that Step has
 * just run.
 */
#include "input/input_state.h"

#include <gtest/gtest.h>

#include "support/game_harness.h"

using testing_support::GameHarness;

namespace {

TEST(InputState, KeyHeldCountsFramesAndClearsOnRelease) {
  GameHarness h(scene::Result1);
  h.SetKey(platform::key::kS, true);
  for (int frame = 1; frame <= 3; ++frame) {
    h.Step();
    EXPECT_TRUE(input::KeyHeld(platform::key::kS));
    // The count includes the current frame, so it is 1 after the first Step with the key down and
    // 3 after the third.
    EXPECT_EQ(input::State().keyHoldFrames[platform::key::kS], frame);
  }
  h.SetKey(platform::key::kS, false);
  h.Step();
  EXPECT_FALSE(input::KeyHeld(platform::key::kS));
}

TEST(InputState, LeftButtonIsPressedInTheFirstHeldFrameOnly) {
  GameHarness h(scene::Result1);
  h.PressLeft();
  std::vector<std::pair<bool, bool>> seen;  // (pressed, held)
  for (int i = 0; i < 3; ++i) {
    h.Step();
    seen.emplace_back(input::MouseLeftPressed(), input::MouseLeftHeld());
  }
  h.ReleaseLeft();
  h.Step();
  seen.emplace_back(input::MouseLeftPressed(), input::MouseLeftHeld());
  // Pressed is true in the first frame only, held in all three, and the frame after the release
  // has neither.
  const std::vector<std::pair<bool, bool>> expected{
      {true, true}, {false, true}, {false, true}, {false, false}};
  EXPECT_EQ(seen, expected);
}

TEST(InputState, WheelDeltaIsPerFrameAndTotalAccumulates) {
  GameHarness h(scene::Result1);
  h.backend().Apply({0, platform::InputEvent::Kind::Wheel, 3, 0});
  h.Step();
  EXPECT_EQ(input::State().wheelDelta, 3);
  h.backend().Apply({0, platform::InputEvent::Kind::Wheel, -1, 0});
  h.Step();
  EXPECT_EQ(input::State().wheelDelta, -1);
  // The total sums the frames, 3 + (-1) = 2, while the delta holds just the latest movement.
  EXPECT_EQ(input::State().wheelTotal, 2);
  h.Step();
  EXPECT_EQ(input::State().wheelDelta, 0);
}

TEST(InputState, MouseInRectIsHalfOpen) {
  GameHarness h(scene::Result1);
  struct Case {
    int x, y;
    bool left, right;  // in [110,238) and in [238,366), both y in [288,480)
  };
  // The rectangles share the edge x = 238, which must belong to the right one alone. The far edges
  // are outside: 238 + 128 = 366 and 288 + 192 = 480.
  const Case cases[] = {{237, 300, true, false},  {238, 300, false, true},
                        {366, 300, false, false}, {110, 288, true, false},
                        {110, 287, false, false}, {200, 480, false, false}};
  for (const Case& c : cases) {
    h.MoveMouse(c.x, c.y);
    h.Step();
    EXPECT_EQ(input::MouseInRect(110, 288, 128, 192), c.left) << c.x << "," << c.y;
    EXPECT_EQ(input::MouseInRect(238, 288, 128, 192), c.right) << c.x << "," << c.y;
  }
  // Fractional edges compare in floating point.
  h.MoveMouse(44, 300);
  h.Step();
  // The left edge is 44.8, so 44 is outside; cut down to 44, the edge would let it in.
  EXPECT_FALSE(input::MouseInRect(44.8, 295.2, 230.4, 129.6));
  h.MoveMouse(275, 424);
  h.Step();
  // The far edges are 275.2 and 424.8, so 275 and 424 are still inside; cut to whole numbers they
  // would be shut out.
  EXPECT_TRUE(input::MouseInRect(44.8, 295.2, 230.4, 129.6));
}

TEST(InputState, AClickThatChangesSceneIsNoNewPressInTheNextScene) {
  GameHarness h(scene::Result1);
  h.PressLeft();
  h.Step();
  EXPECT_TRUE(input::MouseLeftPressed());
  h.manager().ChangeScene(scene::Result2);
  h.Step();
  EXPECT_EQ(h.sceneId(), scene::Result2);
  // The button has stayed down across the change, so this is its second held frame and no press.
  EXPECT_FALSE(input::MouseLeftPressed());
  EXPECT_TRUE(input::MouseLeftHeld());
}

}  // namespace
