// A looping tune read from its file as it plays, mixed by hand: what is heard
// must be what the same tune held whole in memory gives.
#include "platform/sdl/tune_stream.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/sdl/loop_voices.h"
#include "platform/sdl/sound_system.h"
#include "tests/platform/fixture_files.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
constexpr std::uint32_t kFrameBytes = 4;  // 16-bit stereo
constexpr std::size_t kHeader = 44;       // where the fixture's samples begin
constexpr SoundHandle kOwner{7};
using Samples = std::vector<std::int16_t>;

class TuneStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("shionagi-tune-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A stereo tune whose frame i holds value(i) left and -value(i) right.
  template <typename Value>
  std::vector<std::uint8_t> Tune(const char* name, int frames, Value value) {
    std::vector<std::uint8_t> wav = fixture::EncodeWav(frames);
    for (int i = 0; i < frames; ++i)
      for (int ch = 0; ch < 2; ++ch) {
        const auto v = static_cast<std::uint16_t>(ch == 0 ? value(i) : -value(i));
        const std::size_t at = kHeader + static_cast<std::size_t>(i) * kFrameBytes + 2 * ch;
        wav[at] = static_cast<std::uint8_t>(v & 0xff);
        wav[at + 1] = static_cast<std::uint8_t>(v >> 8);
      }
    fixture::WriteBytes(dir_ / name, wav);
    return wav;
  }
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  // The tune, checked and opened by the gate, to be read as it plays.
  std::unique_ptr<TuneStream> Open(const char* name, std::uint32_t loopFrame,
                                   std::size_t bufferBytes, TuneStream::Reader reader) {
    WavLayout layout;
    std::optional<SoundFile> file = files_.OpenSound(Path(name).c_str(), &layout);
    EXPECT_TRUE(file.has_value());
    if (!file) return nullptr;
    EXPECT_EQ(layout.dataOffset, kHeader);
    return std::make_unique<TuneStream>(std::move(*file), layout.dataLength,
                                        loopFrame * kFrameBytes, kFrameBytes, bufferBytes, reader);
  }

  fs::path dir_;
  RunTimeFiles files_;
};

// Mixes `frames` frames of `voices` into fresh silence and appends them to
// `out`, as the audio callback would; a tune's reader first gets to catch up.
// Playing in real time, the callback finds the reader far ahead of it: by
// these frames and by a fading tail too, in case the voice is stopped right
// after them. This loop mixes far faster than real time, so it waits for
// both, whenever the reader happens to run.
void MixFrames(LoopVoices& voices, TuneStream* tune, int frames, Samples& out) {
  Samples chunk(static_cast<std::size_t>(frames) * 2, 0);
  const auto bytes = static_cast<int>(chunk.size() * sizeof(std::int16_t));
  if (tune != nullptr && tune->hasReader()) {
    const std::size_t ahead =
        static_cast<std::size_t>(bytes) + LoopVoices::kFadeFrames * kFrameBytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tune->Available() < ahead && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } else if (tune != nullptr) {
    tune->Poll();
  }
  voices.Mix(reinterpret_cast<Uint8*>(chunk.data()), bytes);
  out.insert(out.end(), chunk.begin(), chunk.end());
}

// Sample for sample: the fade-in, the first pass, every return to a loop
// point in the middle of the file, and the fading tail after a stop wherever
// it falls, through a buffer smaller than the file, filled by either
// reader, in pieces that never line up with the buffer's end.
TEST_F(TuneStreamTest, PlaysWhatTheWholeTuneInMemoryPlays) {
  constexpr int kFrames = 3000, kLoopFrame = 1234, kPiece = 357, kBufferFrames = 2000;
  const std::vector<std::uint8_t> wav = Tune("ramp.wav", kFrames, [](int i) { return i + 1; });
  const struct {
    const char* when;
    int framesBeforeStop;
  } stops[] = {{"while it fades in", 100},
               {"just before the loop point, so the tail crosses it", kFrames - 100},
               {"after three loops", kFrames + 3 * (kFrames - kLoopFrame) + 55}};
  for (const auto reader : {TuneStream::Reader::GameFrame, TuneStream::Reader::OwnThread}) {
    SCOPED_TRACE(reader == TuneStream::Reader::GameFrame ? "read in the game's frame"
                                                         : "read by its own thread");
    for (const auto& stop : stops) {
      SCOPED_TRACE(stop.when);
      LoopVoices whole, streamed;
      whole.SetFormat(AUDIO_S16SYS, kFrameBytes);
      streamed.SetFormat(AUDIO_S16SYS, kFrameBytes);
      whole.Start(kOwner, wav.data() + kHeader, kFrames * kFrameBytes, kLoopFrame * kFrameBytes);
      auto tune = Open("ramp.wav", kLoopFrame, kBufferFrames * kFrameBytes, reader);
      ASSERT_NE(tune, nullptr);
      ASSERT_EQ(tune->hasReader(), reader == TuneStream::Reader::OwnThread);
      streamed.Start(kOwner, *tune);

      Samples heardWhole, heardStreamed;
      for (int played = 0; played < stop.framesBeforeStop; played += kPiece) {
        const int n = std::min(kPiece, stop.framesBeforeStop - played);
        MixFrames(whole, nullptr, n, heardWhole);
        MixFrames(streamed, tune.get(), n, heardStreamed);
      }
      whole.Stop(kOwner);
      streamed.Stop(kOwner);
      EXPECT_FALSE(streamed.IsPlaying(kOwner));
      tune.reset();  // the fading tail needs nothing of the tune
      MixFrames(whole, nullptr, 2 * kPiece, heardWhole);
      MixFrames(streamed, nullptr, 2 * kPiece, heardStreamed);

      ASSERT_EQ(heardStreamed.size(), heardWhole.size());
      for (std::size_t i = 0; i < heardWhole.size(); ++i)
        ASSERT_EQ(heardStreamed[i], heardWhole[i]) << "sample " << i << " (frame " << i / 2 << ")";
      // Both are the tune itself once faded in, returning to the loop point.
      for (int f = static_cast<int>(LoopVoices::kFadeFrames); f < stop.framesBeforeStop; ++f) {
        const int expected =
            f < kFrames ? f + 1 : kLoopFrame + 1 + (f - kFrames) % (kFrames - kLoopFrame);
        ASSERT_EQ(heardWhole[static_cast<std::size_t>(2 * f)], expected) << "frame " << f;
        ASSERT_EQ(heardWhole[static_cast<std::size_t>(2 * f + 1)], -expected) << "frame " << f;
      }
    }
  }
}

// A file cut short while its tune plays: what was read plays on, then fades
// out within a few milliseconds, in small steps, to lasting silence; one
// line on stderr names it. Cut in the middle, mid-frame, or to its header.
TEST_F(TuneStreamTest, AFileCutShortWhilePlayingFadesOutAndIsNamedOnce) {
  constexpr int kFrames = 3000, kLevel = 16000, kBufferFrames = 1000, kPiece = 357;
  constexpr int kFade = static_cast<int>(LoopVoices::kFadeFrames);
  const struct {
    const char* file;
    std::size_t cutTo;
    int framesLeft;  // of the sound data, when read from the start
  } cuts[] = {{"cut-in-the-middle.wav", kHeader + 1500 * kFrameBytes, 1500},
              {"cut-in-a-frame.wav", kHeader + 1500 * kFrameBytes + 2, 1500},
              {"cut-to-its-header.wav", kHeader, 0}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.file);
    Tune(cut.file, kFrames, [](int) { return kLevel; });
    LoopVoices voices;
    voices.SetFormat(AUDIO_S16SYS, kFrameBytes);
    auto tune = Open(cut.file, 0, kBufferFrames * kFrameBytes, TuneStream::Reader::GameFrame);
    ASSERT_NE(tune, nullptr);
    voices.Start(kOwner, *tune);
    Samples heard;
    MixFrames(voices, tune.get(), 500, heard);
    fs::resize_file(dir_ / cut.file, cut.cutTo);

    ::testing::internal::CaptureStderr();
    for (int piece = 0; piece < 20; ++piece) MixFrames(voices, tune.get(), kPiece, heard);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(tune->ended());
    EXPECT_FALSE(voices.IsPlaying(kOwner));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(Path(cut.file)), std::string::npos) << said;

    // What was read before the cut (a buffer's worth at least) is heard.
    const int heardFrames = std::max(cut.framesLeft, kBufferFrames);
    Samples left;
    for (std::size_t i = 0; i < heard.size(); i += 2) left.push_back(heard[i]);
    const auto quiet = std::find(left.begin() + kFade, left.end(), 0);
    ASSERT_NE(quiet, left.end()) << "it never fell silent";
    EXPECT_EQ(quiet - left.begin(), heardFrames);
    EXPECT_TRUE(std::all_of(quiet, left.end(), [](int v) { return v == 0; }));
    EXPECT_TRUE(
        std::all_of(left.begin() + kFade, quiet - kFade, [](int v) { return v == kLevel; }));
    for (auto it = quiet - kFade; it != quiet + 1; ++it)
      ASSERT_LE(std::abs(*it - *(it - 1)), 2 * kLevel / kFade)
          << "jump at frame " << (it - left.begin());
  }
}

// However long the tune, a looping tune holds a buffer, not the file; and
// the tune it replaces lets go of its own. So does a sound loaded as a
// handle that is too big to hold, while it plays, and nothing otherwise; a short effect is still
// held whole.
TEST_F(TuneStreamTest, ALoopingTuneHoldsItsBufferNotItsFile) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  constexpr int kFrames = 1 << 19;  // 2 MiB of samples, eight buffers' worth
  Tune("long.wav", kFrames, [](int i) { return i % 1000; });
  Tune("other.wav", kFrames, [](int i) { return i % 999; });
  SoundSystem sound(files_);
  ASSERT_TRUE(sound.Open());
  const std::size_t bound = TuneStream::kBufferBytes + 4096;
  EXPECT_EQ(sound.fileMusicBytes(), 0u);
  ASSERT_EQ(sound.PlayFile(Path("long.wav").c_str(), kPlayLoop), 0);
  EXPECT_GT(sound.fileMusicBytes(), TuneStream::kBufferBytes);
  EXPECT_LE(sound.fileMusicBytes(), bound);
  ASSERT_EQ(sound.PlayFile(Path("other.wav").c_str(), kPlayLoop), 0);
  EXPECT_LE(sound.fileMusicBytes(), bound);
  sound.StopFile();
  EXPECT_EQ(sound.fileMusicBytes(), 0u);

  Tune("effect.wav", 1000, [](int i) { return i; });
  const SoundHandle effect = sound.Load(Path("effect.wav").c_str(), 1);
  const SoundHandle big = sound.Load(Path("long.wav").c_str(), 1);
  ASSERT_TRUE(effect.valid());
  ASSERT_TRUE(big.valid());
  EXPECT_EQ(sound.liveFiles(), 1) << "the effect alone is held";
  EXPECT_EQ(sound.fileMusicBytes(), 0u);
  ASSERT_EQ(sound.Play(big, kPlayLoop, true), 0);
  EXPECT_TRUE(sound.IsPlaying(big));
  EXPECT_GT(sound.fileMusicBytes(), TuneStream::kBufferBytes);
  EXPECT_LE(sound.fileMusicBytes(), bound);
  ASSERT_EQ(sound.Play(big, kPlayLoop, true), 0);  // a restart lets go of the first pass
  EXPECT_LE(sound.fileMusicBytes(), bound);
  sound.Stop(big);
  EXPECT_FALSE(sound.IsPlaying(big));
  EXPECT_EQ(sound.fileMusicBytes(), 0u);
  ASSERT_EQ(sound.Play(big, kPlayLoop, true), 0);
  EXPECT_EQ(sound.Delete(big), 0);
  EXPECT_EQ(sound.fileMusicBytes(), 0u);
}

}  // namespace
}  // namespace platform::sdl
