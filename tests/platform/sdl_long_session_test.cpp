// A long session on the real backend: the scenes load their pictures,
// sounds, fonts and shader, draw, and free them, round after round. Each
// return to the title must find the same handles, the same decoded files
// and the same memory in use.
#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <string>
#include <vector>

#include "platform/sdl/text_cache.h"
#include "tests/platform/sdl_fixture.h"
#include "tests/platform/sdl_scene_runner.h"

namespace platform::sdl {
namespace {

// Every scene, in the order a player meets them, and back to the title.
constexpr std::array kRound{scene::Menu,    scene::Game2,   scene::Menu,    scene::Choose,
                            scene::Game1,   scene::Action1, scene::Result1, scene::Story2,
                            scene::Action2, scene::Result2, scene::Story3,  scene::Action3,
                            scene::Result3, scene::Story4,  scene::Menu};
constexpr int kFramesPerScene = 3;
constexpr int kRounds = 20;
constexpr int kWarmUpRounds = 2;
// The GL driver (llvmpipe, under the offscreen driver) grows caches of its
// own in steps of a few MiB at unforeseeable rounds. A picture or sound
// left behind per scene would instead grow by hundreds of MiB over the rounds.
constexpr long kMemoryToleranceKiB = 16 * 1024;

struct AtTheTitle {
  LiveCounts live;
  FileCounts files;
  long residentKiB = 0;
};

TEST(SdlLongSession, TwentyRoundsThroughEverySceneLeaveNothingBehind) {
  // A fixed threshold keeps large buffers (a battle's music) in mappings of
  // their own that go back to the system when freed; otherwise the
  // allocator moves them into its heap after the first free, and the
  // resident size says more about fragmentation than about what is held.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  SdlSceneRunner game;
  ASSERT_TRUE(game.started()) << "the offscreen video driver did not start";
  std::vector<AtTheTitle> rounds;
  for (int round = 0; round < kRounds; ++round) {
    for (scene::SceneId id : kRound)
      ASSERT_TRUE(game.Visit(id, kFramesPerScene)) << "round " << round << ", scene " << id;
    rounds.push_back({game.backend().GetLiveCounts(), game.files(), ResidentKiB()});
  }

  const AtTheTitle& first = rounds.front();
  EXPECT_GT(first.live.images, 0);  // the title's pictures are there
  EXPECT_GT(first.files.pictureFiles, 0);
  for (std::size_t i = 1; i < rounds.size(); ++i) {
    const AtTheTitle& r = rounds[i];
    EXPECT_EQ(r.live.images, first.live.images) << "round " << i;
    EXPECT_EQ(r.live.fonts, first.live.fonts) << "round " << i;
    EXPECT_EQ(r.live.sounds, first.live.sounds) << "round " << i;
    EXPECT_EQ(r.live.shaders, first.live.shaders) << "round " << i;
    EXPECT_EQ(r.files.pictureFiles, first.files.pictureFiles) << "round " << i;
    EXPECT_EQ(r.files.soundFiles, first.files.soundFiles) << "round " << i;
  }
  // Every round decodes the same files again: what a round frees, it frees.
  const int perRound = rounds[2].files.pictureDecodes - rounds[1].files.pictureDecodes;
  EXPECT_EQ(rounds.back().files.pictureDecodes - rounds[1].files.pictureDecodes,
            perRound * (kRounds - 2));
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer keeps freed memory in quarantine; its leak check has
  // the last word there.
  return;
#endif
  // The first rounds warm up allocators and the GL driver; then memory stays put.
  std::string series;
  for (const AtTheTitle& r : rounds) series += std::to_string(r.residentKiB) + " ";
  for (std::size_t i = kWarmUpRounds + 1; i < rounds.size(); ++i)
    EXPECT_LE(rounds[i].residentKiB - rounds[kWarmUpRounds].residentKiB, kMemoryToleranceKiB)
        << "KiB grown from round " << kWarmUpRounds + 1 << " to round " << i + 1
        << "; resident KiB by round: " << series;
}

// Every scene loads the cursor, and most the common background: a scene
// change carries them over instead of decoding them again.
TEST(SdlLongSession, ASceneChangeDecodesOnlyWhatTheOldSceneDidNotHold) {
  SdlSceneRunner game;
  ASSERT_TRUE(game.started()) << "the offscreen video driver did not start";
  ASSERT_TRUE(game.Visit(scene::Menu, 2));
  const FileCounts title = game.files();
  ASSERT_TRUE(game.Visit(scene::Choose, 2));
  const FileCounts choose = game.files();
  EXPECT_GT(choose.pictureFiles, 2);
  EXPECT_LE(choose.pictureDecodes - title.pictureDecodes, choose.pictureFiles - 2)
      << "the cursor and the background were decoded again";
}

// Text is the one thing drawn anew every frame: rows already drawn are kept,
// so steady frames render nothing, and rows that keep changing (a score
// counting up) cannot pile up.
class SdlSteadyTextTest : public SdlFixture {
 protected:
  int Rows() { return ReadFileCounts(*kit_).value_or(FileCounts{}).textRows; }
};

TEST_F(SdlSteadyTextTest, RowsDrawnEveryFrameAreKeptAndChangingRowsStayBounded) {
  kit_->SetDefaultFont("メイリオ", -1);
  kit_->SetFontSize(16);
  const auto font = kit_->CreateFont("メイリオ", 15, 3, kFontTypeDefault);
  ASSERT_TRUE(font.valid());
  for (int frame = 0; frame < 30; ++frame) {
    kit_->ClearScreen();
    ASSERT_EQ(kit_->DrawFormattedText(10, 10, MakeColor(255, 255, 255), "score:120+30"), 0);
    kit_->DrawFormattedText(10, 40, MakeColor(255, 0, 0), "score:120+30");
    kit_->DrawText(10, 70, "つぎのステージへ", MakeColor(255, 255, 255), font);
    kit_->FlipScreen();
  }
  EXPECT_EQ(Rows(), 3);  // one per text, font and colour
  EXPECT_EQ(kit_->DeleteFont(font), 0);
  EXPECT_EQ(Rows(), 2);  // a deleted font's rows go with it

  for (int score = 0; score < 1000; ++score)
    kit_->DrawFormattedText(10, 10, MakeColor(255, 255, 255),
                            ("score:" + std::to_string(score)).c_str());
  EXPECT_EQ(Rows(), static_cast<int>(TextCache::kCapacity));
}

}  // namespace
}  // namespace platform::sdl
