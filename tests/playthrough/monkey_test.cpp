// Random input through every scene: clicks, drags, key chords, the wheel,
// keys held for long. After every frame the game must still be in one piece.
// SHIONAGI_MONKEY_FRAMES sets a longer run (make monkey-long).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "game/remembered.h"
#include "input/input_state.h"
#include "support/auto_player.h"

namespace testing_support {
namespace {

class Monkey {
 public:
  explicit Monkey(unsigned seed) : rng_(seed) {}

  void Act(GameHarness& h) {
    using K = platform::InputEvent::Kind;
    const int roll = Roll(1000);
    if (roll < 250) {
      // Mostly small moves, sometimes a jump anywhere, even off screen.
      if (Roll(10) == 0) {
        x_ = Roll(800) - 80, y_ = Roll(640) - 80;
      } else {
        x_ += Roll(41) - 20, y_ += Roll(41) - 20;
      }
      h.MoveMouse(x_, y_);
    } else if (roll < 330) {
      h.PressLeft();
    } else if (roll < 420) {
      h.ReleaseLeft();
    } else if (roll < 430) {
      const int button = Roll(2) ? platform::kMouseRight : platform::kMouseMiddle;
      h.backend().Apply({0, Roll(2) ? K::Down : K::Up, button, 0});
    } else if (roll < 440) {
      h.backend().Apply({0, K::Wheel, Roll(7) - 3, 0});
    } else if (roll < 446) {
      // A key down or up; it may stay held for a long time.
      h.SetKey(Roll(256), Roll(3) != 0);
    } else if (roll < 448) {
      // The return chord, held for a while.
      for (int key : {platform::key::kE, platform::key::kS, platform::key::kC}) h.SetKey(key, true);
      chordFrames_ = 1 + Roll(30);
    } else if (roll < 452) {
      // Straight to the portraits and buttons now and then, so the monkey
      // gets past the menus.
      const int targets[][2] = {{160, 360}, {480, 360}, {170, 400}, {300, 400}, {430, 400}};
      const auto& t = targets[Roll(5)];
      x_ = t[0], y_ = t[1];
      h.MoveMouse(x_, y_);
    }
    if (chordFrames_ > 0 && --chordFrames_ == 0)
      for (int key : {platform::key::kE, platform::key::kS, platform::key::kC})
        h.SetKey(key, false);
  }

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
  int x_ = 320, y_ = 240;
  int chordFrames_ = 0;
};

void ExpectSound(GameHarness& h, int frame, std::vector<int>& seen) {
  const int id = h.sceneId();
  ASSERT_TRUE(id >= 0 && id <= 13 && id != 7) << "frame " << frame << " scene " << id;
  seen[static_cast<std::size_t>(id)] = 1;
  ASSERT_GE(h.progress().movesUsed, 0) << "frame " << frame;
  ASSERT_LE(h.progress().movesUsed, 8) << "frame " << frame;
  if (const battle::BattleScene* b = CurrentBattle(h)) {
    const battle::BattleState& s = b->state();
    for (const auto& column : s.board.board)
      for (int kind : column)
        ASSERT_TRUE(kind >= 0 && kind < b->rules().kinds) << "frame " << frame;
  }
}

TEST(Monkey, RandomInputThroughEverySceneKeepsTheGameWhole) {
  long frames = 100000;
  if (const char* env = std::getenv("SHIONAGI_MONKEY_FRAMES")) frames = std::atol(env);
  platform::RecordingOptions options;
  options.seed = 5;
  GameHarness h(scene::Menu, options);
  Monkey monkey(9);
  std::vector<int> seen(14, 0);
  for (long frame = 1; frame <= frames; ++frame) {
    monkey.Act(h);
    h.Step();
    ExpectSound(h, static_cast<int>(frame), seen);
    if (HasFatalFailure()) return;
  }
  // The run must have reached the battles and their results, not only the menus.
  EXPECT_TRUE(seen[scene::Action1]);
  EXPECT_TRUE(seen[scene::Result1]);
}

// The same with the comforts the game runs with: the pause menu, full screen
// and the story's keys pressed at random among the rest.
TEST(Monkey, RandomInputWithThePauseMenuAndStoryKeysKeepsTheGameWhole) {
  long frames = 30000;
  if (const char* env = std::getenv("SHIONAGI_MONKEY_FRAMES")) frames = std::atol(env);
  platform::RecordingOptions options;
  options.seed = 11;
  game::Remembered remembered;
  GameHarness h(scene::Menu, options);
  h.UseComforts(remembered);
  Monkey monkey(13);
  std::mt19937 rng(17);
  namespace key = platform::key;
  const int comfortKeys[] = {key::kEscape, key::kF11,      key::kA,        key::kSpace,
                             key::kPageUp, key::kPageDown, key::kLControl, key::kUp,
                             key::kDown,   key::kLeft,     key::kRight,    key::kReturn};
  std::vector<int> seen(14, 0);
  for (long frame = 1; frame <= frames; ++frame) {
    monkey.Act(h);
    if (std::uniform_int_distribution<int>(0, 99)(rng) == 0) {
      const int k = comfortKeys[std::uniform_int_distribution<std::size_t>(
          0, std::size(comfortKeys) - 1)(rng)];
      h.SetKey(k, !input::KeyHeld(k));
    }
    h.Step();
    ExpectSound(h, static_cast<int>(frame), seen);
    if (HasFatalFailure()) return;
  }
  EXPECT_TRUE(seen[scene::Game1]);
}

}  // namespace
}  // namespace testing_support
