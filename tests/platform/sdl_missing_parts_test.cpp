// Parts the game may have to do without: files that are missing or broken,
// a shader the driver rejects, no Japanese font, no audio device. Each gives
// -1 or does nothing, and everything else goes on drawing and playing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/kit_files.h"
#include "platform/sdl/text_measure.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

namespace fs = std::filesystem;
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr fixture::Rgba kRed{255, 0, 0, 255};

class SdlMissingPartsTest : public SdlFixture {};

// The driver's own words say what is wrong with a shader, once per file.
TEST_F(SdlMissingPartsTest, AShaderThatDoesNotCompileIsNamedWithTheDriversLogOnce) {
  const std::string path =
      Text("typo.pso", "#version 330 core\nout vec4 o;\nvoid main() { o = notDeclared; }\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(kit_->LoadPixelShader(path.c_str()), kInvalidHandle);
  EXPECT_EQ(kit_->LoadPixelShader(path.c_str()), kInvalidHandle);
  const std::string said = ::testing::internal::GetCapturedStderr();
  const std::string line = "shionagi: " + path + ": skipped, does not compile: ";
  const auto at = said.find(line);
  ASSERT_NE(at, std::string::npos) << said;
  EXPECT_EQ(said.find(line, at + 1), std::string::npos) << "named twice:\n" << said;
  EXPECT_NE(said.find("notDeclared"), std::string::npos) << "no driver log:\n" << said;
}

// A picture whose structure is sound but whose image data is not, and one
// whose header claims 8192 x 8192 (256 MB decoded from a few bytes): each is
// named in one line, the decoder's own complaints included, and the second
// before any memory is taken for it.
TEST_F(SdlMissingPartsTest, UndecodableAndOversizedPicturesAreNamedInOneLineEach) {
  auto be32 = [](const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | b[at + 3];
  };
  auto reseal = [&](std::vector<std::uint8_t>& b, std::size_t chunk) {
    const std::size_t length = be32(b, chunk);
    const std::uint32_t crc = fixture::Crc32(b.data() + chunk + 4, 4 + length);
    for (int i = 0; i < 4; ++i)
      b[chunk + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
  };
  std::vector<std::uint8_t> broken = fixture::EncodePng(4, 4, std::vector<fixture::Rgba>(16, kRed));
  broken[42] = 0x00;  // the deflate header's check bits no longer add up
  reseal(broken, 33);
  std::vector<std::uint8_t> huge = fixture::EncodePng(1, 1, {kRed});
  for (std::size_t at : {16u, 20u}) huge[at + 2] = 0x20, huge[at + 3] = 0;  // 8192
  reseal(huge, 8);
  fixture::WriteBytes(dir_ / "broken.png", broken);
  fixture::WriteBytes(dir_ / "huge.png", huge);

  ::testing::internal::CaptureStderr();
  for (const char* name : {"broken.png", "huge.png", "broken.png"})
    EXPECT_EQ(kit_->LoadImage((dir_ / name).c_str()), kInvalidHandle) << name;
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
  EXPECT_NE(said.find("shionagi: " + (dir_ / "broken.png").string() + ": skipped, "),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("shionagi: " + (dir_ / "huge.png").string() +
                      ": skipped, its size (8192 x 8192) is out of range\n"),
            std::string::npos)
      << said;
}

TEST_F(SdlMissingPartsTest, AFrameWithBrokenPartsStillDrawsAndPlaysTheRest) {
  const auto noPicture = kit_->LoadImage((dir_ / "missing.png").c_str());
  const auto noShader = kit_->LoadPixelShader(
      Text("broken.pso", "#version 330 core\nout vec4 o;\nvoid main() { o = undefined; }\n")
          .c_str());
  const auto noSound = kit_->LoadSound(Text("text.wav", "just some words").c_str(), 1);
  EXPECT_EQ(noPicture, kInvalidHandle);
  EXPECT_EQ(noShader, kInvalidHandle);
  EXPECT_EQ(noSound, kInvalidHandle);
  const auto picture =
      kit_->LoadImage(Png("red.png", 2, 2, std::vector<fixture::Rgba>(4, kRed)).c_str());
  const auto sound = kit_->LoadSound(Wav("beep.wav", 44100).c_str(), 1);
  ASSERT_TRUE(picture.valid());
  ASSERT_TRUE(sound.valid());

  // The frame as a scene draws it, broken parts and all.
  const auto screen = kit_->MakeScreen(640, 480, false);
  EXPECT_EQ(kit_->CaptureScreen(0, 0, 640, 480, screen), 0);
  EXPECT_EQ(kit_->SetPixelShader(noShader), -1);
  kit_->SetShaderTexture(0, screen);
  std::array<ShaderVertex, 3> triangle{};
  triangle[1].x = 640;
  triangle[2].y = 480;
  EXPECT_EQ(kit_->DrawPolygonsWithShader(triangle.data(), 1), -1);
  EXPECT_EQ(kit_->DrawImage(0, 0, noPicture, true), -1);
  EXPECT_EQ(kit_->PlaySound(noSound, kPlayBackground, true), -1);
  EXPECT_EQ(kit_->PlaySoundFile((dir_ / "missing.wav").c_str(), kPlayLoop), -1);
  EXPECT_EQ(Pixel(5, 5), kBlack) << "the rejected shader drew";

  EXPECT_EQ(kit_->DrawImage(100, 100, picture, false), 0);
  kit_->DrawBox(200, 200, 210, 210, MakeColor(0, 0, 255), true);
  EXPECT_EQ(kit_->PlaySound(sound, kPlayBackground, true), 0);
  EXPECT_EQ(Pixel(101, 101), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Pixel(205, 205), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(IsSoundPlaying(*kit_, sound), true);
  EXPECT_EQ(kit_->FlipScreen(), 0);
}

// No audio device at all: the video still starts, every sound call quietly
// does nothing, and drawing goes on.
TEST(SdlWithoutAudio, SoundCallsDoNothingAndDrawingGoesOn) {
  const fs::path dir = fs::temp_directory_path() / ("shionagi-noaudio-" + std::to_string(getpid()));
  fs::create_directories(dir);
  fixture::WriteBytes(dir / "beep.wav", fixture::EncodeWav(4410));
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "nonexistent", 1);
  {
    auto kit = CreateSdlBackend({.paceFrames = false});
    ASSERT_EQ(kit->PlatformInit(), 0) << "a missing audio device must not stop the game";
    const std::string wav = (dir / "beep.wav").string();
    const auto h = kit->LoadSound(wav.c_str(), 2);
    EXPECT_EQ(h, kInvalidHandle);
    EXPECT_EQ(kit->PlaySound(h, kPlayLoop, true), -1);
    EXPECT_EQ(kit->SetSoundLoopPoint(h, 10), -1);
    EXPECT_EQ(kit->PlaySoundFile(wav.c_str(), kPlayLoop), -1);
    EXPECT_EQ(kit->StopSoundFile(), 0);
    EXPECT_EQ(kit->DeleteAllSounds(), 0);
    EXPECT_EQ(kit->GetLiveCounts().sounds, 0);

    kit->ClearScreen();
    kit->DrawBox(0, 0, 8, 8, MakeColor(0, 255, 0), true);
    const auto drawn = ReadPixels(*kit, kBackBuffer, 4, 4, 1, 1);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->front(), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(kit->FlipScreen(), 0);
    EXPECT_EQ(kit->PlatformEnd(), 0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  fs::remove_all(dir);
}

// Without a Japanese font. Fontconfig reads its configuration once per
// process, so each case runs in a fresh copy of this test program whose
// FONTCONFIG_FILE names a font folder that is empty or holds a Latin font.
enum class Fonts { kNone, kLatinOnly };

struct FontlessResult {
  std::string failures;
  void Check(bool ok, const char* what) {
    if (!ok) failures += std::string(what) + "; ";
  }
};

int LitPixels(Backend& kit, int x, int y, int w, int h) {
  const auto area = ReadPixels(kit, kBackBuffer, x, y, w, h);
  int lit = 0;
  if (area)
    for (const Rgba& p : *area) lit += p[0] > 128 ? 1 : 0;
  return lit;
}

// Runs in the child: text calls must return, never crash, and draw nothing
// or what the Latin font can; the rest of the frame draws.
int TextWithout(Fonts fonts) {
  FontlessResult r;
  auto kit = CreateSdlBackend({.paceFrames = false});
  if (kit->PlatformInit() != 0) {
    std::fprintf(stderr, "the offscreen video driver did not start\n");
    return 2;
  }
  kit->SetDefaultFontType(kFontTypeAntialiased);
  kit->SetDefaultFont("メイリオ", -1);
  kit->SetFontSize(20);
  const int row = kit->DrawFormattedText(10, 10, MakeColor(255, 255, 255), "しょうり！ 123");
  const auto font = kit->CreateFont("メイリオ", 15, 3, kFontTypeDefault);
  const int fontRow = kit->DrawText(10, 60, "Score 123", MakeColor(255, 255, 255), font);
  const auto width = MeasureTextWidth("メイリオ", 20, 0, "こんにちは");
  const auto latinWidth = MeasureTextWidth("メイリオ", 20, 0, "Hello");
  kit->DrawBox(300, 300, 310, 310, MakeColor(255, 255, 255), true);
  r.Check(LitPixels(*kit, 300, 300, 10, 10) == 100, "a box after the text did not draw");
  if (fonts == Fonts::kNone) {
    r.Check(row == -1, "DrawFormattedText without any font should give -1");
    r.Check(font == kInvalidHandle, "CreateFont without any font should give -1");
    r.Check(fontRow == -1, "DrawText with a failed font should give -1");
    r.Check(!width && !latinWidth, "MeasureTextWidth without any font should give nothing");
    r.Check(LitPixels(*kit, 0, 0, 300, 100) == 0, "text drew without a font");
  } else {
    // The Latin face stands in: Latin text draws and measures.
    r.Check(row == 0 && font.valid() && fontRow == 0, "the Latin face was not used");
    r.Check(latinWidth && *latinWidth > 20, "Latin text did not measure");
    r.Check(LitPixels(*kit, 0, 50, 300, 40) > 20, "Latin text did not draw");
  }
  r.Check(kit->DeleteFont(font) == (font.valid() ? 0 : -1), "DeleteFont");
  r.Check(kit->FlipScreen() == 0, "FlipScreen");
  kit->PlatformEnd();
  if (!r.failures.empty()) std::fprintf(stderr, "%s\n", r.failures.c_str());
  return r.failures.empty() ? 0 : 1;
}

// The parent writes the font configuration; the child, a fresh run of this
// test alone, checks the text calls against it.
void ExpectTextWithout(Fonts fonts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child runs this again: it takes over the parent's folder, which the
  // parent removes.
  const char* parentDir = std::getenv("SHIONAGI_FONTLESS_DIR");
  const fs::path dir = parentDir != nullptr ? fs::path(parentDir)
                                            : fs::temp_directory_path() /
                                                  ("shionagi-fontless-" + std::to_string(getpid()) +
                                                   "-" + std::to_string(static_cast<int>(fonts)));
  setenv("SHIONAGI_FONTLESS_DIR", dir.c_str(), 1);
  fs::create_directories(dir / "fonts");
  fs::create_directories(dir / "cache");
  if (fonts == Fonts::kLatinOnly) {
    const fs::path latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(fs::exists(latin)) << "no DejaVu Sans to stand in as the Latin font";
    fs::copy_file(latin, dir / "fonts" / "DejaVuSans.ttf", fs::copy_options::overwrite_existing);
  }
  std::ofstream(dir / "fonts.conf")
      << "<?xml version=\"1.0\"?>\n"
      << "<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
      << "<fontconfig><dir>" << (dir / "fonts").string() << "</dir><cachedir>"
      << (dir / "cache").string() << "</cachedir></fontconfig>\n";
  setenv("FONTCONFIG_FILE", (dir / "fonts.conf").c_str(), 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // _Exit: the verdict is the exit code; the child's library teardown is not
  // what this test is about.
  EXPECT_EXIT(std::_Exit(TextWithout(fonts)), ::testing::ExitedWithCode(0), "");
  unsetenv("FONTCONFIG_FILE");
  unsetenv("SHIONAGI_FONTLESS_DIR");
  fs::remove_all(dir);
}

TEST(SdlWithoutJapaneseFont, NoFontAtAllDrawsNoTextAndTheFrameGoesOn) {
  ExpectTextWithout(Fonts::kNone);
}

TEST(SdlWithoutJapaneseFont, OnlyALatinFontStandsInForTheText) {
  ExpectTextWithout(Fonts::kLatinOnly);
}

}  // namespace
}  // namespace platform::sdl
