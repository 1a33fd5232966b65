// Whole games, played from the title through the mouse on a seeded board:
// every route to its ending and back, and a lost battle back to the title.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/auto_player.h"

namespace testing_support {
namespace {

constexpr int kSinglePlayX = 160, kSinglePlayY = 360;

int PortraitX(int character) { return 110 + 128 * (character - 1) + 64; }

struct Visit {
  std::vector<int> scenes;  // in the order they were shown
  void Note(scene::SceneId id) {
    if (scenes.empty() || scenes.back() != id) scenes.push_back(id);
  }
};

// From the title to the first battle: single play, the fade, the portrait,
// the prologue.
void PlayUpToTheFirstBattle(GameHarness& h, int character, Visit& visit) {
  h.Step();
  visit.Note(h.sceneId());
  ClickUntilSceneChanges(h, kSinglePlayX, kSinglePlayY);
  while (h.sceneId() == scene::Menu) h.Step();
  visit.Note(h.sceneId());
  ClickUntilSceneChanges(h, PortraitX(character), 400);
  visit.Note(h.sceneId());
  ClickUntilSceneChanges(h, 320, 400);
  visit.Note(h.sceneId());
}

TEST(PlayThrough, EveryRouteFromTheTitleToTheEndingAndBack) {
  const std::vector<int> expected{0, 1, 2, 8, 11, 3, 9, 12, 4, 10, 13, 5, 0};
  for (int character = 1; character <= 4; ++character) {
    platform::RecordingOptions options;
    options.seed = 100 + static_cast<unsigned>(character);
    GameHarness h(scene::Menu, options);
    h.KeepInputScript();
    Visit visit;
    PlayUpToTheFirstBattle(h, character, visit);
    for (int stage = 1; stage <= 3; ++stage) {
      ASSERT_TRUE(PlayBattle(h, BattlePlayer::Style::Strong)) << "route " << character;
      visit.Note(h.sceneId());  // the result screen
      EXPECT_GE(h.progress().score, stage == 1 ? 7000 : 10000) << "route " << character;
      EXPECT_LE(h.progress().movesUsed, 8);
      ClickUntilSceneChanges(h, 320, 240);
      visit.Note(h.sceneId());  // the next story scene
      ClickUntilSceneChanges(h, 320, 400);
      visit.Note(h.sceneId());
    }
    EXPECT_EQ(visit.scenes, expected) << "route " << character;
    EXPECT_EQ(h.progress().chosenCharacter, character);
    EXPECT_EQ(h.backend().fileSound(), "music/mode.wav");
    // The browser tests play every route from these scripts with their
    // seeds. After a change to the game, write them anew with
    // SHIONAGI_WRITE_WEB_ROUTE=1 (tests/web/browser_test.mjs says when).
    if (std::getenv("SHIONAGI_WRITE_WEB_ROUTE") != nullptr)
      std::ofstream(SHIONAGI_TESTS_DIR "/web/route-" + std::to_string(character) + ".script")
          << "# seed " << options.seed << "\n"
          << h.inputScript();
  }
}

TEST(PlayThrough, ALostBattleLeadsFromItsResultBackToTheTitle) {
  // A weak hand on a seeded board: it loses the first battle.
  platform::RecordingOptions options;
  options.seed = 3;
  GameHarness h(scene::Menu, options);
  Visit visit;
  PlayUpToTheFirstBattle(h, 1, visit);
  ASSERT_TRUE(PlayBattle(h, BattlePlayer::Style::Weak));
  ASSERT_EQ(h.sceneId(), scene::Result1);
  EXPECT_LT(h.progress().score, 7000);
  EXPECT_EQ(h.progress().movesUsed, 8);
  EXPECT_EQ(h.backend().fileSound(), "music/gameover.wav");
  ClickUntilSceneChanges(h, 320, 240);
  EXPECT_EQ(h.sceneId(), scene::Menu);
}

}  // namespace
}  // namespace testing_support
