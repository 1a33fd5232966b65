// E + S + C from every scene but the title: all sound stops at once and the
// title shows in the next frame.
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace testing_support {
namespace {

TEST(ReturnChord, FromEverySceneStopsAllSoundAndShowsTheTitleNextFrame) {
  const int scenes[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};
  for (int id : scenes) {
    GameHarness h(static_cast<scene::SceneId>(id));
    h.progress().chosenCharacter = 2;
    h.Run(200);  // a battle is past its countdown by now
    ASSERT_EQ(h.sceneId(), id);
    h.SetKey(platform::key::kE, true);
    h.SetKey(platform::key::kS, true);
    h.SetKey(platform::key::kC, true);
    auto chord = h.Step();
    EXPECT_FALSE(OpsNamed(chord, "DeleteAllSounds").empty()) << id;
    EXPECT_EQ(h.backend().GetLiveCounts().sounds, 0) << id;
    EXPECT_EQ(h.backend().fileSound(), "") << id;
    h.Step();
    EXPECT_EQ(h.sceneId(), scene::Menu) << id;
    EXPECT_EQ(h.backend().fileSound(), "music/mode.wav") << id;
    // Still held on the title: nothing more happens.
    h.Run(3);
    EXPECT_EQ(h.sceneId(), scene::Menu) << id;
  }
}

}  // namespace
}  // namespace testing_support
