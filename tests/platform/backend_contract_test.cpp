// The answers every backend gives alike, run against each: the recording
// backend that the scene tests and the replay tool use, and the SDL kit the
// game runs on (offscreen video, dummy audio). The calls go through the free
// functions, as the scenes make them, so a scene test on the recording
// backend meets the same failures the game would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend.h"
#include "platform/recording/recording_backend.h"
#include "platform/sdl/pixel_probe.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/platform/fixture_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The text SetUp writes to good.pso: it copies tex0 at uv unchanged. The shader tests expect it to
// load on both backends, so it has to stay a complete fragment shader.
constexpr const char* kShader =
    "#version 330 core\n"
    "in vec2 uv;\nout vec4 fragColor;\nuniform sampler2D tex0;\n"
    "void main() { fragColor = texture(tex0, uv); }\n";

// Each test runs once per backend, with the backend's name as its parameter. SetUp writes the
// files and installs the backend but does not start it, so a test can also ask what the calls
// answer before PlatformInit. Tests that need a running platform call Start themselves.
class BackendContract : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // SDL reads these names when its video and audio start, so they are set before the kit is
    // made. The 1 replaces a value already in the environment; the tests then need neither a
    // display nor a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's name holds a slash, as in "AFreedPictureDrawsNothing/sdl", which
    // would make a folder within a folder. With the slash turned into a dash and the process id in
    // front, runs side by side do not share files.
    std::string test = info->name();
    std::replace(test.begin(), test.end(), '/', '-');
    dir_ =
        fs::temp_directory_path() / ("shionagi-contract-" + std::to_string(getpid()) + "-" + test);
    // A folder with a picture's name: the path exists, but there is no file to read. The call
    // makes dir_ on the way, so it has to come before the files are written.
    fs::create_directories(dir_ / "folder.png");
    // 6 x 4 is 24 opaque red pixels. The size is what the load test expects back, and the red is
    // what DrewPictureAt looks for, so a change here has to be carried to both.
    const auto png = fixture::EncodePng(6, 4, std::vector<fixture::Rgba>(24, {255, 0, 0, 255}));
    fixture::WriteBytes(dir_ / "good.png", png);
    // The first half of a good PNG: it begins as a picture should, so looking at the opening bytes
    // alone would not turn it down.
    fixture::WriteBytes(dir_ / "cut.png", {png.begin(), png.begin() + png.size() / 2});
    std::ofstream(dir_ / "text.png") << "not a picture";
    fixture::WriteBytes(dir_ / "good.wav", fixture::EncodeWav(4410));
    // It starts with RIFF like a real sound, so a check of the first four bytes alone would let it
    // through.
    std::ofstream(dir_ / "text.wav") << "RIFF nonsense";
    std::ofstream(dir_ / "good.pso") << kShader;
    // Opened and closed with nothing written, which leaves a file of zero bytes.
    std::ofstream(dir_ / "empty.pso");

    if (GetParam() == "recording")
      InstallBackend(std::make_unique<RecordingBackend>());
    else
      InstallBackend(CreateSdlBackend({.paceFrames = false}));
  }
  // The platform is ended while its backend is still installed, and the files go last. The answer
  // of PlatformEnd is ignored because some tests have ended the platform already, and it then
  // answers -1.
  void TearDown() override {
    PlatformEnd();
    InstallBackend(nullptr);
    fs::remove_all(dir_);
  }

  // Leaves every test with the back buffer as target and freshly cleared, so that a red pixel
  // found later comes from the test's own drawing. It returns void because the ASSERT macros need
  // that.
  void Start() {
    ASSERT_EQ(PlatformInit(), 0) << "the backend did not start";
    SetDrawTarget(kBackBuffer);
    ClearScreen();
  }
  // The string is a temporary at most call sites, so its c_str() holds only until the end of that
  // statement. Tests that need the path for longer keep the string in a local.
  std::string Path(const char* name) const { return (dir_ / name).string(); }

  // Whether the last picture drawn at (x, y) showed: the recording names the
  // picture it was given, the SDL kit has its pixels in the back buffer.
  bool DrewPictureAt(int x, int y) {
    Backend& backend = *CurrentBackend();
    if (auto* recording = dynamic_cast<RecordingBackend*>(&backend)) {
      // The last matching record wins, so an earlier draw at the same place does not count. No
      // match at all, or a match with an empty picture name, both mean that nothing showed.
      std::optional<Record> last;
      for (const Record& r : recording->TakeRecords())
        if (r.op == "DrawImage" && r.Int("x") == x && r.Int("y") == y) last = r;
      return last && !last->Str("image").empty();
    }
    // Reads the one pixel a step in from the corner, (11, 11) for a picture at (10, 10), which
    // lies inside the 6 x 4 picture. Its first channel is 255 for the red picture and must be
    // above 128; a failed read counts as not drawn.
    const auto pixel = sdl::ReadPixels(backend, kBackBuffer, x + 1, y + 1, 1, 1);
    return pixel && (*pixel)[0][0] > 128;
  }

  fs::path dir_;
};

TEST_P(BackendContract, PicturesLoadMeasureAndCutOnlyFromSoundFiles) {
  Start();
  struct Case {
    const char* file;
    bool loads;
  };
  for (const Case& c : {Case{"good.png", true}, Case{"missing.png", false}, Case{"text.png", false},
                        Case{"cut.png", false}, Case{"folder.png", false}}) {
    SCOPED_TRACE(c.file);
    const std::string path = Path(c.file);
    const ImageHandle image = LoadImage(path.c_str());
    // -7 is no size a backend would answer, so finding it again shows that a failed GetImageSize
    // left both numbers alone.
    int w = -7, h = -7;
    EXPECT_EQ(image.valid(), c.loads);
    EXPECT_EQ(GetImageSize(image, &w, &h), c.loads ? 0 : -1);
    EXPECT_EQ(w, c.loads ? 6 : -7);
    EXPECT_EQ(h, c.loads ? 4 : -7);

    std::array<ImageHandle, 3> cells{};
    // Three cells in one row, each 2 x 4, use up the 6 x 4 picture exactly.
    EXPECT_EQ(LoadImageStrip(path.c_str(), 3, 3, 1, 2, 4, cells.data()), c.loads ? 0 : -1);
    // On success the three handles must differ. On failure all of them must still be the same
    // invalid handle, which leaves one entry in the set.
    std::set<ImageHandle> distinct{cells.begin(), cells.end()};
    EXPECT_EQ(distinct.size(), c.loads ? 3u : 1u);
    for (ImageHandle cell : cells) {
      EXPECT_EQ(cell.valid(), c.loads);
      // Reset for each cell; otherwise the size of the cell before could pass for this one's.
      w = h = -7;
      GetImageSize(cell, &w, &h);
      EXPECT_EQ(w, c.loads ? 2 : -7);
      EXPECT_EQ(h, c.loads ? 4 : -7);
    }
  }
  // Cells that reach past the picture are not cut at all.
  std::array<ImageHandle, 4> wide{};
  // Four cells of 2 need 8 pixels and the picture has 6. The three cells that would fit are not
  // handed out either: all four handles stay invalid.
  EXPECT_EQ(LoadImageStrip(Path("good.png").c_str(), 4, 4, 1, 2, 4, wide.data()), -1);
  EXPECT_EQ(wide, (std::array<ImageHandle, 4>{kInvalidHandle, kInvalidHandle, kInvalidHandle,
                                              kInvalidHandle}));
  // One picture from LoadImage and three cells from the strip, all from good.png. The refused
  // files and the refused wide strip must have left nothing behind.
  EXPECT_EQ(GetLiveCounts().images, 4);
}

TEST_P(BackendContract, SoundsAndShadersLoadOnlyFromSoundFiles) {
  Start();
  struct Case {
    const char* file;
    bool loads;
  };
  for (const Case& c : {Case{"good.wav", true}, Case{"missing.wav", false}, Case{"text.wav", false},
                        Case{"folder.png", false}}) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(LoadSound(Path(c.file).c_str(), 1).valid(), c.loads);
    // PlaySoundFile takes a path and gives back no handle, so it has to turn down bad files by
    // itself, with the same verdict as LoadSound.
    EXPECT_EQ(PlaySoundFile(Path(c.file).c_str(), kPlayBackground), c.loads ? 0 : -1);
  }
  for (const Case& c : {Case{"good.pso", true}, Case{"missing.pso", false},
                        Case{"empty.pso", false}, Case{"folder.png", false}}) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(LoadPixelShader(Path(c.file).c_str()).valid(), c.loads);
  }
  const LiveCounts live = GetLiveCounts();
  // The one sound is the handle LoadSound gave for good.wav; playing the same file by its path
  // must not add to the count.
  EXPECT_EQ(live.sounds, 1);
  EXPECT_EQ(live.shaders, 1);
}

// Each kind: freed once it answers 0, freed again -1; a freed handle then
// fails every call quietly, and the next load gets a number never seen.
TEST_P(BackendContract, AFreedHandleFailsEveryCallAndIsNeverIssuedAgain) {
  Start();
  // The handle types differ, so each kind passes its handle around as a plain number and one loop
  // can test them all. `use` has to be a call that answers 0 for a live handle and -1 for a freed
  // one.
  struct Kind {
    const char* name;
    std::function<std::int32_t()> load;
    std::function<int(std::int32_t)> free;
    std::function<int(std::int32_t)> use;
  };
  // These stay in locals because the lambdas below capture them by reference and ask for c_str()
  // at each load.
  const std::string png = Path("good.png"), wav = Path("good.wav"), pso = Path("good.pso");
  const Kind kinds[] = {
      {"picture", [&] { return LoadImage(png.c_str()).value(); },
       [](std::int32_t h) { return DeleteImage(ImageHandle(h)); },
       [](std::int32_t h) { return DrawImage(0, 0, ImageHandle(h), false); }},
      {"picture size", [&] { return LoadImage(png.c_str()).value(); },
       [](std::int32_t h) { return DeleteImage(ImageHandle(h)); },
       [](std::int32_t h) {
         int w = 0, ht = 0;
         return GetImageSize(ImageHandle(h), &w, &ht);
       }},
      {"screen", [] { return MakeScreen(16, 16, false).value(); },
       [](std::int32_t h) { return DeleteImage(ImageHandle(h)); },
       [](std::int32_t h) { return SetDrawTarget(ScreenHandle(h)); }},
      {"font", [] { return CreateFont("メイリオ", 16, 1, kFontTypeDefault).value(); },
       [](std::int32_t h) { return DeleteFont(FontHandle(h)); },
       [](std::int32_t h) { return DrawText(0, 0, "あ", 0xffffff, FontHandle(h)); }},
      {"sound", [&] { return LoadSound(wav.c_str(), 1).value(); },
       [](std::int32_t h) { return DeleteSound(SoundHandle(h)); },
       [](std::int32_t h) { return PlaySound(SoundHandle(h), kPlayBackground); }},
      {"sound played out", [&] { return LoadSound(wav.c_str(), 1).value(); },
       [](std::int32_t h) { return DeleteSoundWhenDone(SoundHandle(h)); },
       [](std::int32_t h) { return SetSoundLoopPoint(SoundHandle(h), 10); }},
      {"shader", [&] { return LoadPixelShader(pso.c_str()).value(); },
       [](std::int32_t h) { return DeleteShader(ShaderHandle(h)); },
       [](std::int32_t h) { return SetPixelShader(ShaderHandle(h)); }},
  };
  // The kinds share one running platform, so what one leaves behind reaches the next. The screen,
  // for example, is freed while it is the draw target, and the font's DrawText after it must still
  // answer 0.
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const std::int32_t h = k.load();
    // Stops the test here, since the checks below mean nothing for a load that failed.
    ASSERT_GT(h, 0);
    EXPECT_EQ(k.use(h), 0);
    EXPECT_EQ(k.free(h), 0);
    EXPECT_EQ(k.free(h), -1);
    EXPECT_EQ(k.use(h), -1);
    // Loaded after the free on purpose: a backend that filled the freed place again would hand out
    // h a second time. The number must be greater, not just different, so it cannot match an older
    // handle either.
    const std::int32_t next = k.load();
    EXPECT_GT(next, h);
    EXPECT_EQ(k.free(next), 0);
  }
  FlipScreen();  // a sound given up while silent is gone by now
  const LiveCounts live = GetLiveCounts();
  EXPECT_EQ(live.images + live.fonts + live.sounds + live.shaders, 0);
}

TEST_P(BackendContract, AFreedPictureDrawsNothing) {
  Start();
  const ImageHandle red = LoadImage(Path("good.png").c_str());
  ASSERT_TRUE(red.valid());
  EXPECT_EQ(DrawImage(10, 10, red, false), 0);
  EXPECT_TRUE(DrewPictureAt(10, 10));
  ASSERT_EQ(DeleteImage(red), 0);
  // Wipes the red left by the first draw; without it the SDL kit's pixel would still be red and
  // the last check would fail.
  ClearScreen();
  EXPECT_EQ(DrawImage(10, 10, red, false), -1);
  EXPECT_FALSE(DrewPictureAt(10, 10));
}

// A shader's constants and row values fit what the shader has room for.
TEST_P(BackendContract, ShaderConstantsAndRowsStayWithinTheirRegisters) {
  Start();
  // One value more than there are rows, so the case that asks for a row too many still points at
  // real memory and is refused for its count alone.
  const std::array<float, kShaderRowCount + 1> values{};
  struct Case {
    const char* what;
    int result, expected;
  };
  // The calls run in order while this table is built; the loop after it just compares the answers.
  // A null pointer is fine with a count of 0 and refused with a count of 2.
  const Case cases[] = {
      {"first register", SetShaderConstant(0, {1, 2, 3, 4}), 0},
      {"last register", SetShaderConstant(kShaderConstantCount - 1, {}), 0},
      {"register past the last", SetShaderConstant(kShaderConstantCount, {}), -1},
      {"negative register", SetShaderConstant(-1, {}), -1},
      {"a row per screen row", SetShaderRows(values.data(), kShaderRowCount), 0},
      {"fewer rows", SetShaderRows(values.data(), 3), 0},
      {"no rows", SetShaderRows(nullptr, 0), 0},
      {"a row past the screen", SetShaderRows(values.data(), kShaderRowCount + 1), -1},
      {"negative count", SetShaderRows(values.data(), -1), -1},
      {"rows from nowhere", SetShaderRows(nullptr, 2), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
}

TEST_P(BackendContract, DeleteAllSoundsEndsEverySoundHandle) {
  Start();
  const std::string wav = Path("good.wav");
  const SoundHandle a = LoadSound(wav.c_str(), 1), b = LoadSound(wav.c_str(), 2);
  ASSERT_TRUE(a.valid() && b.valid());
  // One sound is looping and the other was never started when all are deleted, so both states are
  // covered. A loop would not have ended by itself.
  EXPECT_EQ(PlaySound(a, kPlayLoop), 0);
  EXPECT_EQ(DeleteAllSounds(), 0);
  EXPECT_EQ(GetLiveCounts().sounds, 0);
  EXPECT_EQ(PlaySound(a, kPlayBackground), -1);
  EXPECT_EQ(StopSound(b), -1);
  EXPECT_EQ(SetSoundLoopPoint(a, 10), -1);
  EXPECT_EQ(DeleteSound(b), -1);
  EXPECT_EQ(DeleteSoundWhenDone(a), -1);
  const SoundHandle again = LoadSound(wav.c_str(), 1);
  // b was loaded last and so has the highest number yet; deleting every sound must not start the
  // numbering over.
  EXPECT_GT(again, b);
  EXPECT_EQ(PlaySound(again, kPlayBackground), 0);
}

// A stopped platform, before the start and after the end: nothing loads,
// nothing draws, and what was loaded before the end is gone.
TEST_P(BackendContract, AStoppedPlatformLoadsAndDrawsNothing) {
  // In the first round these stay as default handles; in the second they hold handles that were
  // valid until the end. The same calls must fail for both.
  struct Held {
    ImageHandle image;
    FontHandle font;
    SoundHandle sound;
    ShaderHandle shader;
  };
  const std::string png = Path("good.png"), wav = Path("good.wav"), pso = Path("good.pso");
  // The order matters: "before the start" can be tested only while the backend has not been
  // started in this test.
  for (const bool ended : {false, true}) {
    SCOPED_TRACE(ended ? "after the end" : "before the start");
    Held held;
    if (ended) {
      Start();
      held = {LoadImage(png.c_str()), CreateFont("メイリオ", 16, 1, kFontTypeDefault),
              LoadSound(wav.c_str(), 1), LoadPixelShader(pso.c_str())};
      ASSERT_TRUE(held.image.valid() && held.font.valid() && held.sound.valid() &&
                  held.shader.valid());
      EXPECT_EQ(PlatformEnd(), 0);
    }
    // Ending a platform that is not running answers -1. In the second round this is the second end
    // in a row.
    EXPECT_EQ(PlatformEnd(), -1);
    EXPECT_EQ(LoadImage(png.c_str()), kInvalidHandle);
    std::array<ImageHandle, 2> cells{};
    EXPECT_EQ(LoadImageStrip(png.c_str(), 2, 2, 1, 2, 4, cells.data()), -1);
    EXPECT_EQ(cells, (std::array<ImageHandle, 2>{kInvalidHandle, kInvalidHandle}));
    EXPECT_EQ(MakeScreen(16, 16, false), kInvalidHandle);
    EXPECT_EQ(CreateFont("メイリオ", 16, 1, kFontTypeDefault), kInvalidHandle);
    EXPECT_EQ(LoadSound(wav.c_str(), 1), kInvalidHandle);
    EXPECT_EQ(LoadPixelShader(pso.c_str()), kInvalidHandle);
    EXPECT_EQ(PlaySoundFile(wav.c_str(), kPlayBackground), -1);
    EXPECT_EQ(ClearScreen(), -1);
    EXPECT_EQ(DrawBox(0, 0, 8, 8, 0xffffff, true), -1);
    EXPECT_EQ(DrawText(0, 0, "あ", 0xffffff, kNoHandle), -1);
    EXPECT_EQ(FlipScreen(), -1);
    EXPECT_EQ(DrawImage(0, 0, held.image, false), -1);
    EXPECT_EQ(DeleteImage(held.image), -1);
    EXPECT_EQ(DeleteFont(held.font), -1);
    EXPECT_EQ(PlaySound(held.sound, kPlayBackground), -1);
    EXPECT_EQ(DeleteShader(held.shader), -1);
    // In the second round nothing was freed by hand before the end, so a total of 0 shows that
    // PlatformEnd released the picture, font, sound and shader itself.
    const LiveCounts live = GetLiveCounts();
    EXPECT_EQ(live.images + live.fonts + live.sounds + live.shaders, 0);
  }
  // And it starts again.
  Start();
  EXPECT_TRUE(LoadImage(png.c_str()).valid());
}

TEST_P(BackendContract, TheFrameLoopRunsFramesUntilOneSaysStop) {
  Start();
  int frames = 0;
  // The function's answer says whether to go on: frames 1 and 2 answer true, and frame 3 answers
  // false because 3 < 3 fails. A failed flip would stop the loop early and show in the count.
  RunFrames([&] {
    ++frames;
    return FlipScreen() == 0 && frames < 3;
  });
  EXPECT_EQ(frames, 3);
  RunFrames({});  // nothing to run: returns at once
}

// The window's full screen switches only while it is open; the sound levels
// are percentages, refused outside 0 to 100, and kept across a restart.
TEST_P(BackendContract, FullScreenSwitchesWhileRunningAndLevelsArePercentages) {
  // While stopped, IsFullScreen answers -1, which keeps "no window" apart from 0 for windowed and
  // 1 for full screen.
  EXPECT_EQ(SetFullScreen(1), -1);
  EXPECT_EQ(IsFullScreen(), -1);
  EXPECT_EQ(SetSoundVolume(50, 100), 0) << "levels may be set before the start";
  Start();
  EXPECT_EQ(IsFullScreen(), 0);
  EXPECT_EQ(SetFullScreen(1), 0);
  EXPECT_EQ(IsFullScreen(), 1);
  // Asking for the state it is already in is no error and must not switch it back.
  EXPECT_EQ(SetFullScreen(1), 0);
  EXPECT_EQ(IsFullScreen(), 1);
  EXPECT_EQ(SetFullScreen(0), 0);
  EXPECT_EQ(IsFullScreen(), 0);
  // Both ends of the range, 0 and 100, are accepted. One level out of range, -1 or 101, refuses
  // the call even though the other level is fine.
  for (const auto& [music, effects, answer] :
       {std::tuple{0, 0, 0}, {100, 100, 0}, {30, 70, 0}, {-1, 50, -1}, {50, 101, -1}})
    EXPECT_EQ(SetSoundVolume(music, effects), answer) << music << " " << effects;
  PlatformEnd();
  EXPECT_EQ(SetFullScreen(0), -1);
}

// SetUp compares these names: "recording" gets the recording backend and any other name gets the
// SDL kit. The lambda puts the name at the end of each test's name, so it must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Backends, BackendContract, ::testing::Values("recording", "sdl"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace platform
