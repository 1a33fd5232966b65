// A long session loads the same pictures, fonts and sounds again and again:
// what a scene loads must go when it ends, so each return to the title finds
// the same resources alive and the same memory in use.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/auto_player.h"
#include "support/resident_memory.h"

namespace testing_support {
namespace {

// Title → introduction → the whole story → title, on one route.
void PlayOneLoop(GameHarness& h, int character) {
  ClickUntilSceneChanges(h, 160, 360);
  while (h.sceneId() == scene::Menu) h.Step();
  ClickUntilSceneChanges(h, 110 + 128 * (character - 1) + 64, 400);
  ClickUntilSceneChanges(h, 320, 400);
  for (int stage = 1; stage <= 3; ++stage) {
    ASSERT_TRUE(PlayBattle(h, BattlePlayer::Style::Strong));
    ClickUntilSceneChanges(h, 320, 240);
    if (h.sceneId() == scene::Menu) return;  // lost: back to the title early
    ClickUntilSceneChanges(h, 320, 400);
  }
  ASSERT_EQ(h.sceneId(), scene::Menu);
}

TEST(Resources, TwentyLoopsFindTheSameResourcesAndMemoryAtTheTitle) {
  platform::RecordingOptions options;
  options.seed = 11;
  GameHarness h(scene::Menu, options);
  h.Step();
  std::vector<platform::LiveCounts> counts;
  std::vector<long> memory;
  for (int loop = 0; loop < 20; ++loop) {
    PlayOneLoop(h, loop % 4 + 1);
    ASSERT_EQ(h.sceneId(), scene::Menu) << "loop " << loop;
    h.Run(240);  // the last victory jingle plays out
    counts.push_back(h.backend().GetLiveCounts());
    memory.push_back(ResidentKiB());
  }
  for (std::size_t i = 1; i < counts.size(); ++i) {
    EXPECT_EQ(counts[i].images, counts[0].images) << "loop " << i;
    EXPECT_EQ(counts[i].fonts, counts[0].fonts) << "loop " << i;
    EXPECT_EQ(counts[i].sounds, counts[0].sounds) << "loop " << i;
    EXPECT_EQ(counts[i].shaders, counts[0].shaders) << "loop " << i;
  }
  // The first loops warm up allocators; after that memory stays put. Under
  // AddressSanitizer freed memory sits in quarantine, so the figure says
  // nothing there; the live counts above still hold.
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LE(memory.back() - memory[2], 1024) << "KiB grown from loop 3 to loop 20";
#endif
}

}  // namespace
}  // namespace testing_support
