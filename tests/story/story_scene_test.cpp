// The story scenes as the player meets them: one step per click, the next
// scene after the last step, what each frame draws and where.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "story/scripts/shared_lines.h"
#include "story_test_util.h"
#include "support/game_harness.h"

using platform::Record;
using story_test::Clicks;
using story_test::DrawnPictures;
using story_test::StartOn;
using story_test::TextRecords;
using testing_support::DrawsOf;
using testing_support::GameHarness;
using testing_support::OpsNamed;
using testing_support::TextsOf;

namespace {

// Colours are recorded as red, green, blue.
const std::vector<int> kBlack{0, 0, 0};

// One route and the way it ends. endStep counts the clicks from the first frame to the change of
// scene. Step 0 shows without a click, so the rows lie on steps 0 to endStep - 1, and the frame of
// click endStep is already the leaving one. With endStep 2, step 0 and step 1 have rows and the
// second click leaves.
struct RouteCase {
  scene::SceneId scene;
  int character;
  int endStep;
  scene::SceneId next;
};

// Four routes for each scene, in character order 1 to 4. LeavingGivesBackEveryFontAndPicture picks
// entries by index, so moving rows here changes which routes it covers.
const RouteCase kRoutes[] = {
    {scene::Game1, 1, 10, scene::Action1},  {scene::Game1, 2, 6, scene::Action1},
    {scene::Game1, 3, 10, scene::Action1},  {scene::Game1, 4, 15, scene::Action1},
    {scene::Story2, 1, 12, scene::Action2}, {scene::Story2, 2, 8, scene::Action2},
    {scene::Story2, 3, 9, scene::Action2},  {scene::Story2, 4, 18, scene::Action2},
    {scene::Story3, 1, 13, scene::Action3}, {scene::Story3, 2, 8, scene::Action3},
    {scene::Story3, 3, 20, scene::Action3}, {scene::Story3, 4, 18, scene::Action3},
    {scene::Story4, 1, 2, scene::Menu},     {scene::Story4, 2, 7, scene::Menu},
    {scene::Story4, 3, 12, scene::Menu},    {scene::Story4, 4, 9, scene::Menu},
};

std::string Name(const RouteCase& c) {
  return "scene " + std::to_string(c.scene) + " route " + std::to_string(c.character);
}

TEST(StoryScene, EachRouteIsLeftAfterItsOwnNumberOfClicksForItsNextScene) {
  for (const RouteCase& c : kRoutes) {
    GameHarness h(c.scene);
    StartOn(h, c.character);
    // One click short of leaving. Clicks returns on the frame of the last press, so the Step after
    // it finishes that click before the next one; it also shows that the scene does not leave by
    // itself.
    Clicks(h, c.endStep - 1);
    h.Step();
    EXPECT_EQ(h.manager().pendingId(), scene::NoScene) << Name(c);
    EXPECT_FALSE(TextRecords(h.Step()).empty()) << Name(c) << ": the last step has a row";

    // The leaving click does everything in its own frame: it asks for the next scene and stops the
    // music exactly once.
    const auto last = h.ClickAt(300, 200);
    EXPECT_EQ(h.manager().pendingId(), c.next) << Name(c);
    EXPECT_EQ(OpsNamed(last, "StopSoundFile").size(), 1u) << Name(c);
    EXPECT_EQ(h.backend().fileSound(), "") << Name(c);
    // The frame of the last click still draws, but only pictures.
    EXPECT_TRUE(TextRecords(last).empty()) << Name(c);
    EXPECT_FALSE(DrawsOf(last, "img/window.png").empty()) << Name(c);
  }
}

// Checks the records of the very first frame, which holds all the loading as well as the first
// draws. The order of the pictures is part of the check, not just which ones are loaded.
TEST(StoryScene, StartsWithFontsPicturesInOrderThenMusicThenCursor) {
  struct LoadCase {
    scene::SceneId scene;
    int character;
    std::vector<std::string> pictures;
  };
  const std::string bg = "img/background_game.png", win = "img/window.png";
  // One route for each scene. The lists open with the same six pictures, from the background to
  // ika2; what follows depends on the case.
  const std::vector<LoadCase> cases = {
      {scene::Game1,
       2,
       {bg, win, "img/oct1.png", "img/clione3.png", "img/wooper1.png", "img/ika2.png",
        "img/clione6.png", "img/ika6.png", "img/ikari.png", "img/sweat.png", "img/shock.png"}},
      {scene::Story2,
       3,
       {bg, win, "img/oct1.png", "img/clione3.png", "img/wooper1.png", "img/ika2.png",
        "img/ika6.png", "img/ikari.png", "img/sweat.png", "img/shock.png", "img/oct7.png"}},
      {scene::Story3,
       1,
       {bg, win, "img/oct1.png", "img/clione3.png", "img/wooper1.png", "img/ika2.png",
        "img/human.png", "img/ikari.png", "img/sweat.png", "img/shock.png", "img/ika7.png"}},
      {scene::Story4,
       3,
       {bg, win, "img/oct1.png", "img/clione3.png", "img/wooper1.png", "img/ika2.png",
        "img/ikari.png", "img/sweat.png", "img/shock.png", "img/human.png", "img/oct4.png",
        "img/ika3.png"}},
  };
  for (const LoadCase& c : cases) {
    GameHarness h(c.scene);
    const auto first = StartOn(h, c.character);
    std::vector<std::string> loaded;
    for (const Record& r : OpsNamed(first, "LoadImage")) loaded.push_back(r.Str("path"));
    EXPECT_EQ(loaded, c.pictures) << "scene " << c.scene;

    // Runs of the same call shrink to one entry, so two CreateFont calls followed by eleven
    // LoadImage calls read as "CreateFont", "LoadImage". This checks the order of the phases
    // without fixing how many calls each one makes.
    std::vector<std::string> order;
    for (const Record& r : first)
      if (order.empty() || order.back() != r.op) order.push_back(r.op);
    const std::vector<std::string> expected = {"CreateFont", "LoadImage", "StopSoundFile",
                                               "PlaySoundFile", "LoadImageStrip"};
    // The frame goes on to draw after loading, so only the first five phases are compared. The
    // assertion keeps begin() + 5 within the vector.
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 5), expected);

    const auto fonts = OpsNamed(first, "CreateFont");
    // Creation order tells the fonts apart: the first is the size 20 font of ordinary rows, the
    // second the size 50 one of big rows. ASSERT stops the test before a missing entry is indexed.
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].Str("font.face"), "メイリオ");
    EXPECT_EQ(fonts[0].Int("font.size"), 20);
    EXPECT_EQ(fonts[0].Int("font.thickness"), 5);
    EXPECT_EQ(fonts[0].Int("font.type"), platform::kFontTypeAntialiased);
    EXPECT_EQ(fonts[1].Int("font.size"), 50);
    EXPECT_EQ(fonts[1].Int("font.thickness"), 8);
    EXPECT_EQ(fonts[1].Int("font.type"), platform::kFontTypeNormal);
    const auto music = OpsNamed(first, "PlaySoundFile");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].Str("sound"), "music/setumei.wav");
    EXPECT_EQ(music[0].Int("mode"), platform::kPlayLoop);
  }
}

// The right button and the wheel are no longer nothing here: they open the
// pause menu and the history (reading_test.cpp, pause_menu_test.cpp).
TEST(StoryScene, HoldingTheButtonAdvancesOneStepAndTheMiddleButtonDoesNothing) {
  // The button stays down for 20 frames, yet the text is that of step 1: the press advances the
  // script, not the time it is held.
  GameHarness h(scene::Game1);
  StartOn(h, game::Octopus);
  h.PressLeft();
  const auto held = h.Run(20);
  EXPECT_EQ(TextsOf(held), std::vector<std::string>{story::lines::kEveryoneLivesHappily});
  h.ReleaseLeft();
  h.Step();

  // The middle button and a key are held together over three frames, and the row must stay the
  // same. Both are released before the click below, so that click is the only input that can
  // advance the step.
  h.backend().Apply({0, platform::InputEvent::Kind::Down, platform::kMouseMiddle, 0});
  h.SetKey(platform::key::kQ, true);
  EXPECT_EQ(TextsOf(h.Run(3)), std::vector<std::string>{story::lines::kEveryoneLivesHappily});
  h.backend().Apply({0, platform::InputEvent::Kind::Up, platform::kMouseMiddle, 0});
  h.SetKey(platform::key::kQ, false);

  // The row right after the held one: none of the earlier input skipped a step or left one
  // waiting.
  EXPECT_EQ(TextsOf(h.ClickAt(10, 10)),
            std::vector<std::string>{story::lines::kOrSoItShouldHaveBeen});
}

TEST(StoryScene, PrologueOpensWithTheSameThreeNarrationRowsOnTheOctopusAndSquidRoutes) {
  const std::vector<std::string> narration = {
      "ここは海の世界", "今日も海の生き物が楽しく暮らしている・・・", "はずでしたが・・・"};
  for (int character : {game::Octopus, game::Squid}) {
    GameHarness h(scene::Game1);
    auto frame = StartOn(h, character);
    // StartOn's frame already shows step 0, so each pass checks the current row first and clicks
    // afterwards. The Step before ClickAt lets the previous click finish, so that the next press
    // counts as a new one.
    for (std::size_t i = 0; i < narration.size(); ++i) {
      const auto rows = TextRecords(frame);
      ASSERT_EQ(rows.size(), 1u) << "step " << i;
      EXPECT_EQ(rows[0].Str("text"), narration[i]);
      EXPECT_EQ(rows[0].Int("x"), 50);
      EXPECT_EQ(rows[0].Int("y"), 350);
      EXPECT_EQ(rows[0].Int("font.size"), 20);
      EXPECT_EQ(rows[0].Ints("color"), kBlack);
      h.Step();
      frame = h.ClickAt(0, 0);
    }
  }
}

TEST(StoryScene, TheHeatExclamationIsLargeBesideTheSpeechlessDots) {
  GameHarness h(scene::Game1);
  StartOn(h, game::Octopus);
  // Steps count from 0, so three clicks show step 3.
  const auto rows = TextRecords(Clicks(h, 3));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Str("text"), "クリオネちゃん：・・・・・・");
  EXPECT_EQ(rows[0].Int("font.size"), 20);
  EXPECT_EQ(rows[1].Str("text"), "暑い!!");
  EXPECT_EQ(rows[1].Int("x"), 320);
  EXPECT_EQ(rows[1].Int("y"), 350);
  EXPECT_EQ(rows[1].Int("font.size"), 50);
  EXPECT_EQ(rows[1].Int("font.thickness"), 8);
}

TEST(StoryScene, EndingThanksIsGreenOnTheOctopusRouteAndRedOnTheOthers) {
  struct ThanksCase {
    int character, step;
    std::string text;
    std::vector<int> color;
  };
  // Each step here is one less than the route's endStep in kRoutes, as in 12 - 1 = 11 for the
  // Wooper: the thanks are the last row before the menu. If a route grows or shrinks, both tables
  // must change. The Octopus text also differs by its exclamation mark.
  const std::vector<ThanksCase> cases = {
      {game::Octopus, 1, "Thank you for playing!", {7, 231, 10}},
      {game::Clione, 6, "Thank you for playing", {255, 0, 0}},
      {game::Wooper, 11, "Thank you for playing", {255, 0, 0}},
      {game::Squid, 8, "Thank you for playing", {255, 0, 0}},
  };
  for (const ThanksCase& c : cases) {
    GameHarness h(scene::Story4);
    StartOn(h, c.character);
    const auto rows = TextRecords(Clicks(h, c.step));
    ASSERT_EQ(rows.size(), 1u) << "route " << c.character;
    EXPECT_EQ(rows[0].Str("text"), c.text);
    EXPECT_EQ(rows[0].Ints("color"), c.color);
    EXPECT_EQ(rows[0].Int("x"), 30);
    EXPECT_EQ(rows[0].Int("y"), 350);
    EXPECT_EQ(rows[0].Int("font.size"), 50);
  }
}

TEST(StoryScene, FrameDrawsBackgroundWindowStepThenCursorAtTheMouse) {
  GameHarness h(scene::Game1);
  StartOn(h, game::Octopus);
  Clicks(h, 4);
  // The mouse moves between frames, so the Step that follows is the first frame to draw the cursor
  // at the new place. That frame also finishes the last click and stays on step 4.
  h.MoveMouse(123, 45);
  const auto frame = h.Step();
  // The empty name at the front is the base scene's draw, which uses no picture. DrawnPictures
  // skips text, so the order of rows among the pictures is not checked here.
  EXPECT_EQ(
      DrawnPictures(frame),
      (std::vector<std::string>{"", "img/background_game.png", "img/window.png", "img/oct1.png",
                                "img/clione3.png", "img/sweat.png", "img/cursor.png#0"}));
  EXPECT_EQ(DrawsOf(frame, "img/window.png")[0].Int("y"), 300);
  EXPECT_EQ(DrawsOf(frame, "img/clione3.png")[0].Int("x"), 510);
  EXPECT_EQ(DrawsOf(frame, "img/clione3.png")[0].Int("y"), 120);
  EXPECT_EQ(DrawsOf(frame, "img/sweat.png")[0].Int("x"), 80);
  const auto cursor = DrawsOf(frame, "img/cursor.png#0");
  EXPECT_EQ(cursor[0].Int("x"), 123);
  EXPECT_EQ(cursor[0].Int("y"), 45);
  EXPECT_EQ(frame.back().op, "DrawImage");  // the cursor, over everything
  EXPECT_EQ(frame.back().Str("image"), "img/cursor.png#0");
}

// Rows and pictures go into one list, since their order relative to each other is the point. The
// mark ikari comes before the text and the cast after it, so a character that overlaps a row
// covers it.
TEST(StoryScene, SquidRouteOfTheHumansArrivalDrawsRowsBeforePictures) {
  GameHarness h(scene::Story3);
  StartOn(h, game::Squid);
  std::vector<std::string> ops;
  for (const Record& r : Clicks(h, 15))
    if (r.op == "DrawText")
      ops.push_back("text");
    else if (r.op == "DrawImage" || r.op == "DrawImageRotated")
      ops.push_back(r.Str("image"));
  EXPECT_EQ(ops, (std::vector<std::string>{
                     "", "img/background_game.png", "img/window.png", "img/ikari.png", "text",
                     "img/ika2.png", "img/wooper1.png", "img/human.png", "img/cursor.png#0"}));

  // Its last click leaves nothing of the step: background, window, cursor.
  h.Step();
  // 15 + 3 = 18 clicks, the endStep of this route in kRoutes.
  const auto last = Clicks(h, 3);
  EXPECT_EQ(h.manager().pendingId(), scene::Action3);
  EXPECT_EQ(DrawnPictures(last), (std::vector<std::string>{"", "img/background_game.png",
                                                           "img/window.png", "img/cursor.png#0"}));
  EXPECT_TRUE(TextRecords(last).empty());
}

// The values sit just below and just above the valid range of 1 to 4, plus a negative one, so the
// choice must be checked before it is used to pick a route. With no steps to show, the first click
// already leads on to the next scene.
TEST(StoryScene, ACharacterOutsideTheFourRoutesShowsNoStepAndLeavesOnTheFirstClick) {
  for (int character : {0, 5, -1}) {
    GameHarness h(scene::Story3);
    const auto first = StartOn(h, character);
    EXPECT_EQ(DrawnPictures(first),
              (std::vector<std::string>{"", "img/background_game.png", "img/window.png",
                                        "img/cursor.png#0"}))
        << character;
    EXPECT_TRUE(TextRecords(first).empty());
    h.ClickAt(0, 0);
    EXPECT_EQ(h.manager().pendingId(), scene::Action3) << character;
  }
}

// A draw of a picture the route never loaded would draw nothing: the script
// would be showing less than it says.
TEST(StoryScene, EveryPictureAStepShowsWasLoadedOnItsRoute) {
  for (const RouteCase& c : kRoutes) {
    GameHarness h(c.scene);
    auto frame = StartOn(h, c.character);
    // Runs up to and including endStep, so the pictures of the leaving frame are checked too.
    for (int step = 0; step <= c.endStep; ++step) {
      const auto pictures = DrawnPictures(frame);
      ASSERT_FALSE(pictures.empty());
      // The first draw is the base scene's, which has no picture by design.
      for (std::size_t i = 1; i < pictures.size(); ++i)
        EXPECT_NE(pictures[i], "") << Name(c) << " step " << step << " draw " << i;
      // No click after the leaving frame, because the next frame would belong to the next scene
      // and its pictures.
      if (step < c.endStep) {
        h.Step();
        frame = h.ClickAt(0, 0);
      }
    }
  }
}

TEST(StoryScene, LeavingGivesBackEveryFontAndPicture) {
  // By index: route 1 of Game1, route 3 of Story3 and route 3 of Story4.
  for (const RouteCase& c : {kRoutes[0], kRoutes[10], kRoutes[14]}) {
    GameHarness h(c.scene);
    StartOn(h, c.character);
    // Shows that pictures are live before Finalize; without this, the zero counts below would also
    // pass if nothing had ever been loaded.
    EXPECT_GT(platform::GetLiveCounts().images, 0);
    h.manager().Finalize();
    EXPECT_EQ(platform::GetLiveCounts().images, 0) << Name(c);
    EXPECT_EQ(platform::GetLiveCounts().fonts, 0) << Name(c);
  }
}

TEST(StoryScene, TheKnockedOutPairLiesOnTheirSidesAtTwiceTheirSize) {
  GameHarness h(scene::Story4);
  StartOn(h, game::Wooper);
  // Step 10 of the Wooper route, the one right before the thanks.
  const auto frame = Clicks(h, 10);
  const auto octopus = DrawsOf(frame, "img/oct4.png");
  const auto squid = DrawsOf(frame, "img/ika3.png");
  ASSERT_EQ(octopus.size(), 1u);
  ASSERT_EQ(squid.size(), 1u);
  // A rotated draw is placed by its centre, hence cx and cy instead of x and y. The two angles are
  // quarter turns in opposite directions, and the centres 100 and 540 lie equally far from 320, so
  // the pair mirrors each other.
  EXPECT_EQ(octopus[0].op, "DrawImageRotated");
  EXPECT_EQ(octopus[0].Int("cx"), 100);
  EXPECT_EQ(octopus[0].Int("cy"), 246);
  EXPECT_DOUBLE_EQ(octopus[0].Num("scale"), 2.0);
  EXPECT_DOUBLE_EQ(octopus[0].Num("angle"), std::numbers::pi / 2);
  EXPECT_EQ(squid[0].Int("cx"), 540);
  EXPECT_EQ(squid[0].Int("cy"), 246);
  EXPECT_DOUBLE_EQ(squid[0].Num("scale"), 2.0);
  EXPECT_DOUBLE_EQ(squid[0].Num("angle"), -std::numbers::pi / 2);
  const auto rows = TextRecords(frame);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Str("text"), "ちなみにタコとイカはこの後3週間目を覚まさなかったらしい・・・");
  EXPECT_EQ(rows[0].Int("x"), 30);
}

}  // namespace
