#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/run_game.h"
#include "input/input_state.h"
#include "platform/recording/recording_backend.h"
#include "support/game_harness.h"
#include "support/memory_store.h"

using testing_support::OpsNamed;

namespace {

struct GameRun {
  int code = 0;
  std::vector<platform::Record> records;
};

GameRun RunWith(platform::RecordingOptions options, std::vector<platform::InputEvent> script = {}) {
  // The input state is global and outlives a run, so it is reset to keep keys or buttons of an
  // earlier test out of this one.
  input::State() = {};
  auto owned = std::make_unique<platform::RecordingBackend>(options);
  // Ownership passes to the platform below, so this pointer is the way back to the records. It
  // must not be used once the backend is replaced by nullptr.
  auto* backend = owned.get();
  backend->SetScript(std::move(script));
  platform::InstallBackend(std::move(owned));
  GameRun run;
  run.code = app::RunGame();
  run.records = backend->TakeRecords();
  platform::InstallBackend(nullptr);
  return run;
}

std::vector<std::string> OpSequence(const std::vector<platform::Record>& records, std::size_t n) {
  std::vector<std::string> ops;
  // Stops at the end of the records too, so a short run gives a short list and a failed
  // comparison, not a read past the end.
  for (std::size_t i = 0; i < records.size() && ops.size() < n; ++i) ops.push_back(records[i].op);
  return ops;
}

TEST(Startup, ConfiguresAsksStartsAndSetsDefaultsInOrder) {
  platform::RecordingOptions o;
  o.frameLimit = 2;
  GameRun run = RunWith(o);
  EXPECT_EQ(run.code, 0);
  const std::vector<std::string> expected{
      "SetWindowTitle",     "SetGraphicsMode", "SetWindowed",    "SetGraphicsBackend",
      "AskYesNo",           "SetWindowed",     "PlatformInit",   "SetDrawTarget",
      "SetDefaultFontType", "SetDefaultFont",  "ShowMouseCursor"};
  EXPECT_EQ(OpSequence(run.records, expected.size()), expected);
  // The fixed positions from here on rely on the sequence just compared.
  EXPECT_EQ(run.records[0].Str("title"), "シオナギ");
  EXPECT_EQ(run.records[4].Str("text"), "フルスクリーンで起動しますか？");
  EXPECT_EQ(run.records[4].Str("caption"), "起動オプション");
  // SetWindowed occurs twice; position 5 is the call after the question, and the default answer
  // keeps the window.
  EXPECT_EQ(run.records[5].Int("windowed"), 1);
  EXPECT_EQ(run.records[9].Str("face"), "メイリオ");
  EXPECT_EQ(run.records[10].Int("show"), 0);
  // The title menu is initialised before the second start, which counts.
  EXPECT_EQ(OpsNamed(run.records, "PlatformInit").size(), 2u);
  EXPECT_EQ(OpsNamed(run.records, "PlatformEnd").size(), 1u);
}

TEST(Startup, AnsweringYesStartsFullScreen) {
  platform::RecordingOptions o;
  o.frameLimit = 1;
  o.answerYes = true;
  GameRun run = RunWith(o);
  EXPECT_EQ(run.records[5].op, "SetWindowed");
  EXPECT_EQ(run.records[5].Int("windowed"), 0);
}

TEST(Startup, PlatformThatCannotStartEndsWithMinusOneWithoutPlatformEnd) {
  platform::RecordingOptions o;
  o.initFails = true;
  GameRun run = RunWith(o);
  EXPECT_EQ(run.code, -1);
  // Both starts are tried before the game gives up.
  EXPECT_EQ(OpsNamed(run.records, "PlatformInit").size(), 2u);
  EXPECT_TRUE(OpsNamed(run.records, "PlatformEnd").empty());
}

// The first start failed, the second worked: the title is built again on
// the running platform, with the screen set up, so it shows and plays.
TEST(Startup, LateStartBuildsTheFirstSceneAgainOnTheRunningPlatform) {
  platform::RecordingOptions o;
  // Only the first start fails, unlike initFails above, where the second fails as well.
  o.initFailures = 1;
  o.frameLimit = 3;
  GameRun run = RunWith(o);
  EXPECT_EQ(run.code, 0);
  std::size_t started = 0;
  // There is no break, so the index of the last start remains.
  for (std::size_t i = 0; i < run.records.size(); ++i)
    if (run.records[i].op == "PlatformInit") started = i;
  // 0 would mean that no start was found, as the records open with the window set-up.
  ASSERT_GT(started, 0u);
  std::vector<std::string> after;
  // Only operations after the successful start count, so what was asked for before it cannot
  // satisfy the checks below.
  for (std::size_t i = started + 1; i < run.records.size(); ++i) after.push_back(run.records[i].op);
  auto count = [&](const std::string& op) { return std::count(after.begin(), after.end(), op); };
  EXPECT_EQ(count("SetDrawTarget"), 1);
  EXPECT_EQ(count("SetDefaultFont"), 1);
  EXPECT_EQ(count("PlaySoundFile"), 1);  // the title's music
  EXPECT_GE(count("LoadImage"), 5);
  EXPECT_GE(count("LoadPixelShader"), 1);
  EXPECT_EQ(count("PlatformEnd"), 1);
}

TEST(Startup, ClosingTheWindowEndsTheLoopBeforeAnySceneWorkAndExitsZero) {
  using K = platform::InputEvent::Kind;
  GameRun run = RunWith({}, {{3, K::Close, 0, 0}});
  EXPECT_EQ(run.code, 0);
  // The title menu draws its cursor in frames 1 and 2 only.
  int lastDrawFrame = 0;
  for (const auto& r : run.records)
    if (r.op == "DrawImage") lastDrawFrame = r.frame;
  EXPECT_EQ(lastDrawFrame, 2);
  // After the platform has ended only the menu's destructor frees what it
  // still holds; its Finalize is never called.
  bool ended = false;
  for (const auto& r : run.records) {
    if (r.op == "PlatformEnd") {
      ended = true;
    } else if (ended) {
      // rfind with position 0 can match at the very start only, so this asks whether the name
      // begins with "Delete".
      EXPECT_EQ(r.op.rfind("Delete", 0), 0u) << r.op;
    }
  }
  // Without this, a run that had no PlatformEnd would pass the loop with nothing checked.
  EXPECT_TRUE(ended);
}

}  // namespace

namespace {

// 終了 in the menu ends the game as closing the window does: the platform
// shut down, exit code 0, the settings changed in the menu kept.
TEST(Startup, QuitInTheMenuEndsTheGameWithTheSettingsSaved) {
  using Kind = platform::InputEvent::Kind;
  namespace key = platform::key;
  std::vector<platform::InputEvent> script;
  int frame = 3;
  for (int code : {key::kEscape, key::kUp, key::kUp, key::kUp, key::kUp, key::kUp, key::kUp,
                   key::kLeft, key::kUp, key::kReturn}) {
    // Escape opens on 戻る; six rows up is 音楽, one step down in level,
    // then up from the first row round to the last: 終了.
    script.push_back({frame, Kind::KeyDown, code, 0});
    script.push_back({frame + 1, Kind::KeyUp, code, 0});
    frame += 2;
  }
  constexpr int kLimit = 600;
  platform::RecordingOptions o;
  o.frameLimit = kLimit;
  input::State() = {};
  auto owned = std::make_unique<platform::RecordingBackend>(o);
  auto* backend = owned.get();
  backend->SetScript(script);
  platform::InstallBackend(std::move(owned));
  testing_support::MemoryStore store;
  app::RunOptions options;
  options.store = &store;
  const int code = app::RunGame(options);
  const int frames = backend->frame();
  const auto records = backend->TakeRecords();
  platform::InstallBackend(nullptr);

  EXPECT_EQ(code, 0);
  EXPECT_LT(frames, frame + 5) << "the loop ended at 終了, not at the frame limit";
  EXPECT_EQ(OpsNamed(records, "PlatformEnd").size(), 1u);
  ASSERT_TRUE(store.texts.contains(platform::Stored::Settings));
  EXPECT_NE(store.texts[platform::Stored::Settings].find("music-volume 90\n"), std::string::npos)
      << store.texts[platform::Stored::Settings];
}

}  // namespace
