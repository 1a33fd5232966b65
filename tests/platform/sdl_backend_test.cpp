// The SDL backend's operations, checked by what they draw and return.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "platform/sdl/kit_files.h"
#include "platform/sdl/loop_voices.h"
#include "platform/sdl/pixel_probe.h"
#include "platform/sdl/sound_system.h"
#include "platform/sdl/text_measure.h"
#include "tests/platform/fixture_files.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr fixture::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

class SdlBackendTest : public SdlFixture {};

TEST_F(SdlBackendTest, StartsOnceAndRefusesLateBackendChanges) {
  EXPECT_EQ(kit_->PlatformInit(), 0);  // already running
  EXPECT_EQ(kit_->SetGraphicsBackend(2), -1);
  int w = 0, h = 0;
  EXPECT_EQ(kit_->GetImageSize(kBackBuffer, &w, &h), 0);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
}

TEST_F(SdlBackendTest, BadPictureFilesGiveMinusOne) {
  const std::string good = Png("good.png", 4, 4, std::vector<fixture::Rgba>(16, kRed));
  std::vector<std::uint8_t> bytes =
      fixture::EncodePng(32, 32, std::vector<fixture::Rgba>(1024, kRed));
  bytes.resize(bytes.size() / 2);
  const fs::path truncated = dir_ / "truncated.png";
  fixture::WriteBytes(truncated, bytes);
  const std::string bad[] = {(dir_ / "missing.png").string(), truncated.string(),
                             Text("text.png", "not a picture at all")};
  for (const auto& path : bad) {
    EXPECT_EQ(kit_->LoadImage(path.c_str()), kInvalidHandle) << path;
    std::array<ImageHandle, 2> cells{};
    EXPECT_EQ(kit_->LoadImageStrip(path.c_str(), 2, 2, 1, 1, 1, cells.data()), -1) << path;
    EXPECT_EQ(cells, (std::array<ImageHandle, 2>{kInvalidHandle, kInvalidHandle})) << path;
  }
  const auto h = kit_->LoadImage(good.c_str());
  EXPECT_TRUE(h.valid());
  EXPECT_EQ(kit_->GetLiveCounts().images, 1);
}

TEST_F(SdlBackendTest, StripCellsRunAcrossThenDownAndShareOnePicture) {
  const std::string path = Png("strip.png", 2, 2, {kRed, kGreen, kBlue, kWhite});
  std::array<ImageHandle, 4> cells{};
  ASSERT_EQ(kit_->LoadImageStrip(path.c_str(), 4, 2, 2, 1, 1, cells.data()), 0);
  for (int i = 0; i < 4; ++i) kit_->DrawImage(10 + i, 10, cells[static_cast<std::size_t>(i)], true);
  EXPECT_EQ(Pixel(10, 10), kRed);
  EXPECT_EQ(Pixel(11, 10), kGreen);
  EXPECT_EQ(Pixel(12, 10), kBlue);
  EXPECT_EQ(Pixel(13, 10), kWhite);
  int w = 0, h = 0;
  EXPECT_EQ(kit_->GetImageSize(cells[3], &w, &h), 0);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(1, 1));
  EXPECT_EQ(kit_->GetLiveCounts().images, 4);

  // Freeing one cell leaves the others drawable; the freed one is gone for good.
  EXPECT_EQ(kit_->DeleteImage(cells[0]), 0);
  kit_->ClearScreen();
  EXPECT_EQ(kit_->DrawImage(20, 20, cells[0], true), -1);
  EXPECT_EQ(kit_->DrawImage(21, 20, cells[1], true), 0);
  EXPECT_EQ(Pixel(20, 20), kBlack);
  EXPECT_EQ(Pixel(21, 20), kGreen);
  EXPECT_EQ(kit_->GetLiveCounts().images, 3);
  const auto later = kit_->LoadImage(path.c_str());
  EXPECT_GT(later, cells[3]);  // handles count up; a freed one is never issued again
}

TEST_F(SdlBackendTest, TransparentDrawHonoursAlphaAndOpaqueDrawIgnoresIt) {
  const std::string path = Png("clear.png", 1, 1, {{255, 0, 0, 0}});  // red, fully transparent
  const auto h = kit_->LoadImage(path.c_str());
  kit_->DrawImage(5, 5, h, true);
  kit_->DrawImage(6, 5, h, false);
  EXPECT_EQ(Pixel(5, 5), kBlack);
  EXPECT_EQ(Pixel(6, 5), kRed);
}

TEST_F(SdlBackendTest, BoxesFillHalfOpenRectanglesFromEitherCorner) {
  kit_->DrawBox(30, 20, 10, 10, MakeColor(0, 255, 0), true);  // corners swapped
  EXPECT_EQ(Pixel(10, 10), kGreen);
  EXPECT_EQ(Pixel(29, 19), kGreen);
  EXPECT_EQ(Pixel(30, 15), kBlack);  // x2 excluded
  EXPECT_EQ(Pixel(20, 20), kBlack);  // y2 excluded
  EXPECT_EQ(Pixel(9, 15), kBlack);

  kit_->DrawBox(100, 100, 110, 108, MakeColor(0, 0, 255), false);
  EXPECT_EQ(Pixel(100, 100), kBlue);
  EXPECT_EQ(Pixel(109, 107), kBlue);
  EXPECT_EQ(Pixel(105, 100), kBlue);
  EXPECT_EQ(Pixel(105, 104), kBlack);  // the outline leaves the inside alone
  EXPECT_EQ(Pixel(110, 104), kBlack);
}

TEST_F(SdlBackendTest, AlphaBlendFadesEverythingAndPersistsAcrossFrames) {
  EXPECT_EQ(kit_->SetBlendMode(kBlendAlpha, 128), 0);
  kit_->FlipScreen();
  kit_->ClearScreen();
  kit_->DrawBox(0, 0, 4, 4, MakeColor(255, 255, 255), true);
  const std::string path = Png("white.png", 1, 1, {kWhite});
  kit_->DrawImage(10, 0, kit_->LoadImage(path.c_str()), false);
  for (const Rgba& p : {Pixel(1, 1), Pixel(10, 0)}) EXPECT_NEAR(p[0], 128, 2);

  kit_->SetBlendMode(kBlendNone, 40);  // the parameter means nothing without blending
  kit_->DrawBox(0, 0, 4, 4, MakeColor(255, 255, 255), true);
  EXPECT_EQ(Pixel(1, 1), kWhite);
}

TEST_F(SdlBackendTest, RotationTurnsClockwiseAroundTheCentre) {
  const std::string path = Png("pair.png", 2, 1, {kRed, kGreen});  // red left of green
  const auto h = kit_->LoadImage(path.c_str());
  kit_->DrawImageRotated(100, 100, 10.0, 0.0, h, true, false);
  EXPECT_EQ(Pixel(93, 100), kRed);
  EXPECT_EQ(Pixel(107, 100), kGreen);
  kit_->ClearScreen();
  // A quarter turn clockwise on screen brings the left half to the top.
  kit_->DrawImageRotated(100, 100, 10.0, std::numbers::pi / 2, h, true, false);
  EXPECT_EQ(Pixel(100, 93), kRed);
  EXPECT_EQ(Pixel(100, 107), kGreen);
  kit_->ClearScreen();
  kit_->DrawImageRotated(100, 100, 10.0, 0.0, h, true, true);
  EXPECT_EQ(Pixel(93, 100), kGreen);
  EXPECT_EQ(Pixel(107, 100), kRed);
}

TEST_F(SdlBackendTest, ShaderFilesThatDoNotBuildGiveMinusOne) {
  const std::string bad[] = {(dir_ / "missing.pso").string(),
                             Text("syntax.pso", "#version 330 core\nvoid main() { oops }\n"),
                             Text("empty.pso", "")};
  for (const auto& path : bad)
    EXPECT_EQ(kit_->LoadPixelShader(path.c_str()), kInvalidHandle) << path;
  EXPECT_EQ(kit_->GetLiveCounts().shaders, 0);
}

// The title ripple's path: copy the back buffer into a screen, then draw it
// back through a pixel shader that reads tex0 at uv and the registers c[].
TEST_F(SdlBackendTest, ShaderPassSamplesTheCopyUprightAndReadsRegisters) {
  const std::string path =
      Text("tint.pso",
           "#version 330 core\n"
           "in vec2 uv;\nout vec4 fragColor;\n"
           "uniform sampler2D tex0;\nuniform vec4 c[32];\n"
           "void main() { fragColor = vec4(texture(tex0, uv).rgb + c[23].rgb, 1.0); }\n");
  const auto shader = kit_->LoadPixelShader(path.c_str());
  ASSERT_TRUE(shader.valid());
  const auto copy = kit_->MakeScreen(640, 480, false);
  ASSERT_TRUE(copy.valid());

  kit_->DrawBox(0, 0, 640, 240, MakeColor(255, 0, 0), true);  // top half red
  ASSERT_EQ(kit_->CaptureScreen(0, 0, 640, 480, copy), 0);
  kit_->ClearScreen();

  std::array<ShaderVertex, 6> v{};
  const std::array<std::array<float, 4>, 4> corners{
      {{0, 0, 0, 0}, {640, 0, 1, 0}, {0, 480, 0, 1}, {640, 480, 1, 1}}};
  const int order[] = {0, 1, 3, 0, 3, 2};
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto& c = corners[static_cast<std::size_t>(order[i])];
    v[i].x = c[0], v[i].y = c[1], v[i].rhw = 1, v[i].u = c[2], v[i].v = c[3];
  }
  EXPECT_EQ(kit_->SetPixelShader(shader), 0);
  kit_->SetShaderTexture(0, copy);
  kit_->SetShaderConstant(23, {0.0f, 0.0f, 1.0f, 0.0f});
  EXPECT_EQ(kit_->DrawPolygonsWithShader(v.data(), 2), 0);
  EXPECT_EQ(Pixel(320, 100), (Rgba{255, 0, 255, 255}));  // red copy plus blue register
  EXPECT_EQ(Pixel(320, 400), kBlue);

  // Without a working shader the pass draws nothing.
  kit_->ClearScreen();
  kit_->DeleteShader(shader);
  EXPECT_EQ(kit_->DrawPolygonsWithShader(v.data(), 2), -1);
  EXPECT_EQ(Pixel(320, 100), kBlack);
}

TEST_F(SdlBackendTest, DefaultFontDrawsJapaneseText) {
  kit_->SetDefaultFont("メイリオ", -1);
  kit_->SetFontSize(24);
  ASSERT_EQ(kit_->DrawFormattedText(10, 10, MakeColor(255, 255, 255), "しょうり！"), 0);
  auto area = ReadPixels(*kit_, kBackBuffer, 0, 0, 200, 60);
  ASSERT_TRUE(area);
  int lit = 0;
  for (const Rgba& p : *area) lit += p[0] > 128 ? 1 : 0;
  EXPECT_GT(lit, 50);

  const auto font = kit_->CreateFont("メイリオ", 15, 3, kFontTypeDefault);
  ASSERT_TRUE(font.valid());
  EXPECT_EQ(kit_->DeleteFont(font), 0);
  EXPECT_EQ(kit_->DrawText(0, 100, "あ", MakeColor(255, 255, 255), font), -1);
  EXPECT_EQ(kit_->GetLiveCounts().fonts, 0);
}

TEST(TextMeasure, JapaneseRowsHaveWidthThatGrowsWithTheText) {
  const auto shortRow = MeasureTextWidth("メイリオ", 20, 0, "こんにちは");
  const auto longRow = MeasureTextWidth("メイリオ", 20, 0, "こんにちは、シオナギです。");
  ASSERT_TRUE(shortRow && longRow);
  EXPECT_GT(*shortRow, 5 * 10);  // five full-width glyphs at 20 px, not missing-glyph slivers
  EXPECT_GT(*longRow, *shortRow);
}

TEST_F(SdlBackendTest, SoundHandlesDieWithDeleteAllSounds) {
  const fs::path wav = dir_ / "beep.wav";
  fixture::WriteBytes(wav, fixture::EncodeWav(4410));
  EXPECT_EQ(kit_->LoadSound((dir_ / "missing.wav").string().c_str(), 1), kInvalidHandle);
  EXPECT_EQ(kit_->LoadSound(Text("noise.wav", "RIFF nonsense").c_str(), 1), kInvalidHandle);

  const auto h = kit_->LoadSound(wav.string().c_str(), 3);
  ASSERT_TRUE(h.valid());
  EXPECT_EQ(kit_->SetSoundLoopPoint(h, 20), 0);
  EXPECT_EQ(kit_->PlaySound(h, kPlayLoop, true), 0);
  EXPECT_EQ(kit_->PlaySound(h, kPlayBackground, true), 0);
  EXPECT_EQ(kit_->GetLiveCounts().sounds, 1);

  EXPECT_EQ(kit_->DeleteAllSounds(), 0);
  EXPECT_EQ(kit_->GetLiveCounts().sounds, 0);
  EXPECT_EQ(kit_->PlaySound(h, kPlayBackground, true), -1);
  EXPECT_EQ(kit_->StopSound(h), -1);
  EXPECT_EQ(kit_->DeleteSound(h), -1);
  const auto again = kit_->LoadSound(wav.string().c_str(), 1);
  EXPECT_GT(again, h);
}

TEST_F(SdlBackendTest, FileSoundNeedsAReadableFile) {
  const fs::path wav = dir_ / "tune.wav";
  fixture::WriteBytes(wav, fixture::EncodeWav(44100));
  EXPECT_EQ(kit_->PlaySoundFile((dir_ / "missing.wav").string().c_str(), kPlayLoop), -1);
  EXPECT_EQ(kit_->PlaySoundFile(wav.string().c_str(), kPlayLoop), 0);
  EXPECT_EQ(kit_->PlaySoundFile(wav.string().c_str(), kPlayBackground), 0);  // replaces
  EXPECT_EQ(kit_->StopSoundFile(), 0);
}

// The browser's and Windows' music is Ogg Vorbis under a .wav name (IMA
// ADPCM before it, which a player's own files may still be): a tune loops
// from it, a handle loads it, and the lost battle's jingle, played once,
// plays from it as from plain samples.
TEST_F(SdlBackendTest, CompressedMusicPlaysAsPlainSamplesDo) {
  const fs::path plain = dir_ / "plain.wav";
  fixture::WriteBytes(plain, fixture::EncodeWav(44100));
  for (const char* encoding : {"-e ima-adpcm", "-t ogg -C 4"}) {
    const fs::path compressed = dir_ / "jingle.wav";
    const std::string sox =
        "sox -V1 '" + plain.string() + "' " + encoding + " '" + compressed.string() + "'";
    ASSERT_EQ(std::system(sox.c_str()), 0) << sox;
    EXPECT_EQ(kit_->PlaySoundFile(compressed.string().c_str(), kPlayBackground), 0) << encoding;
    EXPECT_EQ(kit_->PlaySoundFile(compressed.string().c_str(), kPlayLoop), 0) << encoding;
    EXPECT_EQ(kit_->StopSoundFile(), 0);
    const SoundHandle handle = kit_->LoadSound(compressed.string().c_str(), 1);
    EXPECT_NE(handle, kInvalidHandle) << encoding;
    EXPECT_EQ(kit_->PlaySound(handle, kPlayLoop, true), 0) << encoding;
    EXPECT_EQ(kit_->DeleteSound(handle), 0);
  }
}

TEST_F(SdlBackendTest, RandomStaysWithinItsInclusiveRange) {
  std::array<int, 4> seen{};
  for (int i = 0; i < 400; ++i) {
    const int r = kit_->Random(3);
    ASSERT_TRUE(r >= 0 && r <= 3) << r;
    ++seen[static_cast<std::size_t>(r)];
  }
  for (int n : seen) EXPECT_GT(n, 0);  // 0 and 3 both reachable
  EXPECT_EQ(kit_->Random(0), 0);
}

}  // namespace
}  // namespace platform::sdl

namespace platform::sdl {
namespace {

// The disk audio driver writes the mixed output to a file, which these tests
// read back: what a player would hear, sample by sample.
class SdlDiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("shionagi-disk-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (dir_ / "mixed.raw").c_str(), 1);
  }
  void TearDown() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::remove_all(dir_);
  }

  // A stereo sound whose frame i holds value(i) on both channels.
  template <typename Value>
  std::string Wav(const char* name, int frames, Value value) {
    std::vector<std::uint8_t> wav = fixture::EncodeWav(frames);
    for (int i = 0; i < frames; ++i)
      for (int ch = 0; ch < 2; ++ch) {
        const auto v = static_cast<std::uint16_t>(value(i));
        const std::size_t at = 44 + static_cast<std::size_t>(i * 4 + ch * 2);
        wav[at] = static_cast<std::uint8_t>(v & 0xff);
        wav[at + 1] = static_cast<std::uint8_t>(v >> 8);
      }
    fixture::WriteBytes(dir_ / name, wav);
    return (dir_ / name).string();
  }

  // The left channel of everything mixed until PlatformEnd.
  std::vector<std::int16_t> Heard() {
    std::ifstream in(dir_ / "mixed.raw", std::ios::binary);
    std::vector<std::int16_t> left;
    std::array<std::int16_t, 2> frame{};
    while (in.read(reinterpret_cast<char*>(frame.data()), sizeof(frame))) left.push_back(frame[0]);
    return left;
  }

  fs::path dir_;
};

// The loop jumps from the last sample straight back to the loop point, with
// no gap: a sound's (here at 50 ms) and a file tune's, which is read from its
// file as it plays and returns to its start.
TEST_F(SdlDiskAudio, LoopingSoundReturnsToItsLoopPointWithoutAGap) {
  // 4410 frames whose sample value is the frame number + 1.
  constexpr int kFrames = 4410;
  const std::string ramp = Wav("ramp.wav", kFrames, [](int i) { return i + 1; });
  const std::string other = Wav("other.wav", kFrames, [](int) { return -5; });
  const struct {
    const char* how;
    int loopFrame;
    void (*play)(Backend&, const std::string& ramp, const std::string& other);
  } cases[] = {
      {"sound handle", 2205,
       [](Backend& kit, const std::string& ramp, const std::string& other) {
         const auto h = kit.LoadSound(ramp.c_str(), 1);
         ASSERT_TRUE(h.valid()) << "the disk audio driver did not open";
         // The ramp plays from its file's bytes: reading the next file must
         // not take their place.
         ASSERT_TRUE(kit.LoadSound(other.c_str(), 1).valid());
         kit.SetSoundLoopPoint(h, 50);
         kit.PlaySound(h, kPlayLoop, true);
       }},
      {"sound file", 0,
       [](Backend& kit, const std::string& ramp, const std::string&) {
         ASSERT_EQ(kit.PlaySoundFile(ramp.c_str(), kPlayLoop), 0);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    {
      auto kit = CreateSdlBackend();
      ASSERT_EQ(kit->PlatformInit(), 0);
      c.play(*kit, ramp, other);
      // Long enough for a file tune's reader to top up what it read first.
      for (int frame = 0; frame < 45; ++frame) kit->FlipScreen();
      kit->PlatformEnd();
    }
    const std::vector<std::int16_t> left = Heard();

    // The opening fades in (checked below); from its end on the samples are
    // the sound's own.
    constexpr int kFade = static_cast<int>(LoopVoices::kFadeFrames);
    const auto faded = std::find(left.begin(), left.end(), kFade + 1);
    ASSERT_NE(faded, left.end()) << "the sound never started";
    ASSERT_GE(faded - left.begin(), kFade);
    const auto first = faded - kFade;
    const auto played = static_cast<std::size_t>(left.end() - first);
    // The first pass and five loops; what follows the stop may be silence.
    const int loop = kFrames - c.loopFrame;
    const auto checked = static_cast<std::size_t>(kFrames + 5 * loop);
    ASSERT_GT(played, checked);
    for (std::size_t i = kFade; i < checked; ++i) {
      const int expected =
          i < kFrames
              ? static_cast<int>(i) + 1
              : c.loopFrame + 1 + static_cast<int>((i - kFrames) % static_cast<std::size_t>(loop));
      ASSERT_EQ(first[static_cast<std::ptrdiff_t>(i)], expected) << "output frame " << i;
    }
  }
}

// A sound too big to hold is read from its file as it plays and is heard as
// the same sound held whole, sample for sample: looping to a loop point in
// the middle of the file at the music's level, or played once to its end at
// the effects' level, after which it counts as done and DeleteWhenDone frees
// it. The limit is lowered so that a short
// fixture counts as big.
TEST_F(SdlDiskAudio, ASoundTooBigToHoldPlaysAsTheHeldOne) {
  constexpr int kFrames = 4410, kLoopFrame = 2205, kLoopMs = 50;
  const std::string ramp = Wav("ramp.wav", kFrames, [](int i) { return i + 1; });
  RunTimeFiles files;
  const auto heard = [&](bool held, bool loop) {
    {
      SoundSystem sound(files, TuneStream::kBufferBytes,
                        held ? SoundSystem::kHeldSoundBytes : 4096);
      EXPECT_TRUE(sound.Open()) << "the disk audio driver did not open";
      sound.SetVolume(70, 50);  // a loop at the music's level, a sound played once at the effects'
      const SoundHandle h = sound.Load(ramp.c_str(), 1);
      EXPECT_TRUE(h.valid());
      EXPECT_EQ(sound.liveFiles(), held ? 1 : 0) << "held as a chunk, or not";
      sound.SetLoopPoint(h, kLoopMs);
      EXPECT_EQ(sound.Play(h, loop ? kPlayLoop : kPlayBackground, true), 0);
      if (!loop) {
        EXPECT_EQ(sound.DeleteWhenDone(h), 0);
      }
      for (int frame = 0; frame < 40; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        sound.FreeFinished();
        sound.EndFrame();
      }
      if (!loop) {
        EXPECT_EQ(sound.liveCount(), 0) << "played to its end, it is done and freed";
        EXPECT_EQ(sound.fileMusicBytes(), 0u);
      }
    }
    std::vector<std::int16_t> left = Heard();
    left.erase(left.begin(), std::find_if(left.begin(), left.end(), [](int v) { return v != 0; }));
    return left;
  };
  for (const bool loop : {true, false}) {
    SCOPED_TRACE(loop ? "looping" : "played once");
    const std::vector<std::int16_t> whole = heard(true, loop), streamed = heard(false, loop);
    // The first pass and five loops, or the sound and the silence after it.
    const std::size_t checked = loop ? kFrames + 5 * (kFrames - kLoopFrame) : kFrames + 2000;
    ASSERT_GT(whole.size(), checked);
    ASSERT_GT(streamed.size(), checked);
    for (std::size_t i = 0; i < checked; ++i)
      ASSERT_EQ(streamed[i], whole[i]) << "output frame " << i;
    // At its level, the first pass ends and returns to the loop point.
    const long mixerLevel = std::lround(SoundSystem::GainOf(loop ? 70 : 50) * SDL_MIX_MAXVOLUME);
    const auto level = [&](int v) { return v * mixerLevel / SDL_MIX_MAXVOLUME; };
    const auto end =
        std::adjacent_find(whole.begin(), whole.end(), [](int a, int b) { return b < a - 100; });
    ASSERT_NE(end, whole.end());
    EXPECT_NEAR(end[0], level(kFrames), 1);
    EXPECT_NEAR(end[1], loop ? level(kLoopFrame + 1) : 0, 1);
  }
}

// A tune that opens loud, and is stopped in the middle, neither starts nor
// stops with a jump: it rises from silence and falls back to it within a few
// milliseconds, in small steps. Both ways of looping a tune.
TEST_F(SdlDiskAudio, LoopingTuneFadesInWhereItStartsAndOutWhereItStops) {
  constexpr int kLevel = 16000;
  const std::string loud = Wav("loud.wav", 4410, [](int) { return kLevel; });
  struct Case {
    const char* how;
    void (*play)(Backend&, const std::string&);
  };
  const Case cases[] = {
      {"sound handle",
       [](Backend& kit, const std::string& path) {
         const auto h = kit.LoadSound(path.c_str(), 1);
         ASSERT_TRUE(h.valid()) << "the disk audio driver did not open";
         kit.PlaySound(h, kPlayLoop, true);
         for (int frame = 0; frame < 20; ++frame) kit.FlipScreen();
         kit.StopSound(h);
         EXPECT_EQ(IsSoundPlaying(kit, h), false) << "a stopped sound counts as stopped at once";
         kit.DeleteSound(h);  // the fading tail needs nothing of the freed sound
       }},
      {"sound file",
       [](Backend& kit, const std::string& path) {
         ASSERT_EQ(kit.PlaySoundFile(path.c_str(), kPlayLoop), 0);
         for (int frame = 0; frame < 20; ++frame) kit.FlipScreen();
         kit.StopSoundFile();
       }},
  };
  const int kFade = static_cast<int>(LoopVoices::kFadeFrames);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    {
      auto kit = CreateSdlBackend();
      ASSERT_EQ(kit->PlatformInit(), 0);
      c.play(*kit, loud);
      for (int frame = 0; frame < 20; ++frame) kit->FlipScreen();
      kit->PlatformEnd();
    }
    const std::vector<std::int16_t> left = Heard();

    const auto loud_begin = std::find(left.begin(), left.end(), kLevel);
    ASSERT_NE(loud_begin, left.end()) << "the tune never reached its level";
    const auto loud_end = std::find_if(loud_begin, left.end(), [](int v) { return v != kLevel; });
    ASSERT_NE(loud_end, left.end()) << "the tune never stopped";
    const auto silent_after = std::find(loud_end, left.end(), 0);
    ASSERT_NE(silent_after, left.end()) << "the tune never fell silent";
    ASSERT_TRUE(std::all_of(silent_after, left.end(), [](int v) { return v == 0; }));

    const auto opening = std::find_if(left.begin(), left.end(), [](int v) { return v != 0; });
    EXPECT_LE(loud_begin - opening, kFade + 1) << "the fade-in is too long";
    EXPECT_GE(loud_begin - opening, kFade / 2) << "the tune jumps in";
    EXPECT_LE(silent_after - loud_end, kFade + 1) << "the fade-out is too long";
    EXPECT_GE(silent_after - loud_end, kFade / 2) << "the tune is cut off";
    // No step larger than a fade's share of the level, twice over.
    const int step = 2 * kLevel / kFade;
    for (auto it = std::max(opening, left.begin() + 1); it != silent_after + 1; ++it)
      ASSERT_LE(std::abs(*it - *(it - 1)), step) << "jump at output frame " << (it - left.begin());
  }
}

// The two levels scale what is heard on every way a sound plays, at once and
// also while it plays, and 0 is silence; each level leaves the other's sounds
// alone. Levels follow the square of the percentage: 50 % is a quarter.
TEST_F(SdlDiskAudio, SoundLevelsScaleEveryWayASoundPlaysAndZeroIsSilence) {
  constexpr int kLevel = 8000;
  const std::string steady = Wav("steady.wav", 44100, [](int) { return kLevel; });
  enum class Way { LoopingSound, OneShotSound, LoopingFile, OneShotFile };
  struct Case {
    Way way;
    bool music;  // which level governs it
  };
  const Case ways[] = {{Way::LoopingSound, true},
                       {Way::OneShotSound, false},
                       {Way::LoopingFile, true},
                       {Way::OneShotFile, true}};
  // The loudest sample heard while the levels were (music, effects).
  const auto loudest = [&](Way way, int music, int effects, bool changeWhilePlaying) {
    {
      auto kit = CreateSdlBackend();
      EXPECT_EQ(kit->PlatformInit(), 0);
      if (!changeWhilePlaying) kit->SetSoundVolume(music, effects);
      const auto h = kit->LoadSound(steady.c_str(), 1);
      EXPECT_TRUE(h.valid()) << "the disk audio driver did not open";
      switch (way) {
        case Way::LoopingSound: kit->PlaySound(h, kPlayLoop, true); break;
        case Way::OneShotSound: kit->PlaySound(h, kPlayBackground, true); break;
        case Way::LoopingFile: kit->PlaySoundFile(steady.c_str(), kPlayLoop); break;
        case Way::OneShotFile: kit->PlaySoundFile(steady.c_str(), kPlayBackground); break;
      }
      if (changeWhilePlaying) {
        for (int frame = 0; frame < 10; ++frame) kit->FlipScreen();
        kit->SetSoundVolume(music, effects);
        // What was mixed before the change (a buffer or two) is dropped.
        for (int frame = 0; frame < 4; ++frame) kit->FlipScreen();
        fs::resize_file(dir_ / "mixed.raw", 0);
      }
      for (int frame = 0; frame < 12; ++frame) kit->FlipScreen();
      kit->PlatformEnd();
    }
    const std::vector<std::int16_t> left = Heard();
    int most = 0;
    for (std::int16_t v : left) most = std::max(most, std::abs(static_cast<int>(v)));
    return std::pair{most, left.size()};
  };
  for (const Case& c : ways) {
    SCOPED_TRACE(static_cast<int>(c.way));
    for (const bool whilePlaying : {false, true}) {
      SCOPED_TRACE(whilePlaying ? "changed while playing" : "set before");
      for (const auto& [percent, expected] : {std::pair{100, kLevel}, {50, kLevel / 4}, {0, 0}}) {
        SCOPED_TRACE(percent);
        const auto [heard, samples] =
            loudest(c.way, c.music ? percent : 100, c.music ? 100 : percent, whilePlaying);
        ASSERT_GT(samples, 3000u) << "too little was heard to judge";
        EXPECT_NEAR(heard, expected, 2);
        // The other level at 0 does not touch it.
        if (percent == 100 && !whilePlaying) {
          EXPECT_EQ(loudest(c.way, c.music ? 100 : 0, c.music ? 0 : 100, false).first, kLevel);
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform::sdl
