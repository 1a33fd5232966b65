/*
 * Drives the character choice, the controls page and the cursor through a GameHarness, which feeds
 * in pointer input, steps frames and returns what each one recorded. Tests read those records for
 * images, blend modes and sounds, and read progress and the scene id for the lasting effects. A
 * click acts within its own frame, but the scene it leads to is checked after one more Step.
 */
#include <gtest/gtest.h>

#include "support/game_harness.h"

using testing_support::DrawsOf;
using testing_support::GameHarness;
using testing_support::OpsNamed;

namespace {

// Gives the first profile image drawn in the frame, or an empty string for none. Compare the
// result with EXPECT_STREQ, by text and not by pointer.
const char* ProfileShown(const std::vector<platform::Record>& frame) {
  static const char* const kProfiles[] = {"img/takoex.png", "img/clioneex.png", "img/wooperex.png",
                                          "img/ikaex.png"};
  for (const char* p : kProfiles)
    if (!DrawsOf(frame, p).empty()) return p;
  return "";
}

TEST(CharacterIntroduction, ClearsThePreviousChoiceOnEntry) {
  GameHarness h(scene::Choose);
  h.progress().chosenCharacter = 3;
  h.Step();
  EXPECT_EQ(h.progress().chosenCharacter, 0);
}

TEST(CharacterIntroduction, ProfileFollowsTheLastPortraitTouchedAndSwitchesAtTheSharedEdge) {
  GameHarness h(scene::Choose);
  EXPECT_STREQ(ProfileShown(h.Step()), "");  // nothing touched yet
  struct Case {
    int x, y;
    const char* profile;
  };
  // The rows share one harness and their order matters, since a profile stays after the pointer
  // leaves. Portraits are 128 pixels wide from x 110, so 237 is the first one's last column and
  // 238 the second's first. They start at y 288: the last row, at 287, is just above the first
  // portrait and changes nothing.
  const Case cases[] = {{109, 300, ""},
                        {110, 300, "img/takoex.png"},
                        {237, 479, "img/takoex.png"},
                        {238, 300, "img/clioneex.png"},
                        {365, 300, "img/clioneex.png"},
                        {366, 300, "img/wooperex.png"},
                        {494, 288, "img/ikaex.png"},
                        {300, 100, "img/ikaex.png"},  // left the portraits: kept
                        {621, 300, "img/ikaex.png"},
                        {200, 287, "img/ikaex.png"}};
  for (const Case& c : cases) {
    h.MoveMouse(c.x, c.y);
    EXPECT_STREQ(ProfileShown(h.Step()), c.profile) << c.x << "," << c.y;
  }
}

TEST(CharacterIntroduction, ClickOnAPortraitPicksItsCharacterAndOpensTheFirstStory) {
  const std::pair<int, int> cases[] = {{120, 1}, {238, 2}, {400, 3}, {600, 4}};
  for (const auto& [x, character] : cases) {
    // A fresh harness for each case, because a pick leaves the scene.
    GameHarness h(scene::Choose);
    h.Step();
    auto frame = h.ClickAt(x, 400);
    EXPECT_EQ(h.progress().chosenCharacter, character);
    EXPECT_STRNE(ProfileShown(frame), "");  // the clicked portrait's profile shows at once
    h.Step();
    EXPECT_EQ(h.sceneId(), scene::Game1);
  }
}

// A finger cannot hover: its first tap on a portrait shows the profile, the
// second on the same portrait picks it. A lifted finger points at nothing,
// so where it last was (the title's button, above the first portrait) shows
// nothing either.
TEST(CharacterIntroduction, AFingersFirstTapShowsTheProfileAndTheSecondPicks) {
  GameHarness h(scene::Choose);
  h.backend().Apply({0, platform::InputEvent::Kind::Pointer, platform::kPointerFinger, 0});
  // This point is inside the first portrait (x 110 to 237), where a mouse would bring up its
  // profile.
  h.MoveMouse(160, 360);
  EXPECT_STREQ(ProfileShown(h.Step()), "");
  struct Tap {
    int x;
    const char* profile;
    int chosen;
  };
  // The second tap has to match the portrait, not the spot: 400 and 420 both fall in the third one
  // (366 to 493), so the tap at 420 picks character 3.
  const Tap taps[] = {{250, "img/clioneex.png", 0},
                      {400, "img/wooperex.png", 0},  // another portrait: its profile
                      {420, "img/wooperex.png", 3}};
  for (const Tap& t : taps) {
    EXPECT_STREQ(ProfileShown(h.ClickAt(t.x, 400)), t.profile) << t.x;
    EXPECT_EQ(h.progress().chosenCharacter, t.chosen) << t.x;
    h.Step();
  }
  EXPECT_EQ(h.sceneId(), scene::Game1);
}

// No cursor is drawn while a finger is the pointer, on any screen; the first
// mouse move brings it back.
TEST(Cursor, NotDrawnUnderAFingerAndBackWithTheMouse) {
  // Adds up the draws of three cells of the cursor image, so a count of 1 holds whichever cell is
  // showing.
  const auto cursors = [](const std::vector<platform::Record>& frame) {
    std::size_t n = 0;
    for (const char* cell : {"img/cursor.png#0", "img/cursor.png#1", "img/cursor.png#2"})
      n += DrawsOf(frame, cell).size();
    return n;
  };
  for (scene::SceneId id :
       {scene::Menu, scene::Choose, scene::Game1, scene::Action1, scene::Result1, scene::Game2}) {
    SCOPED_TRACE(id);
    GameHarness h(id);
    h.progress().chosenCharacter = 1;
    h.Run(3);
    h.MoveMouse(300, 100);
    EXPECT_EQ(cursors(h.Step()), 1u);
    h.backend().Apply({0, platform::InputEvent::Kind::Pointer, platform::kPointerFinger, 0});
    EXPECT_EQ(cursors(h.Step()), 0u);
    // The kind of pointer changes by its own event; MoveMouse alone leaves a finger a finger, as
    // the tap test above relies on.
    h.backend().Apply({0, platform::InputEvent::Kind::Pointer, platform::kPointerMouse, 0});
    h.MoveMouse(310, 110);
    EXPECT_EQ(cursors(h.Step()), 1u);
  }
}

TEST(CharacterIntroduction, ClickOutsideThePortraitsDoesNothing) {
  GameHarness h(scene::Choose);
  h.Step();
  // x 300 is within the second portrait's columns, so only the height, above 288, makes this a
  // miss.
  h.ClickAt(300, 200);
  h.Run(3);
  EXPECT_EQ(h.sceneId(), scene::Choose);
  EXPECT_EQ(h.progress().chosenCharacter, 0);
}

TEST(ControlsExplanation, MarkerBlinksOnA172FrameCycle) {
  GameHarness h(scene::Game2);
  std::vector<int> alpha;
  // 175 frames cover one whole cycle and the first three frames of the next.
  for (int i = 0; i < 175; ++i) {
    auto blends = OpsNamed(h.Step(), "SetBlendMode");
    // The first call fades the marker and the second turns blending off again, so the fade does
    // not reach later draws.
    ASSERT_EQ(blends.size(), 2u);
    alpha.push_back(static_cast<int>(blends[0].Int("param")));
    EXPECT_EQ(blends[1].Int("mode"), platform::kBlendNone);
  }
  // Alpha climbs by 3 a frame, 3 × 85 = 255 at index 84, holds for one frame, then falls by 3 to 0
  // at index 170 and holds again: 86 frames each way, 172 in all.
  EXPECT_EQ(alpha[0], 3);
  EXPECT_EQ(alpha[84], 255);
  EXPECT_EQ(alpha[85], 255);
  EXPECT_EQ(alpha[86], 252);
  EXPECT_EQ(alpha[170], 0);
  EXPECT_EQ(alpha[171], 0);
  EXPECT_EQ(alpha[172], 3);  // the cycle starts again
}

TEST(ControlsExplanation, FirstClickStopsTheMusicAndReturnsToTheTitle) {
  GameHarness h(scene::Game2);
  auto first = h.Step();
  EXPECT_EQ(OpsNamed(first, "PlaySoundFile")[0].Str("sound"), "music/setumei.wav");
  EXPECT_EQ(DrawsOf(first, "img/setumei1.png").size(), 1u);
  auto click = h.ClickAt(600, 20);  // anywhere counts
  EXPECT_EQ(OpsNamed(click, "StopSoundFile").size(), 1u);
  // The click's own frame already shows the title's way back in place of the page, though the
  // scene id is checked only after the next Step.
  EXPECT_TRUE(DrawsOf(click, "img/setumei1.png").empty());  // no second page
  EXPECT_EQ(DrawsOf(click, "img/back.png").size(), 1u);
  auto title = h.Step();
  EXPECT_EQ(h.sceneId(), scene::Menu);
  EXPECT_EQ(OpsNamed(title, "PlaySoundFile")[0].Str("sound"), "music/mode.wav");
}

}  // namespace
