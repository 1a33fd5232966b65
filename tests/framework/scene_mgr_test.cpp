/*
 * Checks when and how the scene manager replaces the running scene. A harness starts in a given
 * scene, a request is made with ChangeScene or by holding E, S and C together, and a later Step
 * shows the effect. The tests read the effect from the current scene id, the pending id and the
 * operations recorded during a Step.
 */
#include <gtest/gtest.h>

#include "app/run_game.h"
#include "platform/platform.h"
#include "support/game_harness.h"

using testing_support::GameHarness;
using testing_support::OpsNamed;

namespace {

// A fresh scene shows itself by loading its cursor in Initialize.
bool SceneStartedIn(const std::vector<platform::Record>& records) {
  // Ids cannot tell a rebuilt scene from the one it replaced, so the recorded load is the
  // evidence, and only for the frames passed in.
  return !OpsNamed(records, "LoadImageStrip").empty();
}

TEST(SceneMgr, ChangeTakesEffectAtTheStartOfTheNextFrame) {
  GameHarness h(scene::Choose);
  h.Step();
  h.manager().ChangeScene(scene::Game2);
  // The request is only noted so far; the old scene keeps its id until the next Step.
  EXPECT_EQ(h.sceneId(), scene::Choose);
  EXPECT_TRUE(SceneStartedIn(h.Step()));
  EXPECT_EQ(h.sceneId(), scene::Game2);
  EXPECT_EQ(h.manager().pendingId(), scene::NoScene);
}

TEST(SceneMgr, OnlyTheLastOfTwoRequestsInAFrameCounts) {
  GameHarness h(scene::Choose);
  h.Step();
  h.manager().ChangeScene(scene::Game2);
  h.manager().ChangeScene(scene::Result1);
  h.Step();
  EXPECT_EQ(h.sceneId(), scene::Result1);
}

TEST(SceneMgr, RequestForTheRunningSceneStartsAFreshOne) {
  GameHarness h(scene::Result2);
  h.Step();
  // A plain frame must load nothing, or the load after the request would not prove a rebuild.
  EXPECT_FALSE(SceneStartedIn(h.Step()));
  h.manager().ChangeScene(scene::Result2);
  EXPECT_TRUE(SceneStartedIn(h.Step()));
  EXPECT_EQ(h.sceneId(), scene::Result2);
}

TEST(SceneMgr, IdsWithoutASceneLeaveTheCurrentSceneRunning) {
  for (int id : {7, 14, 15, -1, 1000}) {
    GameHarness h(scene::Choose);
    h.Step();
    h.manager().ChangeScene(static_cast<scene::SceneId>(id));
    EXPECT_FALSE(SceneStartedIn(h.Step())) << id;
    EXPECT_EQ(h.sceneId(), scene::Choose) << id;
    // A refused request is also cleared, so it cannot come up again in a later frame.
    EXPECT_EQ(h.manager().pendingId(), scene::NoScene) << id;
  }
}

TEST(SceneMgr, EveryIdBuildsItsScene) {
  for (int id = 0; id <= 13; ++id) {
    // 7 is a gap in the range, one of the ids tested above as having no scene.
    if (id == 7) continue;
    GameHarness h(static_cast<scene::SceneId>(id));
    h.Step();
    EXPECT_EQ(h.sceneId(), id);
  }
}

TEST(SceneMgr, ChordStopsAllSoundAndReturnsToTheTitleOnce) {
  GameHarness h(scene::Game1);
  h.Step();
  h.SetKey(platform::key::kE, true);
  h.SetKey(platform::key::kS, true);
  h.SetKey(platform::key::kC, true);
  auto chordFrame = h.Step();
  EXPECT_EQ(OpsNamed(chordFrame, "DeleteAllSounds").size(), 1u);
  EXPECT_EQ(h.sceneId(), scene::Game1);  // the scene still runs this frame
  h.Step();
  EXPECT_EQ(h.sceneId(), scene::Menu);
  // Held on the title, the chord does nothing more.
  auto later = h.Run(5);
  // The keys are still down during these five frames, so a chord that fired again would show up as
  // another stop.
  EXPECT_TRUE(OpsNamed(later, "DeleteAllSounds").empty());
  EXPECT_EQ(h.sceneId(), scene::Menu);
}

TEST(SceneMgr, ChordNeedsAllThreeKeys) {
  GameHarness h(scene::Result1);
  h.SetKey(platform::key::kE, true);
  h.SetKey(platform::key::kC, true);
  h.Run(3);
  EXPECT_EQ(h.sceneId(), scene::Result1);
}

TEST(SceneMgr, RequestMadeInTheChordFrameReplacesTheReturnToTitle) {
  GameHarness h(scene::Result1);
  h.Step();
  h.SetKey(platform::key::kE, true);
  h.SetKey(platform::key::kS, true);
  h.SetKey(platform::key::kC, true);
  h.Step();
  // As if the scene's own Update had asked for a successor after the chord.
  h.manager().ChangeScene(scene::Story2);
  h.Step();
  EXPECT_EQ(h.sceneId(), scene::Story2);
}

}  // namespace
