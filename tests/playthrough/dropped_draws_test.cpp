// A frame that is not drawn (a hidden window, a browser that cannot keep up)
// leaves the game exactly where a drawn one does: state moves in Update only.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/auto_player.h"

namespace testing_support {
namespace {

// One route from the title through two battles to the end of the scene with
// the moving pictures (S_Story3), on a seeded board, drawing every
// `drawEvery`th frame; the state after every frame.
std::vector<std::string> PlayRoute(int drawEvery) {
  GameHarness h(scene::Menu, {.seed = 21});
  h.DrawEvery(drawEvery);
  h.KeepStateLines();
  ClickUntilSceneChanges(h, 160, 360);  // single play, then the fade
  while (h.sceneId() == scene::Menu) h.Step();
  ClickUntilSceneChanges(h, 110 + 128 * 2 + 64, 400);  // the axolotl
  for (int stage = 1; stage <= 2; ++stage) {
    ClickUntilSceneChanges(h, 320, 400);  // the story up to the battle
    EXPECT_TRUE(PlayBattle(h, BattlePlayer::Style::Strong)) << "stage " << stage;
    ClickUntilSceneChanges(h, 320, 240);  // the result
  }
  EXPECT_EQ(h.sceneId(), scene::Story3);
  // Slowly enough that the animations run their course between clicks.
  while (h.sceneId() == scene::Story3) {
    h.Run(40);
    h.ClickAt(320, 400);
  }
  return h.stateLines();
}

TEST(DroppedDraws, ARouteWithDrawsSkippedGoesThroughTheSameStatesFrameByFrame) {
  const std::vector<std::string> drawn = PlayRoute(1);
  ASSERT_GT(drawn.size(), 2000u);
  // The run passes through what Draw used to advance, such as a drop.
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const std::string& line) {
    return line.find("\"falling\":1") != std::string::npos;
  }));
  for (int every : {2, 3, 7}) {
    const std::vector<std::string> skipped = PlayRoute(every);
    ASSERT_EQ(skipped.size(), drawn.size()) << "drawing every " << every << " frames";
    for (std::size_t i = 0; i < drawn.size(); ++i)
      ASSERT_EQ(skipped[i], drawn[i]) << "frame " << i << ", drawing every " << every << " frames";
  }
}

}  // namespace
}  // namespace testing_support
