// The pause menu over any scene: what opens and closes it, its rows by
// keyboard and mouse, that the scene under it stands still and gets no
// input, and when the settings are written.
#include "menu/pause_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/battle_scene.h"
#include "game/remembered.h"
#include "platform/store.h"
#include "story/story_test_util.h"
#include "support/auto_player.h"
#include "support/game_harness.h"

using menu::PauseMenu;
using platform::InputEvent;
using testing_support::DrawsOf;
using testing_support::GameHarness;
using testing_support::OpsNamed;
namespace key = platform::key;

namespace {

// A store in memory that counts its writes.
class MemoryStore final : public platform::Store {
 public:
  std::optional<std::string> Read(platform::Stored) override { return std::nullopt; }
  bool Write(platform::Stored what, std::string_view text) override {
    if (what == platform::Stored::Settings) {
      settings = std::string(text);
      ++settingsWrites;
    }
    return true;
  }
  void ReportDamage(platform::Stored, std::string_view) override {}
  std::string settings;
  int settingsWrites = 0;
};

// Presses a key for one frame; the records of both frames.
std::vector<platform::Record> Tap(GameHarness& h, int code) {
  h.SetKey(code, true);
  auto records = h.Step();
  h.SetKey(code, false);
  const auto after = h.Step();
  records.insert(records.end(), after.begin(), after.end());
  return records;
}

void RightClick(GameHarness& h) {
  h.backend().Apply({0, InputEvent::Kind::Down, platform::kMouseRight, 0});
  h.Step();
  h.backend().Apply({0, InputEvent::Kind::Up, platform::kMouseRight, 0});
  h.Step();
}

// A click on row `row` at x; the records of its two frames.
std::vector<platform::Record> ClickRow(GameHarness& h, PauseMenu::Row row, int x = 200) {
  auto records =
      h.ClickAt(x, PauseMenu::kRowTop + static_cast<int>(row) * PauseMenu::kRowStep + 10);
  const auto after = h.Step();
  records.insert(records.end(), after.begin(), after.end());
  return records;
}

// A frame's drawing, without its frame number, to compare with another's.
std::vector<std::string> Drawing(const std::vector<platform::Record>& frame) {
  std::vector<std::string> ops;
  for (platform::Record r : frame) {
    r.frame = 0;
    ops.push_back(r.ToJson());
  }
  return ops;
}

bool MenuShown(GameHarness& h) { return !DrawsOf(h.Step(), "img/pause.png").empty(); }

int StoryStep(GameHarness& h) {
  std::string state;
  h.manager().current().AppendStateJson(state);
  return std::stoi(state.substr(state.find("\"step\":") + 7));
}

TEST(PauseMenu, EscapeOrTheRightButtonOpenAndCloseItOverAnyScene) {
  for (scene::SceneId id :
       {scene::Menu, scene::Choose, scene::Game2, scene::Game1, scene::Action1, scene::Result1}) {
    SCOPED_TRACE(id);
    game::Remembered remembered;
    GameHarness h(id);
    h.UseComforts(remembered);
    story_test::StartOn(h, game::Octopus);
    EXPECT_FALSE(MenuShown(h));
    Tap(h, key::kEscape);
    EXPECT_TRUE(MenuShown(h));
    Tap(h, key::kEscape);
    EXPECT_FALSE(MenuShown(h));
    RightClick(h);
    EXPECT_TRUE(MenuShown(h));
    ClickRow(h, PauseMenu::Row::Back);
    EXPECT_FALSE(MenuShown(h));
    EXPECT_EQ(h.sceneId(), id);
  }
}

// A finger has neither Escape nor a right button: the platform's menu button
// shows while a finger is the pointer (not over the open menu), and its tap
// or a two-finger tap opens and closes the menu; every row then works by tap.
TEST(PauseMenu, AFingersMenuRequestOpensItAndItsRowsWorkByTap) {
  game::Remembered remembered;
  GameHarness h(scene::Game1);
  h.UseComforts(remembered);
  story_test::StartOn(h, game::Octopus);
  const auto buttonShown = [](const std::vector<platform::Record>& frame) {
    const auto shows = OpsNamed(frame, "ShowMenuButton");
    return shows.empty() ? -1 : static_cast<int>(shows.back().Int("show"));
  };
  EXPECT_EQ(buttonShown(h.Step()), -1) << "no button for the mouse";
  h.backend().Apply({0, InputEvent::Kind::Pointer, platform::kPointerFinger, 0});
  EXPECT_EQ(buttonShown(h.Step()), 1);
  EXPECT_EQ(buttonShown(h.Step()), -1) << "asked once, not every frame";
  const int step = StoryStep(h);
  h.backend().Apply({0, InputEvent::Kind::Menu, 0, 0});
  EXPECT_EQ(buttonShown(h.Step()), 0) << "the open menu hides the button";
  EXPECT_TRUE(MenuShown(h));
  ClickRow(h, PauseMenu::Row::Music, PauseMenu::kValueMiddle - 30);
  EXPECT_EQ(h.backend().musicVolume(), 90);
  h.backend().Apply({0, InputEvent::Kind::Menu, 0, 0});
  EXPECT_EQ(buttonShown(h.Step()), 1);
  EXPECT_FALSE(MenuShown(h));
  EXPECT_EQ(StoryStep(h), step) << "no tap reached the story";
  // タイトルへ is a finger's way back to the title.
  h.backend().Apply({0, InputEvent::Kind::Menu, 0, 0});
  h.Step();
  ClickRow(h, PauseMenu::Row::ToTitle);
  h.Step();
  EXPECT_EQ(h.sceneId(), scene::Menu);
  // The mouse again: the button goes.
  h.backend().Apply({0, InputEvent::Kind::Pointer, platform::kPointerMouse, 0});
  EXPECT_EQ(buttonShown(h.Step()), 0);
}

// The battle under the menu stands still: its timers do not run, nothing on
// it moves, a click on the board starts no drag; the music plays on.
TEST(PauseMenu, ABattleUnderTheMenuStandsStill) {
  game::Remembered remembered;
  GameHarness h(scene::Action1);
  h.UseComforts(remembered);
  story_test::StartOn(h, game::Octopus);
  h.Run(10);
  Tap(h, key::kEscape);
  const battle::BattleState before = testing_support::CurrentBattle(h)->state();
  std::vector<platform::Record> records;
  // Frames 100 and 200 apart: the ready sign, the orbs and the portraits
  // are drawn just as they were, nothing fell or blinked in between.
  std::vector<std::string> early, later;
  for (int i = 0; i < 600; ++i) {
    if (i == 300) h.PressLeft();
    auto frame = h.Step();
    if (i == 100) early = Drawing(frame);
    if (i == 200) later = Drawing(frame);
    records.insert(records.end(), frame.begin(), frame.end());
  }
  EXPECT_FALSE(early.empty());
  EXPECT_EQ(early, later);
  h.ReleaseLeft();
  const battle::BattleState& paused = testing_support::CurrentBattle(h)->state();
  EXPECT_EQ(paused.readyTimer, before.readyTimer);
  EXPECT_EQ(paused.goTimer, before.goTimer);
  EXPECT_EQ(paused.playStarted, before.playStarted);
  EXPECT_EQ(paused.dragging, 0);
  EXPECT_TRUE(OpsNamed(records, "StopSound").empty());
  EXPECT_TRUE(OpsNamed(records, "DeleteAllSounds").empty());

  Tap(h, key::kEscape);
  h.Run(30);
  EXPECT_GT(testing_support::CurrentBattle(h)->state().readyTimer, before.readyTimer)
      << "closed, the battle goes on";
}

// Opened while the orbs fall after a drag and the opponent blinks from its
// hit, the menu holds both where they were.
TEST(PauseMenu, FallingOrbsAndTheOpponentsBlinkHoldStillUnderIt) {
  game::Remembered remembered;
  GameHarness h(scene::Action1);
  h.UseComforts(remembered);
  story_test::StartOn(h, game::Octopus);
  testing_support::BattlePlayer player(testing_support::BattlePlayer::Style::Strong);
  const auto moving = [&] {
    const battle::BattleState& s = testing_support::CurrentBattle(h)->state();
    return s.falling != 0 && s.enemyHitBlink != 0;
  };
  for (int i = 0; i < 3000 && !moving(); ++i) player.Step(h);
  ASSERT_TRUE(moving()) << "no drag brought the orbs down on a blinking opponent";
  h.ReleaseLeft();
  Tap(h, key::kEscape);
  const std::vector<std::string> first = Drawing(h.Step());
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Drawing(h.Step()), first) << "frame " << i + 1;
  EXPECT_TRUE(moving());
}

// Opened during the title's fade, which leaves its see-through mode set for
// whatever comes next, the menu draws at full strength and hands the fade
// its mode back.
TEST(PauseMenu, OverTheTitlesFadeItShowsAtFullStrength) {
  game::Remembered remembered;
  GameHarness h(scene::Menu);
  h.UseComforts(remembered);
  h.Run(5);
  h.ClickAt(160, 360);  // single play: the fade begins
  h.Run(40);
  Tap(h, key::kEscape);
  const std::vector<platform::Record> frame = h.Step();
  int mode = -1, param = -1, sceneMode = -1, sceneParam = -1;
  bool menuDrawn = false;
  for (const platform::Record& r : frame) {
    if (r.op == "SetBlendMode") {
      mode = static_cast<int>(r.Int("mode"));
      param = static_cast<int>(r.Int("param"));
      continue;
    }
    if (r.op == "DrawImage" && r.Str("image") == "img/pause.png") {
      menuDrawn = true;
      EXPECT_EQ(mode, platform::kBlendNone);
    } else if (!menuDrawn) {
      sceneMode = mode;
      sceneParam = param;
    }
  }
  ASSERT_TRUE(menuDrawn);
  EXPECT_EQ(sceneMode, platform::kBlendAlpha) << "the fade had not begun";
  EXPECT_LT(sceneParam, 255);
  EXPECT_EQ(mode, sceneMode);
  EXPECT_EQ(param, sceneParam);
}

TEST(PauseMenu, NoClickOrKeyReachesTheStoryUnderIt) {
  game::Remembered remembered;
  GameHarness h(scene::Game1);
  h.UseComforts(remembered);
  story_test::StartOn(h, game::Octopus);
  Tap(h, key::kEscape);
  h.ClickAt(600, 40);  // outside every row
  h.Step();
  Tap(h, key::kSpace);
  Tap(h, key::kPageUp);
  ClickRow(h, PauseMenu::Row::Back);  // the click that closes takes no step either
  h.Run(3);
  EXPECT_EQ(StoryStep(h), 0);
  EXPECT_TRUE(DrawsOf(h.Step(), "img/history.png").empty());
}

// The levels move in steps of 10 within 0 to 100 by keyboard and mouse, take
// effect at once, and are written once, when the menu closes.
TEST(PauseMenu, SoundLevelsChangeAtOnceAndAreWrittenOnClose) {
  MemoryStore store;
  game::Remembered remembered(&store);
  GameHarness h(scene::Menu);
  h.UseComforts(remembered);
  h.Step();
  RightClick(h);
  for (int i = 0; i < 6; ++i) Tap(h, key::kUp);  // from 戻る up to 音楽
  std::size_t levelCalls = 0;
  const auto tap = [&](int code) { levelCalls += OpsNamed(Tap(h, code), "SetSoundVolume").size(); };
  tap(key::kLeft);
  EXPECT_EQ(h.backend().musicVolume(), 90);
  tap(key::kRight);
  tap(key::kRight);
  EXPECT_EQ(h.backend().musicVolume(), 100);
  tap(key::kDown);
  for (int i = 0; i < 12; ++i) tap(key::kLeft);
  EXPECT_EQ(h.backend().effectVolume(), 0);
  EXPECT_EQ(levelCalls, 2u + 10u) << "only the changes reach the platform";

  ClickRow(h, PauseMenu::Row::Effects, PauseMenu::kValueMiddle + 30);
  EXPECT_EQ(h.backend().effectVolume(), 10);
  ClickRow(h, PauseMenu::Row::Music, PauseMenu::kValueMiddle - 30);
  EXPECT_EQ(h.backend().musicVolume(), 90);
  ClickRow(h, PauseMenu::Row::SkipMode);
  EXPECT_EQ(store.settingsWrites, 0) << "nothing is written while the menu is open";

  Tap(h, key::kEscape);
  EXPECT_EQ(store.settingsWrites, 1);
  std::string why;
  const game::Settings saved = game::ParseSettings(store.settings, why);
  EXPECT_EQ(why, "");
  EXPECT_EQ(saved, (game::Settings{.musicVolume = 90, .effectVolume = 10, .skipEveryLine = true}));

  // Opening and closing again without a change writes nothing.
  RightClick(h);
  RightClick(h);
  EXPECT_EQ(store.settingsWrites, 1);
}

TEST(PauseMenu, RememberedLevelsApplyAtTheStartOnlyWhenNotFull) {
  for (int music : {100, 40}) {
    game::Remembered remembered;
    remembered.SetSettings({.musicVolume = music});
    GameHarness h(scene::Menu);
    h.UseComforts(remembered);
    const auto records = h.Step();
    EXPECT_EQ(OpsNamed(records, "SetSoundVolume").size(), music == 100 ? 0u : 1u);
    EXPECT_EQ(h.backend().musicVolume(), music);
  }
}

TEST(PauseMenu, FullScreenFromTheMenuAndFromF11OrAltEnterAnywhere) {
  game::Remembered remembered;
  GameHarness h(scene::Action1);
  h.UseComforts(remembered);
  story_test::StartOn(h, game::Squid);
  ASSERT_TRUE(h.backend().windowed());
  Tap(h, key::kF11);
  EXPECT_FALSE(h.backend().windowed());
  h.SetKey(key::kRAlt, true);
  Tap(h, key::kReturn);
  h.SetKey(key::kRAlt, false);
  EXPECT_TRUE(h.backend().windowed());

  Tap(h, key::kEscape);
  ClickRow(h, PauseMenu::Row::FullScreen);
  EXPECT_FALSE(h.backend().windowed());
  Tap(h, key::kF11);
  EXPECT_TRUE(h.backend().windowed());
  EXPECT_TRUE(MenuShown(h)) << "the switch leaves the menu open";
}

// タイトルへ does what the E + S + C chord does; on the title it does nothing.
TEST(PauseMenu, ToTheTitleStopsAllSoundAndShowsTheTitle) {
  game::Remembered remembered;
  GameHarness h(scene::Action2);
  h.UseComforts(remembered);
  story_test::StartOn(h, game::Wooper);
  Tap(h, key::kEscape);
  EXPECT_EQ(OpsNamed(ClickRow(h, PauseMenu::Row::ToTitle), "DeleteAllSounds").size(), 1u);
  EXPECT_EQ(h.sceneId(), scene::Menu);
  EXPECT_FALSE(MenuShown(h));

  Tap(h, key::kEscape);
  Tap(h, key::kUp);
  EXPECT_TRUE(OpsNamed(Tap(h, key::kReturn), "DeleteAllSounds").empty());
  EXPECT_EQ(h.sceneId(), scene::Menu);
  EXPECT_TRUE(MenuShown(h));
}

}  // namespace

namespace {

// The row the selection stands on, from where the frame draws it.
int ChosenRow(const std::vector<platform::Record>& frame) {
  const auto selection = DrawsOf(frame, "img/pause_select.png");
  if (selection.empty()) return -1;
  return static_cast<int>((selection.back().Int("y") + 4 - PauseMenu::kRowTop) /
                          PauseMenu::kRowStep);
}

// The rows' labels, drawn over the menu's panel.
std::vector<std::string> Labels(const std::vector<platform::Record>& frame) {
  std::vector<std::string> labels;
  bool overPanel = false;
  for (const platform::Record& r : frame) {
    if (r.op == "DrawImage" && r.Str("image") == "img/pause.png") overPanel = true;
    if (overPanel && r.op == "DrawText" && r.Int("x") < PauseMenu::kValueLeft)
      labels.push_back(r.Str("text"));
  }
  return labels;
}

// The menu opens on 戻る; 終了 follows it, and Up and Down go round. Where the
// game cannot end itself (a page) there is no 終了 row to reach.
TEST(PauseMenu, DownFromBackReachesQuitAndTheRowsGoRound) {
  for (bool canQuit : {true, false}) {
    SCOPED_TRACE(canQuit ? "desktop" : "page");
    platform::RecordingOptions options;
    options.canQuit = canQuit;
    game::Remembered remembered;
    GameHarness h(scene::Game1, options);
    h.UseComforts(remembered);
    story_test::StartOn(h, game::Octopus);
    Tap(h, key::kEscape);
    const auto opened = h.Step();
    const int back = static_cast<int>(PauseMenu::Row::Back);
    const int quit = static_cast<int>(PauseMenu::Row::Quit);
    EXPECT_EQ(ChosenRow(opened), back);
    const std::vector<std::string> labels = Labels(opened);
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.back(), canQuit ? "終了" : "戻る");
    EXPECT_EQ(labels.size(), static_cast<std::size_t>(canQuit ? quit + 1 : quit));

    Tap(h, key::kDown);
    EXPECT_EQ(ChosenRow(h.Step()), canQuit ? quit : 0);
    if (canQuit) {
      Tap(h, key::kDown);
      EXPECT_EQ(ChosenRow(h.Step()), 0) << "down from the last row goes to the first";
    }
    Tap(h, key::kUp);
    EXPECT_EQ(ChosenRow(h.Step()), canQuit ? quit : back) << "up from the first goes to the last";
    // Where 終了 would stand, a page's menu has nothing to click.
    ClickRow(h, PauseMenu::Row::Quit);
    EXPECT_EQ(h.comforts()->quitAsked(), canQuit);
    EXPECT_EQ(MenuShown(h), !canQuit);
    if (!canQuit) {
      EXPECT_EQ(StoryStep(h), 0) << "the click went to no row and to no scene";
    }
  }
}

}  // namespace

namespace {

// Under the menu the scene draws no pointer of its own: the battle's hand
// and the story's arrow give way to the menu's arrow, and come back after.
TEST(PauseMenu, OnlyTheMenusArrowIsDrawnAsThePointer) {
  struct Case {
    scene::SceneId scene;
    const char* ownPointer;
  };
  for (const Case c :
       {Case{scene::Action1, "img/cursor.png#1"}, Case{scene::Game1, "img/cursor.png#0"},
        Case{scene::Menu, "img/cursor.png#0"}}) {
    SCOPED_TRACE(c.scene);
    game::Remembered remembered;
    GameHarness h(c.scene);
    h.UseComforts(remembered);
    story_test::StartOn(h, game::Octopus);
    h.MoveMouse(300, 300);
    EXPECT_EQ(DrawsOf(h.Step(), c.ownPointer).size(), 1u);
    Tap(h, key::kEscape);
    const auto open = h.Step();
    const auto pointers = [&](const std::vector<platform::Record>& frame) {
      std::size_t n = 0;
      for (const char* cell : {"img/cursor.png#0", "img/cursor.png#1", "img/cursor.png#2"})
        n += DrawsOf(frame, cell).size();
      return n;
    };
    EXPECT_EQ(pointers(open), 1u);
    const auto arrow = DrawsOf(open, "img/cursor.png#0");
    ASSERT_EQ(arrow.size(), 1u);
    EXPECT_EQ(arrow[0].Int("x"), 300) << "the menu's arrow, its top-left at the mouse";
    Tap(h, key::kEscape);
    EXPECT_EQ(DrawsOf(h.Step(), c.ownPointer).size(), 1u);
  }
}

}  // namespace

namespace {

// 操作 shows every key and gesture in the rows' place; any click or key goes
// back to the rows, the menu still open over the scene.
TEST(PauseMenu, TheKeysRowShowsThePageOfKeysAndComesBack) {
  game::Remembered remembered;
  GameHarness h(scene::Action1);
  h.UseComforts(remembered);
  story_test::StartOn(h, game::Octopus);
  Tap(h, key::kEscape);
  for (int back : {key::kEscape, key::kReturn, 0}) {
    SCOPED_TRACE(back);
    ClickRow(h, PauseMenu::Row::Keys);
    const auto page = h.Step();
    EXPECT_EQ(DrawsOf(page, "img/pause_keys.png").size(), 1u);
    EXPECT_TRUE(DrawsOf(page, "img/pause.png").empty());
    EXPECT_TRUE(Labels(page).empty());
    EXPECT_EQ(DrawsOf(page, "img/cursor.png#0").size(), 1u);
    if (back != 0) {
      Tap(h, back);
    } else {
      h.ClickAt(600, 460);
      h.Step();
    }
    const auto rows = h.Step();
    EXPECT_TRUE(DrawsOf(rows, "img/pause_keys.png").empty());
    EXPECT_TRUE(MenuShown(h)) << "back to the rows, not to the battle";
  }
}

}  // namespace
