/*
 * Tests the title screen through a GameHarness: its drawing order, its two buttons, the fade into
 * the character introduction and the ripple behind the title. The tests count frames from a click,
 * since single play asks for the next scene only after 100 frames while the controls button asks
 * at once. Either request takes effect in the Step after it. What a frame did is read from its
 * recorded platform calls, and the harness keeps the blend mode and live shaders for checks across
 * a scene change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/game_harness.h"

using testing_support::DrawsOf;
using testing_support::GameHarness;
using testing_support::OpsNamed;

namespace {

// The first point is the middle of the single play button: halfway between 44.8 and 275.2 is 160,
// and between 295.2 and 424.8 is 360.
constexpr int kSinglePlayX = 160, kControlsX = 480, kButtonY = 360;

TEST(TitleMenu, StartsItsMusicAndDrawsInOrder) {
  GameHarness h(scene::Menu);
  auto first = h.Step();
  auto music = OpsNamed(first, "PlaySoundFile");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].Str("sound"), "music/mode.wav");
  EXPECT_EQ(music[0].Int("mode"), platform::kPlayLoop);

  // Keeps the mouse off single play, whose hover picture would otherwise add an entry to the list.
  h.MoveMouse(600, 20);
  auto frame = h.Step();
  // Collects the drawing calls in the order they were made, which decides what covers what. The
  // shader polygons go in as "wave".
  std::vector<std::string> drawn;
  for (const auto& r : frame)
    if (r.op == "DrawPolygonsWithShader")
      drawn.push_back("wave");
    else if (r.op == "DrawImage" || r.op == "DrawImageRotated")
      drawn.push_back(r.Str("image"));
  // The base scene's own backdrop is never set: it draws the empty handle first.
  const std::vector<std::string> expected{"",
                                          "img/background_game.png",
                                          "wave",
                                          "img/title.png",
                                          "img/singleplay.png",
                                          "img/sousasetumei.png",
                                          "img/cursor.png#0"};
  EXPECT_EQ(drawn, expected);
}

TEST(TitleMenu, HoverPictureShowsOnlyOverSinglePlay) {
  GameHarness h(scene::Menu);
  struct Case {
    int x, y;
    bool hover;
  };
  // The button's drawn area runs from x 44.8 to 275.2 and y 295.2 to 424.8.
  const Case cases[] = {{kSinglePlayX, kButtonY, true},
                        {45, 296, true},
                        {44, 300, false},
                        {275, 424, true},
                        {276, 300, false},
                        {kControlsX, kButtonY, false}};
  for (const Case& c : cases) {
    h.MoveMouse(c.x, c.y);
    EXPECT_EQ(DrawsOf(h.Step(), "img/singleplay1.png").size(), c.hover ? 1u : 0u)
        << c.x << "," << c.y;
  }
  // Pressed or not, the hover shows.
  h.MoveMouse(kSinglePlayX, kButtonY);
  // Holds the button down without releasing it.
  h.PressLeft();
  EXPECT_EQ(DrawsOf(h.Step(), "img/singleplay1.png").size(), 1u);
}

TEST(TitleMenu, SinglePlayFadesForOneHundredFramesThenShowsTheIntroduction) {
  GameHarness h(scene::Menu);
  h.Step();
  h.ClickAt(kSinglePlayX, kButtonY);  // frame F
  std::vector<int> params;
  for (int i = 1; i <= 99; ++i) {
    auto frame = h.Step();
    EXPECT_EQ(h.sceneId(), scene::Menu);
    EXPECT_EQ(h.manager().pendingId(), scene::NoScene) << "F+" << i;
    for (const auto& r : OpsNamed(frame, "SetBlendMode"))
      params.push_back(static_cast<int>(r.Int("param")));
  }
  // One blend call per frame, so none was missed or doubled during the fade.
  ASSERT_EQ(params.size(), 99u);
  // Whole-number division: 2 * 255 / 100 is 5, so the first value is 250.
  EXPECT_EQ(params.front(), 255 - 2 * 255 / 100);  // fadeFrames 2 in F+1
  EXPECT_EQ(params.back(), 0);                     // fadeFrames 100 in F+99

  auto last = h.Step();  // F+100: the request, and the last menu frame
  EXPECT_EQ(h.manager().pendingId(), scene::Choose);
  auto blend = OpsNamed(last, "SetBlendMode");
  ASSERT_EQ(blend.size(), 1u);
  // Almost full strength again: 253 is what the same formula gives for a count of 1, 255 - 255 /
  // 100 = 255 - 2.
  EXPECT_EQ(blend[0].Int("param"), 253);

  h.Step();  // F+101
  EXPECT_EQ(h.sceneId(), scene::Choose);
  // The introduction draws under the blend the menu left.
  EXPECT_EQ(h.backend().blendMode(), platform::kBlendAlpha);
  EXPECT_EQ(h.backend().blendParam(), 253);
}

TEST(TitleMenu, SecondClickDuringTheFadeChangesNothing) {
  GameHarness h(scene::Menu);
  h.Step();
  h.ClickAt(kSinglePlayX, kButtonY);
  h.Run(40);
  h.ClickAt(kSinglePlayX, kButtonY);
  // The second click took a frame of its own: 40 + 1 + 58 = 99. Had it restarted the fade, the
  // request would not come in the next frame.
  h.Run(58);  // F+99
  EXPECT_EQ(h.manager().pendingId(), scene::NoScene);
  h.Step();
  EXPECT_EQ(h.manager().pendingId(), scene::Choose);
}

// Uses a fresh harness for each half. In the second, the click falls in the fade's 31st frame and
// the explanation still follows one Step later.
TEST(TitleMenu, ControlsButtonOpensTheExplanationAtOnceAlsoDuringTheFade) {
  {
    GameHarness h(scene::Menu);
    h.Step();
    h.ClickAt(kControlsX, kButtonY);
    EXPECT_EQ(h.manager().pendingId(), scene::Game2);
    h.Step();
    EXPECT_EQ(h.sceneId(), scene::Game2);
  }
  {
    GameHarness h(scene::Menu);
    h.Step();
    h.ClickAt(kSinglePlayX, kButtonY);
    h.Run(30);
    h.ClickAt(kControlsX, kButtonY);
    h.Step();
    EXPECT_EQ(h.sceneId(), scene::Game2);
  }
}

TEST(TitleMenu, InTheFrameTheFadeEndsTheIntroductionWinsOverTheControls) {
  GameHarness h(scene::Menu);
  h.Step();
  h.ClickAt(kSinglePlayX, kButtonY);  // F
  // Stops one frame short, so that the click on the controls lands in the very frame in which the
  // fade makes its own request.
  h.Run(99);
  h.ClickAt(kControlsX, kButtonY);  // F+100
  EXPECT_EQ(h.manager().pendingId(), scene::Choose);
  h.Step();
  EXPECT_EQ(h.sceneId(), scene::Choose);
}

TEST(TitleMenu, ClickOutsideBothButtonsDoesNothing) {
  GameHarness h(scene::Menu);
  h.Step();
  h.ClickAt(320, 200);
  // Longer than the 100 frames of a fade, so one begun by mistake would have left the title by
  // now.
  auto later = h.Run(120);
  EXPECT_EQ(h.sceneId(), scene::Menu);
  EXPECT_TRUE(OpsNamed(later, "SetBlendMode").empty());
}

TEST(TitleMenu, RippleConstantsFollowTheWaveCounterAndWrapAfter640) {
  GameHarness h(scene::Menu);
  // Picks the first constant set in register 23, or an empty record if the frame has none.
  auto waveOf = [](const std::vector<platform::Record>& frame) {
    for (const auto& r : OpsNamed(frame, "SetShaderConstant"))
      if (r.Int("register") == 23) return r;
    return platform::Record{};
  };
  auto first = h.Step();
  auto w = waveOf(first);
  EXPECT_FLOAT_EQ(static_cast<float>(w.Num("x")), 5.0f);
  // The counter is 1 in the first frame, and 60 counts make one full turn of the wave.
  EXPECT_FLOAT_EQ(static_cast<float>(w.Num("y")), 1.0f / 60.0f * 2.0f * 3.1415927f);
  EXPECT_FLOAT_EQ(static_cast<float>(w.Num("z")), 1.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(w.Num("w")), 0.09817477f);
  for (const auto& r : OpsNamed(first, "SetShaderConstant"))
    if (r.Int("register") == 22) {
      EXPECT_EQ(r.Num("x"), 640);
      EXPECT_EQ(r.Num("y"), 480);
      EXPECT_FLOAT_EQ(static_cast<float>(r.Num("z")), 1.0f / 640);
    }
  // Every row's slide, handed over before the draw: the main wave and half
  // as much again at most, to both sides.
  const auto rows = OpsNamed(first, "SetShaderRows");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Int("count"), 480);
  EXPECT_LT(rows[0].Num("min"), -2.5);
  EXPECT_GT(rows[0].Num("max"), 2.5);
  // The bound is the 5 checked above as the constant's x, plus half of it: 5 + 2.5 = 7.5.
  EXPECT_LE(std::max(-rows[0].Num("min"), rows[0].Num("max")), 7.5);
  // With the first Step this reaches frame 640, the last before the wrap: the next gives 0 and the
  // one after counts up again. waveOf takes the first match, so this relies on Run returning the
  // last frame's records.
  auto at640 = h.Run(639);
  EXPECT_FLOAT_EQ(static_cast<float>(waveOf(at640).Num("y")), 640.0f / 60.0f * 2.0f * 3.1415927f);
  EXPECT_EQ(waveOf(h.Step()).Num("y"), 0.0);
  EXPECT_GT(waveOf(h.Step()).Num("y"), 0.0);
}

TEST(TitleMenu, WaveQuadStartsAtOneOneInCornerOrder013032) {
  GameHarness h(scene::Menu);
  auto polys = OpsNamed(h.Step(), "DrawPolygonsWithShader");
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_EQ(polys[0].Int("triangles"), 2);
  // Six corners as x, y pairs for two triangles. With 0 and 1 at the top and 2 and 3 at the
  // bottom, left before right, they run 0, 1, 3 and 0, 3, 2, sharing the diagonal from (1, 1) to
  // (640, 480).
  const std::vector<int> expected{1, 1, 640, 1, 640, 480, 1, 1, 640, 480, 1, 480};
  EXPECT_EQ(polys[0].Ints("positions"), expected);
}

TEST(TitleMenu, FinalizeFreesTheWaveResourcesOnce) {
  GameHarness h(scene::Menu);
  h.Step();
  h.ClickAt(kControlsX, kButtonY);
  // The click only asks for the change; the shader is freed in this next frame, when the
  // explanation takes over.
  auto change = h.Step();
  EXPECT_EQ(OpsNamed(change, "DeleteShader").size(), 1u);
  EXPECT_EQ(h.backend().GetLiveCounts().shaders, 0);
  // The menu's music goes on until the explanation replaces it.
  EXPECT_EQ(h.backend().fileSound(), "music/setumei.wav");
}

}  // namespace
