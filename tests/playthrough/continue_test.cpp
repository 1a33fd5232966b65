// つづきから: a run is recorded at the start of every story scene and battle;
// taken up again from the title, it reaches the same state as playing there
// (scene, character, progress, music, and the very draws from that frame on).
// The ending and a lost battle end it; a damaged record offers nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/remembered.h"
#include "game/run_record.h"
#include "scene/scene_flow.h"
#include "support/auto_player.h"
#include "support/memory_store.h"

namespace testing_support {
namespace {

using platform::Record;
using platform::Stored;

constexpr int kSinglePlayX = 160, kContinueX = 320, kButtonY = 360;
constexpr std::uint32_t kSeedAtTheScene = 77;

// What a scene shows and plays from its first frame on, less what the
// backend numbers (handles) and what the scene before gave back.
struct Seen {
  std::vector<std::string> calls;
  std::vector<std::string> states;
  game::GameProgress progress;
  std::string music;
  int blendParam = 0;
};

bool Compared(const Record& r) {
  static const char* const kOps[] = {"SetBlendMode", "PlaySound",      "PlaySoundFile",
                                     "LoadImage",    "LoadImageStrip", "LoadSound",
                                     "CreateFont",   "SetFontSize",    "SetSoundLoopPoint"};
  if (r.op.rfind("Draw", 0) == 0) return true;
  for (const char* op : kOps)
    if (r.op == op) return true;
  return false;
}

// The change to `scene` is pending: the next frame starts it. The same
// pointer, button and board deal in every run from here.
Seen Watch(GameHarness& h, scene::SceneId scene, int frames) {
  EXPECT_EQ(h.manager().pendingId(), scene);
  h.ReleaseLeft();
  h.MoveMouse(600, 40);
  h.backend().Reseed(kSeedAtTheScene);
  h.KeepStateLines();
  const std::size_t before = h.stateLines().size();
  Seen seen;
  for (int i = 0; i < frames; ++i)
    for (Record r : h.Step()) {
      if (!Compared(r)) continue;
      r.frame = i;
      std::erase_if(r.fields, [](const auto& field) { return field.first == "handle"; });
      seen.calls.push_back(r.ToJson());
    }
  seen.states.assign(h.stateLines().begin() + static_cast<long>(before), h.stateLines().end());
  seen.progress = h.progress();
  seen.music = h.backend().fileSound();
  seen.blendParam = h.backend().blendParam();
  return seen;
}

// Clicks at (x, y) until the scene asks for `next`.
void ClickUntilAsked(GameHarness& h, int x, int y, scene::SceneId next) {
  for (int i = 0; i < 4000 && h.manager().pendingId() != next; ++i) {
    h.MoveMouse(x, y);
    if (i % 2 == 0)
      h.PressLeft();
    else
      h.ReleaseLeft();
    h.Step();
  }
  ASSERT_EQ(h.manager().pendingId(), next);
}

struct Stop {
  scene::SceneId scene;
  int frames;
  Seen played{};
  std::string record{};  // the run kept once the scene started
};

// From the title with the octopus: the prologue, the first battle won, its
// result, the second story scene, the second battle won, its result and the
// third story scene; what each of `stops` shows from its first frame.
void PlayTo(std::vector<Stop>& stops) {
  MemoryStore store;
  game::Remembered remembered(&store);
  platform::RecordingOptions options;
  options.seed = 101;
  GameHarness h(scene::Menu, options);
  h.UseComforts(remembered);
  h.Step();
  ClickUntilAsked(h, kSinglePlayX, kButtonY, scene::Choose);
  h.Run(3);
  ClickUntilAsked(h, 110 + 64, 400, scene::Game1);
  std::size_t next = 0;
  while (next < stops.size()) {
    Stop& stop = stops[next];
    if (h.manager().pendingId() == stop.scene) {
      stop.played = Watch(h, stop.scene, stop.frames);
      stop.record = store.texts[Stored::Run];
      ++next;
      continue;
    }
    const scene::SceneId now = h.sceneId();
    if (now == scene::Action1 || now == scene::Action2) {
      ASSERT_TRUE(PlayBattle(h, BattlePlayer::Style::Strong));
      ASSERT_GE(h.progress().score, game::TargetScore(now == scene::Action1 ? 1 : 2));
      h.Step();
    }
    ClickUntilAsked(h, 320, 400, scene::NextScene(h.sceneId()));
  }
}

// The run kept in `record`, taken up from the title.
Seen Continue(const std::string& record, scene::SceneId scene, int frames) {
  MemoryStore store;
  store.texts[Stored::Run] = record;
  game::Remembered remembered(&store);
  GameHarness h(scene::Menu);
  h.UseComforts(remembered);
  EXPECT_FALSE(DrawsOf(h.Step(), "img/tsuzukikara.png").empty());
  ClickUntilAsked(h, kContinueX, kButtonY, scene);
  return Watch(h, scene, frames);
}

TEST(Continue, TakingARunUpReachesTheSameStateAsPlayingThere) {
  std::vector<Stop> stops{{scene::Game1, 60},
                          {scene::Action1, 300},
                          {scene::Story2, 60},
                          {scene::Action2, 300},
                          {scene::Story3, 60}};
  PlayTo(stops);
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.scene);
    const game::ParsedRun kept = game::ParseRun(stop.record);
    ASSERT_TRUE(kept.usable) << kept.why;
    ASSERT_TRUE(kept.run.has_value());
    EXPECT_EQ(kept.run->scene, stop.scene);
    EXPECT_EQ(kept.run->progress.chosenCharacter, game::Octopus);

    ASSERT_FALSE(stop.played.calls.empty());
    const Seen resumed = Continue(stop.record, stop.scene, stop.frames);
    EXPECT_EQ(resumed.progress, stop.played.progress);
    EXPECT_EQ(resumed.music, stop.played.music);
    EXPECT_EQ(resumed.blendParam, stop.played.blendParam) << "the title's fade left the same mode";
    EXPECT_EQ(resumed.states, stop.played.states);
    ASSERT_EQ(resumed.calls.size(), stop.played.calls.size());
    for (std::size_t i = 0; i < resumed.calls.size(); ++i)
      ASSERT_EQ(resumed.calls[i], stop.played.calls[i]) << "call " << i;
  }
  // A result read the battle's score: the story after it started from it.
  EXPECT_GE(game::ParseRun(stops[2].record).run->progress.score, game::TargetScore(1));
}

// Damaged, cut, out of range or written by a later version: the title as it
// is without a run, and one line naming the record.
TEST(Continue, ARecordThatCannotBeBelievedGivesThePlainTitleAndOneLine) {
  const std::string good = game::FormatRun(game::RunRecord{scene::Action2, {2, 1234, 5, 9.5}});
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::string cases[] = {
      good.substr(0, good.size() - 4),     // cut short
      replaced("version 1", "version 2"),  // a later game's
      replaced("scene 9", "scene 11"),     // a result screen is no place to resume
      replaced("scene 9", "scene 7"),      // no scene at all
      replaced("character 2", "character 5"),
      replaced("moves 5", "moves 9"),
      replaced("score 1234", "score -1"),
      replaced("score-base 9.5", "score-base nan"),
      replaced("moves 5\n", ""),  // a field missing
      replaced("moves 5\n", "moves 5\nmoves 5\n"),
      std::string("\x89PNG\r\n\x1a\n", 8),
      "",
  };
  GameHarness plain(scene::Menu);
  plain.Step();
  const std::vector<Record> today = plain.Step();
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    MemoryStore store;
    store.texts[Stored::Run] = text;
    game::Remembered remembered(&store);
    EXPECT_FALSE(remembered.run().has_value());
    ASSERT_EQ(store.refused.size(), 1u);
    EXPECT_EQ(store.refused[0].first, Stored::Run);
    GameHarness h(scene::Menu);
    h.UseComforts(remembered);
    h.Step();
    const std::vector<Record> title = h.Step();
    ASSERT_EQ(title.size(), today.size());
    for (std::size_t i = 0; i < title.size(); ++i) EXPECT_EQ(title[i].ToJson(), today[i].ToJson());
  }
  // The good one is believed.
  MemoryStore store;
  store.texts[Stored::Run] = good;
  game::Remembered remembered(&store);
  ASSERT_TRUE(remembered.run().has_value());
  EXPECT_EQ(remembered.run()->progress, (game::GameProgress{2, 1234, 5, 9.5}));
  EXPECT_TRUE(store.refused.empty());
}

// Single play starts afresh beside a kept run, which stays until the new
// run reaches its first story scene.
TEST(Continue, SinglePlayStartsAfreshAndReplacesTheRunAtThePrologue) {
  MemoryStore store;
  store.texts[Stored::Run] =
      game::FormatRun(game::RunRecord{scene::Story3, {game::Squid, 9000, 4, 3.0}});
  game::Remembered remembered(&store);
  GameHarness h(scene::Menu);
  h.UseComforts(remembered);
  h.Step();
  ClickUntilAsked(h, 110, kButtonY, scene::Choose);  // single play, the left of three
  h.Run(3);
  EXPECT_EQ(h.progress().chosenCharacter, game::kNoCharacter);
  EXPECT_EQ(remembered.run()->scene, scene::Story3);
  ClickUntilAsked(h, 110 + 128 + 64, 400, scene::Game1);
  h.Run(2);
  ASSERT_TRUE(remembered.run().has_value());
  EXPECT_EQ(remembered.run()->scene, scene::Game1);
  EXPECT_EQ(remembered.run()->progress.chosenCharacter, game::Clione);
  EXPECT_EQ(game::ParseRun(store.texts[Stored::Run]).run, remembered.run()) << "written at once";
}

// The ending and a lost battle's result end the run: the title offers two
// buttons again, also in the next run.
TEST(Continue, TheEndingAndALostBattleEndTheRun) {
  for (const bool ending : {true, false}) {
    SCOPED_TRACE(ending ? "the ending" : "a lost battle");
    MemoryStore store;
    game::Remembered remembered(&store);
    platform::RecordingOptions options;
    options.seed = 3;  // a weak hand loses the first battle on it
    GameHarness h(ending ? scene::Story4 : scene::Action1, options);
    h.UseComforts(remembered);
    h.progress().chosenCharacter = game::Octopus;
    h.Step();
    ASSERT_TRUE(remembered.run().has_value());
    if (!ending) {
      ASSERT_TRUE(PlayBattle(h, BattlePlayer::Style::Weak));
      ASSERT_LT(h.progress().score, game::TargetScore(1));
      h.Step();
    }
    ClickUntilAsked(h, 320, 400, scene::Menu);
    const std::vector<Record> title = h.Run(2);
    EXPECT_EQ(h.sceneId(), scene::Menu);
    EXPECT_FALSE(remembered.run().has_value());
    EXPECT_TRUE(DrawsOf(title, "img/tsuzukikara.png").empty());
    const game::ParsedRun kept = game::ParseRun(store.texts[Stored::Run]);
    EXPECT_TRUE(kept.usable && !kept.run) << store.texts[Stored::Run];
  }
}

}  // namespace
}  // namespace testing_support
