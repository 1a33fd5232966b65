// The real renderer in windows larger than 640 x 480: the game keeps its
// logical positions and the picture is drawn at the window's own pixels.
// Each case runs at the scales of a 640 x 480 window, 960 x 720, full screen
// on 1080p (1440 x 1080) and 1920 x 1440.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/kit_files.h"
#include "platform/sdl/letterbox.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

constexpr fixture::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

struct Scale {
  double s;
  int windowW, windowH;
};
constexpr Scale kScales[] = {
    {1.0, 640, 480}, {1.5, 960, 720}, {2.25, 1440, 1080}, {3.0, 1920, 1440}};

Rgba AsRgba(const fixture::Rgba& c) { return {c[0], c[1], c[2], c[3]}; }

class SdlWindowScaleTest : public SdlFixture {
 protected:
  // The window takes the size and the next frame follows it.
  void UseScale(const Scale& scale) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), scale.windowW, scale.windowH);
    ASSERT_EQ(kit_->ProcessMessages(), 0);
    const auto size = DevicePixelSize(*kit_, kBackBuffer);
    ASSERT_TRUE(size.has_value());
    ASSERT_EQ(size->width, scale.windowW);
    ASSERT_EQ(size->height, scale.windowH);
    kit_->ClearScreen();
  }
  std::vector<Rgba> Device(int x, int y, int w, int h) {
    auto p = ReadPixels(*kit_, kBackBuffer, x, y, w, h);
    return p ? *p : std::vector<Rgba>{};
  }
  Rgba DevicePixel(int x, int y) {
    const auto p = Device(x, y, 1, 1);
    return p.empty() ? Rgba{1, 2, 3, 4} : p.front();
  }
  // Device pixels strictly inside the logical rectangle [x0, x1) x [y0, y1)
  // that are not `colour`.
  int OffColour(double s, int x0, int y0, int x1, int y1, Rgba colour) {
    const int left = static_cast<int>(std::ceil(x0 * s)), top = static_cast<int>(std::ceil(y0 * s));
    const int right = static_cast<int>(std::floor(x1 * s)),
              bottom = static_cast<int>(std::floor(y1 * s));
    const auto pixels = Device(left, top, right - left, bottom - top);
    EXPECT_FALSE(pixels.empty());
    int off = 0;
    for (const Rgba& p : pixels) off += p == colour ? 0 : 1;
    return off;
  }
  // Shader vertices at these screen points, each reading the texture at the
  // same place of the screen.
  static std::vector<ShaderVertex> ScreenVertices(
      std::initializer_list<std::array<float, 2>> corners) {
    std::vector<ShaderVertex> v;
    for (const auto& [x, y] : corners) {
      ShaderVertex one;
      one.x = x, one.y = y, one.u = x / 640.0f, one.v = y / 480.0f, one.rhw = 1;
      v.push_back(one);
    }
    return v;
  }
  // An 8 x 6 picture whose 1x file is red, @2x green and @3x blue: the
  // colour drawn tells the file read.
  ImageHandle ThreeDensities(const std::string& stem) {
    const std::string path =
        Png((stem + ".png").c_str(), 8, 6, std::vector<fixture::Rgba>(48, kRed));
    Png((stem + "@2x.png").c_str(), 16, 12, std::vector<fixture::Rgba>(192, kGreen));
    Png((stem + "@3x.png").c_str(), 24, 18, std::vector<fixture::Rgba>(432, kBlue));
    return kit_->LoadImage(path.c_str());
  }
  // The whole screen as two triangles.
  static std::vector<ShaderVertex> WholeScreen() {
    return ScreenVertices({{0, 0}, {640, 0}, {640, 480}, {0, 0}, {640, 480}, {0, 480}});
  }
  // A shader that adds register 23 to its stage 0 and gives alpha 0, which
  // the kit's opacity must override.
  ShaderHandle AddingShader() {
    const std::string source =
        "#version 330 core\n"
        "in vec2 uv;\nout vec4 fragColor;\nuniform sampler2D tex0;\nuniform vec4 c[32];\n"
        "void main() { fragColor = vec4(texture(tex0, uv).rgb + c[23].rgb, 0.0); }\n";
    return kit_->LoadPixelShader(Text("add.pso", source).c_str());
  }
  // AddingShader's pass over `vertices`, adding blue to `stage`, drawn
  // at `strength` of 255.
  void AddBlue(ShaderHandle shader, ImageHandle stage, const std::vector<ShaderVertex>& vertices,
               int strength) {
    kit_->SetBlendMode(kBlendAlpha, strength);
    ASSERT_EQ(kit_->SetPixelShader(shader), 0);
    kit_->SetShaderTexture(0, stage);
    kit_->SetShaderConstant(23, {0.0f, 0.0f, 1.0f, 0.0f});
    ASSERT_EQ(kit_->DrawPolygonsWithShader(vertices.data(), 2), 0);
    kit_->SetShaderTexture(0, kInvalidHandle);
    kit_->SetBlendMode(kBlendNone, 255);
  }
  // A black picture for a shader's stage 0, so that what it draws is its own.
  ImageHandle BlackPicture() {
    const std::vector<fixture::Rgba> blackPixels(64, fixture::Rgba{0, 0, 0, 255});
    return kit_->LoadImage(Png("black.png", 8, 8, blackPixels).c_str());
  }
  int Renders() {
    const auto counts = ReadFileCounts(*kit_);
    return counts ? counts->textRenders : -1;
  }
};

// A board of opaque tiles, a row of the middle cell of a three-colour strip
// and a box against a tile: at every scale they cover their area edge to
// edge, with no background showing through and no neighbouring cell's
// colour bleeding in.
TEST_F(SdlWindowScaleTest, TilesStripCellsAndOrbsMeetWithoutSeams) {
  const std::string tile = Png("tile.png", 50, 50, std::vector<fixture::Rgba>(2500, kBlue));
  std::vector<fixture::Rgba> strip(150 * 50);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 150; ++x)
      strip[static_cast<std::size_t>(y * 150 + x)] = x < 50 ? kRed : x < 100 ? kGreen : kBlue;
  const std::string stripPath = Png("strip.png", 150, 50, strip);
  const auto tileImage = kit_->LoadImage(tile.c_str());
  std::array<ImageHandle, 3> cells{};
  ASSERT_EQ(kit_->LoadImageStrip(stripPath.c_str(), 3, 3, 1, 50, 50, cells.data()), 0);
  for (const Scale& scale : kScales) {
    UseScale(scale);
    // The board: 6 x 6 orbs 50 apart from (55, 55), and one more falling
    // over them 10 pixels short of its place.
    for (int col = 0; col < 6; ++col)
      for (int row = 0; row < 6; ++row)
        kit_->DrawImage(55 + 50 * col, 55 + 50 * row, tileImage, true);
    kit_->DrawImage(205, 145, tileImage, true);
    for (int i = 0; i < 6; ++i) kit_->DrawImage(55 + 50 * i, 380, cells[1], true);
    kit_->DrawBox(355, 55, 400, 355, 0x0000ff, true);  // a box against the board's edge
    EXPECT_EQ(OffColour(scale.s, 55, 55, 400, 355, AsRgba(kBlue)), 0) << "scale " << scale.s;
    EXPECT_EQ(OffColour(scale.s, 55, 380, 355, 430, AsRgba(kGreen)), 0) << "scale " << scale.s;
  }
}

// A picture whose 1x file is red, @2x green and @3x blue shows which file a
// draw samples: the least dense that covers the pixels it spans.
TEST_F(SdlWindowScaleTest, DrawsSampleTheLeastDenseFileThatCoversThem) {
  const auto image = ThreeDensities("pic");
  ASSERT_TRUE(image.valid());
  // Drawn one to one in a 640 x 480 window, the denser files are never read.
  kit_->DrawImage(100, 100, image, true);
  kit_->DrawImageRotated(200, 200, 0.5, 0.0, image, true, false);
  EXPECT_EQ(Pixel(103, 103), AsRgba(kRed));
  EXPECT_EQ(ReadFileCounts(*kit_)->pictureDecodes, 1);

  struct Case {
    double s, drawScale;
    fixture::Rgba colour;
  };
  const Case cases[] = {
      {1.0, 1.0, kRed},  {1.0, 1.5, kGreen}, {1.0, 2.0, kGreen},  {1.5, 1.0, kGreen},
      {1.5, 0.5, kRed},  {2.25, 1.0, kBlue}, {2.25, 0.8, kGreen}, {2.25, 0.2, kRed},
      {3.0, 1.0, kBlue}, {3.0, 2.0, kBlue},
  };
  for (const Case& c : cases) {
    for (const Scale& scale : kScales)
      if (scale.s == c.s) UseScale(scale);
    kit_->DrawImageRotated(320, 240, c.drawScale, 0.0, image, true, false);
    const int at = static_cast<int>(240 * c.s);
    EXPECT_EQ(DevicePixel(static_cast<int>(320 * c.s), at), AsRgba(c.colour))
        << "scale " << c.s << ", drawn at " << c.drawScale;
    // Its size is the 1x picture's, whatever file it drew from.
    int w = 0, h = 0;
    kit_->GetImageSize(image, &w, &h);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 6);
  }
}

// A picture drawn shrunk has files at a half, a quarter and a sixth of its
// size in place of its denser ones (a 40 x 24 picture: @0.5x yellow, @0.25x
// cyan, @0.1666x magenta, its sides rounded up), and a draw reads the least
// dense of them that covers it, the 1x file when none does; one whose
// quarter is missing or of the wrong size reads its half, and says so once.
TEST_F(SdlWindowScaleTest, AShrunkDrawReadsTheFractionalFileThatCoversIt) {
  constexpr fixture::Rgba kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255},
      kMagenta{255, 0, 255, 255};
  const auto picture = [&](const std::string& stem, int quarterSide) {
    const std::string path =
        Png((stem + ".png").c_str(), 40, 24, std::vector<fixture::Rgba>(960, kRed));
    Png((stem + "@0.5x.png").c_str(), 20, 12, std::vector<fixture::Rgba>(240, kYellow));
    if (quarterSide > 0)
      Png((stem + "@0.25x.png").c_str(), quarterSide, 6,
          std::vector<fixture::Rgba>(static_cast<std::size_t>(quarterSide) * 6, kCyan));
    Png((stem + "@0.1666x.png").c_str(), 7, 4, std::vector<fixture::Rgba>(28, kMagenta));
    return kit_->LoadImage(path.c_str());
  };
  const auto shrunk = picture("button", 10);
  const auto noQuarter = picture("half", 0);
  const auto wrongQuarter = picture("wrong", 7);
  ASSERT_TRUE(shrunk.valid() && noQuarter.valid() && wrongQuarter.valid());
  struct Case {
    double s, drawScale;
    fixture::Rgba shrunk, noQuarter, wrongQuarter;
  };
  const Case cases[] = {
      {1.0, 0.2, kCyan, kYellow, kYellow},
      {1.0, 0.16, kMagenta, kMagenta, kMagenta},
      {1.0, 0.4, kYellow, kYellow, kYellow},
      {1.0, 0.6, kRed, kRed, kRed},
      {2.25, 0.2, kYellow, kYellow, kYellow},
      {2.25, 0.1, kCyan, kYellow, kYellow},
      {2.25, 0.07, kMagenta, kMagenta, kMagenta},
      {2.25, 0.3, kRed, kRed, kRed},
      {2.25, 1.0, kRed, kRed, kRed},
  };
  ::testing::internal::CaptureStderr();
  for (const Case& c : cases) {
    for (const Scale& scale : kScales)
      if (scale.s == c.s) UseScale(scale);
    const int x = static_cast<int>(320 * c.s), y = static_cast<int>(240 * c.s);
    const std::array<std::pair<ImageHandle, fixture::Rgba>, 3> draws{
        {{shrunk, c.shrunk}, {noQuarter, c.noQuarter}, {wrongQuarter, c.wrongQuarter}}};
    for (const auto& [image, colour] : draws) {
      kit_->ClearScreen();
      kit_->DrawImageRotated(320, 240, c.drawScale, 0.0, image, true, false);
      EXPECT_EQ(DevicePixel(x, y), AsRgba(colour))
          << "scale " << c.s << ", drawn at " << c.drawScale;
      int w = 0, h = 0;
      kit_->GetImageSize(image, &w, &h);
      EXPECT_EQ(w, 40);
      EXPECT_EQ(h, 24);
    }
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_NE(err.find("half@0.25x.png"), std::string::npos) << err;
  EXPECT_NE(err.find("wrong@0.25x.png"), std::string::npos) << err;
}

// A picture drawn shrunk holds its half and what its draws read, not its
// own file, until a draw covers more than the half holds.
TEST_F(SdlWindowScaleTest, AShrunkPictureReadsItsOwnFileOnlyForADrawThatNeedsIt) {
  constexpr fixture::Rgba kYellow{255, 255, 0, 255}, kCyan{0, 255, 255, 255};
  const std::string path = Png("lazy.png", 40, 24, std::vector<fixture::Rgba>(960, kRed));
  Png("lazy@0.5x.png", 20, 12, std::vector<fixture::Rgba>(240, kYellow));
  Png("lazy@0.25x.png", 10, 6, std::vector<fixture::Rgba>(60, kCyan));
  Png("lazy@0.1666x.png", 7, 4, std::vector<fixture::Rgba>(28, kCyan));
  UseScale(kScales[0]);
  const auto decodes = [&] { return ReadFileCounts(*kit_).value_or(FileCounts{}).pictureDecodes; };
  const int before = decodes();
  const ImageHandle image = kit_->LoadImage(path.c_str());
  ASSERT_TRUE(image.valid());
  EXPECT_EQ(decodes(), before + 1) << "the half alone";
  int w = 0, h = 0;
  kit_->GetImageSize(image, &w, &h);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 24);
  const struct {
    double drawScale;
    fixture::Rgba colour;
    int read;
  } draws[] = {{0.4, kYellow, 1}, {0.2, kCyan, 2}, {0.6, kRed, 3}, {1.0, kRed, 3}};
  for (const auto& d : draws) {
    kit_->ClearScreen();
    kit_->DrawImageRotated(320, 240, d.drawScale, 0.0, image, true, false);
    EXPECT_EQ(DevicePixel(320, 240), AsRgba(d.colour)) << "drawn at " << d.drawScale;
    EXPECT_EQ(decodes(), before + d.read) << "drawn at " << d.drawScale;
  }
}

// A denser file that is missing, broken or of the wrong size is named once
// on stderr and the draw takes the next density down.
TEST_F(SdlWindowScaleTest, AnUnusableDenserFileFallsBackToTheNextDensityWithOneLine) {
  struct Case {
    const char* what;
    bool make2x;
    const char* bad3x;  // contents of @3x: null for none, "png" for a 3x3 PNG
    fixture::Rgba colour;
  };
  const Case cases[] = {
      {"missing @3x", true, nullptr, kGreen},
      {"broken @3x", true, "not a picture", kGreen},
      {"wrong-sized @3x", true, "png", kGreen},
      {"missing @3x and @2x", false, nullptr, kRed},
  };
  UseScale(kScales[2]);
  int n = 0;
  for (const Case& c : cases) {
    const std::string stem = "pic" + std::to_string(n++);
    const std::string path =
        Png((stem + ".png").c_str(), 4, 4, std::vector<fixture::Rgba>(16, kRed));
    if (c.make2x) Png((stem + "@2x.png").c_str(), 8, 8, std::vector<fixture::Rgba>(64, kGreen));
    if (c.bad3x != nullptr && std::string(c.bad3x) == "png")
      Png((stem + "@3x.png").c_str(), 3, 3, std::vector<fixture::Rgba>(9, kBlue));
    else if (c.bad3x != nullptr)
      Text((stem + "@3x.png").c_str(), c.bad3x);
    const auto image = kit_->LoadImage(path.c_str());
    ASSERT_TRUE(image.valid()) << c.what;
    ::testing::internal::CaptureStderr();
    for (int frame = 0; frame < 3; ++frame) {
      kit_->ClearScreen();
      kit_->DrawImage(300, 200, image, true);
      EXPECT_EQ(DevicePixel(680, 455), AsRgba(c.colour)) << c.what;
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    const int expectedLines = c.make2x ? 1 : 2;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), expectedLines) << c.what << ": " << err;
    EXPECT_NE(err.find(stem + "@3x.png"), std::string::npos) << c.what << ": " << err;
  }
}

// Text is rendered at the size it spans on the device, placed by its em box:
// a 20-pixel font at y 400 fills 400 s to 420 s. A hard-edged font stays hard
// (a stretched row would have blended edges), a smooth one smooth.
TEST_F(SdlWindowScaleTest, TextIsRenderedAtTheDeviceSizeOnItsEmBox) {
  kit_->SetDefaultFontType(kFontTypeAntialiased);
  kit_->SetDefaultFont("メイリオ", -1);
  const auto hard = kit_->CreateFont("メイリオ", 20, 5, kFontTypeNormal);
  const auto smooth = kit_->CreateFont("メイリオ", 20, 5, kFontTypeAntialiased);
  ASSERT_TRUE(hard.valid() && smooth.valid());
  for (const Scale& scale : kScales) {
    for (const FontHandle font : {hard, smooth}) {
      UseScale(scale);
      kit_->DrawText(60, 400, "国国国", 0xffffff, font);
      const auto pixels = Device(0, 0, scale.windowW, scale.windowH);
      ASSERT_FALSE(pixels.empty());
      int top = -1, bottom = -1, left = -1, right = -1, blended = 0;
      for (int y = 0; y < scale.windowH; ++y)
        for (int x = 0; x < scale.windowW; ++x) {
          const Rgba& p = pixels[static_cast<std::size_t>(y * scale.windowW + x)];
          if (p == kBlack) continue;
          if (top < 0) top = y;
          bottom = y;
          left = left < 0 ? x : std::min(left, x);
          right = std::max(right, x);
          if (p != Rgba{255, 255, 255, 255}) ++blended;
        }
      const char* kind = font == hard ? "hard" : "smooth";
      ASSERT_GE(top, 0) << "scale " << scale.s << " " << kind;
      EXPECT_GE(top, static_cast<int>(400 * scale.s)) << "scale " << scale.s << " " << kind;
      EXPECT_LE(top, static_cast<int>(404 * scale.s)) << "scale " << scale.s << " " << kind;
      EXPECT_LT(bottom, static_cast<int>(420 * scale.s)) << "scale " << scale.s << " " << kind;
      // Three ideographs of about an em each.
      EXPECT_NEAR(right - left, 56 * scale.s, 6 * scale.s) << "scale " << scale.s << " " << kind;
      if (font == hard) {
        EXPECT_EQ(blended, 0) << "scale " << scale.s;
      } else {
        EXPECT_GT(blended, static_cast<int>(20 * scale.s)) << "scale " << scale.s;
      }
    }
  }
}

// A resize renders each row again once, at the new size; the frames after
// draw it from the cache.
TEST_F(SdlWindowScaleTest, AResizeRendersEachRowOnce) {
  kit_->SetDefaultFont("メイリオ", -1);
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(kit_->ProcessMessages(), 0);
      kit_->ClearScreen();
      kit_->DrawText(40, 40, "ひとつめ", 0xffffff, kNoHandle);
      kit_->DrawText(40, 80, "ふたつめ", 0xffffff, kNoHandle);
      kit_->FlipScreen();
    }
  };
  frames(3);
  const int before = Renders();
  EXPECT_EQ(before, 2);
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1440, 1080);
  frames(5);
  EXPECT_EQ(Renders(), before + 2);
}

// The pointer maps to the same logical pixel for the same spot of the
// picture at every scale, bars included.
TEST_F(SdlWindowScaleTest, ThePointerMapsToTheSameLogicalPixel) {
  auto motion = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  };
  for (const Scale& scale : kScales) {
    // A window 200 pixels wider than 4:3: bars of 100 on either side.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), scale.windowW + 200, scale.windowH);
    ASSERT_EQ(kit_->ProcessMessages(), 0);
    struct Spot {
      int x, y;
    };
    for (const Spot spot : {Spot{0, 0}, Spot{320, 240}, Spot{639, 479}, Spot{55, 175}}) {
      // The middle of the spot's device pixels.
      motion(100 + static_cast<int>((spot.x + 0.5) * scale.s),
             static_cast<int>((spot.y + 0.5) * scale.s));
      ASSERT_EQ(kit_->ProcessMessages(), 0);
      int x = -1, y = -1;
      kit_->GetMousePosition(&x, &y);
      EXPECT_EQ(x, spot.x) << "scale " << scale.s;
      EXPECT_EQ(y, spot.y) << "scale " << scale.s;
    }
    motion(50, 10);  // on the left bar: left of the picture
    ASSERT_EQ(kit_->ProcessMessages(), 0);
    int x = 0, y = 0;
    kit_->GetMousePosition(&x, &y);
    EXPECT_LT(x, 0) << "scale " << scale.s;
  }
}

// An off-screen screen has the window's pixels for its logical size, and
// keeps its picture when the window changes size; a capture of the back
// buffer into it and back shows the same picture.
TEST_F(SdlWindowScaleTest, ScreensAreMadeAndKeptAtTheWindowsScale) {
  UseScale(kScales[2]);
  const auto screen = kit_->MakeScreen(100, 50, false);
  ASSERT_TRUE(screen.valid());
  const auto size = DevicePixelSize(*kit_, screen);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->width, 225);
  EXPECT_EQ(size->height, 113);
  int w = 0, h = 0;
  kit_->GetImageSize(screen, &w, &h);
  EXPECT_EQ(w, 100);
  EXPECT_EQ(h, 50);

  kit_->DrawBox(0, 0, 50, 50, 0xff0000, true);
  kit_->DrawBox(50, 0, 100, 50, 0x00ff00, true);
  ASSERT_EQ(kit_->CaptureScreen(0, 0, 100, 50, screen), 0);
  kit_->ClearScreen();
  kit_->DrawImage(200, 200, screen, false);
  EXPECT_EQ(OffColour(2.25, 200, 200, 250, 250, {255, 0, 0, 255}), 0);
  EXPECT_EQ(OffColour(2.25, 250, 200, 300, 250, {0, 255, 0, 255}), 0);

  UseScale(kScales[3]);
  const auto resized = DevicePixelSize(*kit_, screen);
  ASSERT_TRUE(resized.has_value());
  EXPECT_EQ(resized->width, 300);
  EXPECT_EQ(resized->height, 150);
  kit_->DrawImage(200, 200, screen, false);
  EXPECT_EQ(OffColour(3.0, 201, 201, 249, 249, {255, 0, 0, 255}), 0);
  EXPECT_EQ(OffColour(3.0, 251, 201, 299, 249, {0, 255, 0, 255}), 0);
}

// A screen asked for at the logical density holds a texel a logical pixel
// at any window size; captured into and drawn back, it shows the same
// colours, stretched.
TEST_F(SdlWindowScaleTest, AScreenAtTheLogicalDensityStaysSoAtEveryScale) {
  UseScale(kScales[2]);
  const auto screen = kit_->MakeScreen(100, 50, false, ScreenDensity::kLogical);
  ASSERT_TRUE(screen.valid());
  kit_->DrawBox(0, 0, 50, 50, 0xff0000, true);
  kit_->DrawBox(50, 0, 100, 50, 0x00ff00, true);
  ASSERT_EQ(kit_->CaptureScreen(0, 0, 100, 50, screen), 0);
  for (const Scale& scale : {kScales[2], kScales[3]}) {
    UseScale(scale);
    const auto size = DevicePixelSize(*kit_, screen);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 100) << "scale " << scale.s;
    EXPECT_EQ(size->height, 50) << "scale " << scale.s;
    kit_->ClearScreen();
    kit_->DrawImage(200, 200, screen, false);
    // Clear of the stretch's blend where the colours meet.
    EXPECT_EQ(OffColour(scale.s, 201, 201, 248, 249, {255, 0, 0, 255}), 0) << "scale " << scale.s;
    EXPECT_EQ(OffColour(scale.s, 252, 201, 299, 249, {0, 255, 0, 255}), 0) << "scale " << scale.s;
    kit_->FlipScreen();
  }
}

// A picture drawn at the same device size frame after frame is filtered once
// into a picture of that size and then put down texel for texel. What shows
// must be what the filtered draw showed: the same part of the picture (a
// strip's cell, a mirrored draw), the same filter, the same alpha edges.
TEST_F(SdlWindowScaleTest, APictureFilteredOnceShowsWhatItsFilteredDrawShowed) {
  std::vector<fixture::Rgba> pattern(40 * 30);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      pattern[static_cast<std::size_t>(y * 40 + x)] = {
          static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y * 8),
          static_cast<std::uint8_t>((x + y) % 3 == 0 ? 255 : 40),
          static_cast<std::uint8_t>(x < 5 || y > 25 ? 0
                                    : x < 10        ? 128
                                                    : 255)};
  const std::string path = Png("pattern.png", 40, 30, pattern);
  const auto picture = kit_->LoadImage(path.c_str());
  std::array<ImageHandle, 2> cells{};
  ASSERT_EQ(kit_->LoadImageStrip(path.c_str(), 2, 2, 1, 20, 30, cells.data()), 0);
  ASSERT_TRUE(picture.valid());
  // The denser files are missing: the 1x file is enlarged.
  ::testing::internal::CaptureStderr();
  for (const Scale& scale : kScales) {
    if (scale.s == 1.0) continue;
    UseScale(scale);
    // Every frame moves the drawing by 4 logical pixels, a whole number of
    // device pixels at these scales, so every frame is drawn afresh; the
    // first draws filter per pixel, the third draws the filtered pictures.
    const auto draw = [&](int dx) {
      kit_->ClearScreen();
      kit_->DrawImage(100 + dx, 100, picture, true);
      kit_->DrawImage(160 + dx, 100, cells[1], true);
      kit_->DrawImageRotated(230 + dx, 115, 1.0, 0.0, picture, true, true);
      kit_->DrawImageRotated(300 + dx, 115, 2.0, 0.0, cells[0], false, false);
    };
    const ViewRect area =
        RectOnDevice(96, 96, 240, 40, {static_cast<float>(scale.s), static_cast<float>(scale.s)});
    draw(0);
    kit_->FlipScreen();
    const auto filtered = Device(area.x, area.y, area.width, area.height);
    draw(4);
    kit_->FlipScreen();
    draw(0);
    kit_->FlipScreen();
    const auto once = Device(area.x, area.y, area.width, area.height);
    ASSERT_EQ(once.size(), filtered.size());
    int differ = 0, blank = 0;
    for (std::size_t i = 0; i < once.size(); ++i) {
      for (std::size_t c = 0; c < 4; ++c)
        if (std::abs(once[i][c] - filtered[i][c]) > 1) {
          ++differ;
          break;
        }
      blank += filtered[i] == kBlack ? 1 : 0;
    }
    EXPECT_EQ(differ, 0) << "scale " << scale.s;
    EXPECT_LT(blank, static_cast<int>(once.size()) * 3 / 4) << "scale " << scale.s;
  }
  ::testing::internal::GetCapturedStderr();
}

// A screen left for longer than a few seconds and come back to (a battle's
// backdrop behind a story screen) draws its filtered pictures as kept, not
// filtered again; they go with the last handle of their picture.
TEST_F(SdlWindowScaleTest, AFilteredPictureOutlivesAnAbsenceAndGoesWithItsPicture) {
  std::vector<fixture::Rgba> pattern(40 * 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      pattern[static_cast<std::size_t>(y * 40 + x)] = {static_cast<std::uint8_t>(x * 6),
                                                       static_cast<std::uint8_t>(y * 6),
                                                       static_cast<std::uint8_t>((x ^ y) * 4), 255};
  const auto picture = kit_->LoadImage(Png("backdrop.png", 40, 40, pattern).c_str());
  ASSERT_TRUE(picture.valid());
  const auto counts = [&] { return ReadFileCounts(*kit_).value_or(FileCounts{}); };
  ::testing::internal::CaptureStderr();  // no denser files: the 1x file is enlarged
  UseScale(kScales[2]);
  // At 100 + dx, 100 the picture's 40 x 40 fill whole device pixels (at dx
  // 0: 225, 225, 90 x 90); moved by 4, each frame is drawn, from the same
  // filtered picture.
  const auto showPicture = [&](int dx) {
    kit_->ClearScreen();
    kit_->DrawImage(100 + dx, 100, picture, true);
    kit_->FlipScreen();
  };
  showPicture(4);
  showPicture(0);
  const int made = counts().resamples;
  EXPECT_EQ(made, 1);
  EXPECT_EQ(counts().resampledKept, 1);
  const auto before = Device(225, 225, 90, 90);
  for (int frame = 0; frame < 600; ++frame) {
    kit_->ClearScreen();
    kit_->DrawBox(0, 0, 20 + frame % 200, 20, 0x336699, true);
    kit_->FlipScreen();
  }
  showPicture(4);
  showPicture(0);  // a picture no longer kept would be filtered again here
  EXPECT_EQ(counts().resamples, made);
  EXPECT_EQ(Device(225, 225, 90, 90), before);
  ASSERT_EQ(kit_->DeleteImage(picture), 0);
  // Its file stays decoded to the end of the frame, for a scene loading it
  // again: the frame after lets it go.
  for (int frame = 0; frame < 2; ++frame) {
    kit_->ClearScreen();
    kit_->FlipScreen();
  }
  EXPECT_EQ(counts().resampledKept, 0);
  ::testing::internal::GetCapturedStderr();
}

// The title's ripple is a shader pass over the whole screen, run at
// 640 x 480 and stretched in a larger window; under the title's fade-out it
// is drawn at part strength, which must hold there too.
TEST_F(SdlWindowScaleTest, AShaderPassAtPartStrengthBlendsAtEveryScale) {
  const auto shader = AddingShader();
  ASSERT_TRUE(shader.valid());
  // Black, so that the colour is the register's.
  const auto black = BlackPicture();
  ASSERT_TRUE(black.valid());
  const auto v = WholeScreen();
  for (const Scale& scale : kScales) {
    UseScale(scale);
    kit_->SetBlendMode(kBlendNone, 255);
    kit_->DrawBox(0, 0, 640, 480, 0xff0000, true);
    AddBlue(shader, black, v, 64);
    // A quarter blue over red, whatever alpha the shader gave.
    const Rgba p = DevicePixel(scale.windowW / 2, scale.windowH / 2);
    EXPECT_NEAR(p[0], 191, 1) << "scale " << scale.s;
    EXPECT_EQ(p[1], 0) << "scale " << scale.s;
    EXPECT_NEAR(p[2], 64, 1) << "scale " << scale.s;
    kit_->FlipScreen();
  }
}

// The title's ripple reads a copy of the screen taken just before it; faded,
// it must show what blending with the screen shows, also where something was
// drawn between the copy and the pass.
TEST_F(SdlWindowScaleTest, AFadedShaderPassOverItsOwnCopyBlendsWithTheScreen) {
  const auto shader = AddingShader();
  ASSERT_TRUE(shader.valid());
  const auto v = WholeScreen();
  struct Case {
    const char* what;
    int copied;    // the screen when it is copied
    bool between;  // green over the left half after the copy
    Rgba left, right;
  };
  // The pass adds blue to the copy and is drawn at 64 of 255.
  const Case cases[] = {
      {"over its copy", 0xff0000, false, {255, 0, 64, 255}, {255, 0, 64, 255}},
      {"a draw between", 0xffff00, true, {64, 255, 64, 255}, {255, 255, 64, 255}},
  };
  for (const auto density : {ScreenDensity::kBackBuffer, ScreenDensity::kLogical})
    for (const Scale& scale : kScales) {
      UseScale(scale);
      const ScreenHandle copy = kit_->MakeScreen(640, 480, false, density);
      ASSERT_TRUE(copy.valid());
      for (const Case& c : cases) {
        kit_->ClearScreen();
        kit_->DrawBox(0, 0, 640, 480, c.copied, true);
        ASSERT_EQ(kit_->CaptureScreen(0, 0, 640, 480, copy), 0);
        if (c.between) kit_->DrawBox(0, 0, 320, 480, 0x00ff00, true);
        AddBlue(shader, copy, v, 64);
        const int y = scale.windowH / 2;
        for (const auto& [x, want] :
             {std::pair{scale.windowW / 4, c.left}, std::pair{scale.windowW * 3 / 4, c.right}}) {
          const Rgba p = DevicePixel(x, y);
          for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(p[i], want[i], 1) << c.what << " at scale " << scale.s << ", x " << x;
        }
        kit_->FlipScreen();
      }
      ASSERT_EQ(kit_->DeleteImage(copy), 0);
    }
}

// The title's ripple copies the whole screen and runs its pass from (1, 1),
// over a copy at the window's density or at 640 x 480 (run at 640 x 480 and
// stretched): what was drawn before the copy must show through the pass as
// the window drew it, in the border the pass leaves, and in the copy when it
// is drawn later. What is drawn after the pass may differ.
TEST_F(SdlWindowScaleTest, AWholeCopyUnderAPassShowsWhatWasDrawnBeforeIt) {
  const auto shader = AddingShader();
  ASSERT_TRUE(shader.valid());
  const auto image = ThreeDensities("under");
  ASSERT_TRUE(image.valid());
  const auto v = ScreenVertices({{1, 1}, {640, 1}, {640, 480}, {1, 1}, {640, 480}, {1, 480}});
  // The picture's file each scale reads: 1x, 2x, then 3x.
  const auto picture = [](const Scale& scale) {
    return AsRgba(scale.s <= 1 ? kRed : scale.s <= 2 ? kGreen : kBlue);
  };
  // The pass adds blue to the copy, at full or part strength.
  for (const auto density : {ScreenDensity::kBackBuffer, ScreenDensity::kLogical})
    for (const int strength : {255, 64}) {
      for (const Scale& scale : kScales) {
        UseScale(scale);
        const ScreenHandle copy = kit_->MakeScreen(640, 480, false, density);
        ASSERT_TRUE(copy.valid());
        // Colour only: the pass leaves its own alpha where it is drawn at full strength.
        const auto at = [&](int x, int y) {
          Rgba p = DevicePixel(static_cast<int>((x + 0.5) * scale.s),
                               static_cast<int>((y + 0.5) * scale.s));
          p[3] = 255;
          return p;
        };
        const auto blue = static_cast<std::uint8_t>(strength);
        for (int frame = 0; frame < 3; ++frame) {
          kit_->ClearScreen();
          kit_->DrawBox(0, 0, 320, 480, 0x00ff00, true);
          kit_->DrawImage(400, 200, image, false);
          ASSERT_EQ(kit_->CaptureScreen(0, 0, 640, 480, copy), 0);
          AddBlue(shader, copy, v, strength);
          // Red over the border after the pass but in the last frame, which
          // must draw its border again.
          const bool last = frame == 2;
          if (!last) kit_->DrawBox(0, 0, 1, 480, 0xff0000, true);
          const std::string where =
              std::string(density == ScreenDensity::kLogical ? "logical, " : "") + "at scale " +
              std::to_string(scale.s) + ", strength " + std::to_string(strength) + ", frame " +
              std::to_string(frame) + ": ";
          EXPECT_EQ(at(100, 240), (Rgba{0, 255, blue, 255})) << where << "the box under the pass";
          // The pass's first column of device pixels, filtered like the rest.
          Rgba edge = DevicePixel(static_cast<int>(std::lround(scale.s)), scale.windowH / 2);
          edge[3] = 255;
          EXPECT_EQ(edge, (Rgba{0, 255, blue, 255})) << where << "the pass's left edge";
          EXPECT_EQ(DevicePixel(0, scale.windowH / 2), last ? AsRgba(kGreen) : AsRgba(kRed))
              << where << "the border";
          Rgba under = picture(scale);
          under[2] = static_cast<std::uint8_t>(std::min(255, under[2] + blue));
          EXPECT_EQ(at(404, 203), under) << where << "the picture under the pass";
          kit_->FlipScreen();
        }
        kit_->ClearScreen();
        kit_->DrawImage(0, 0, copy, false);
        EXPECT_EQ(at(100, 240), (Rgba{0, 255, 0, 255}))
            << "at scale " << scale.s << ": the box in the copy";
        EXPECT_EQ(at(404, 203), picture(scale))
            << "at scale " << scale.s << ": the picture in the copy";
        kit_->FlipScreen();
        ASSERT_EQ(kit_->DeleteImage(copy), 0);
      }
    }
}

// Faded, a picture of one colour is filled in with it at any density: its
// denser files are not read for the draw.
TEST_F(SdlWindowScaleTest, AFadedPictureOfOneColourReadsNoDenserFile) {
  const auto image = ThreeDensities("one");
  ASSERT_TRUE(image.valid());
  UseScale(kScales[2]);
  kit_->SetBlendMode(kBlendAlpha, 128);
  kit_->DrawImage(100, 100, image, true);
  kit_->SetBlendMode(kBlendNone, 255);
  EXPECT_EQ(DevicePixel(230, 230), (Rgba{128, 0, 0, 255}));
  EXPECT_EQ(ReadFileCounts(*kit_)->pictureDecodes, 1);
}

// A shader's row values follow the rows of the 640 x 480 screen at every
// scale: a full-screen pass at the window's pixels or over a 640 x 480
// screen (run at 640 x 480 and stretched), and one triangle, alike.
// Neighbouring rows hold far-apart values, so a row off by one shows.
TEST_F(SdlWindowScaleTest, ShaderRowValuesLandOnTheirRowsAtEveryScale) {
  const std::string source =
      "#version 330 core\n"
      "in vec2 uv;\nout vec4 fragColor;\nuniform sampler2D tex0;\n"
      "layout(std140) uniform ShaderRows { vec4 rows[480]; };\nuniform float rowScale;\n"
      "void main() {\n"
      "  float v = rows[clamp(int(gl_FragCoord.y * rowScale), 0, 479)].x;\n"
      "  fragColor = vec4(v, texture(tex0, uv).g, 0.0, 1.0);\n"
      "}\n";
  const auto shader = kit_->LoadPixelShader(Text("rows.pso", source).c_str());
  ASSERT_TRUE(shader.valid());
  const auto black = BlackPicture();
  ASSERT_TRUE(black.valid());
  const auto level = [](int row) { return (row * 37 + 11) % 256; };
  std::array<float, kShaderRowCount> rows{};
  for (int r = 0; r < kShaderRowCount; ++r)
    rows[static_cast<std::size_t>(r)] = static_cast<float>(level(r)) / 255.0f;

  struct Pass {
    const char* name;
    std::vector<ShaderVertex> v;
    bool stretched;
  };
  const Pass passes[] = {{"full-screen pass", WholeScreen(), false},
                         {"stretched pass", WholeScreen(), true},
                         {"one triangle", ScreenVertices({{0, 0}, {1280, 0}, {0, 960}}), false}};
  for (const Scale& scale : kScales) {
    for (const Pass& pass : passes) {
      // A stretched pass shows a row's own value only where the middles of
      // device and screen rows meet, at whole scales (to the stretch's
      // rounding).
      if (pass.stretched && scale.s != std::floor(scale.s)) continue;
      UseScale(scale);
      // Black, as the screen is made.
      const ScreenHandle logical = kit_->MakeScreen(640, 480, false, ScreenDensity::kLogical);
      ASSERT_TRUE(logical.valid());
      ASSERT_EQ(kit_->SetPixelShader(shader), 0);
      kit_->SetShaderTexture(0, pass.stretched ? ImageHandle(logical.value()) : black);
      ASSERT_EQ(kit_->SetShaderRows(rows.data(), kShaderRowCount), 0);
      ASSERT_EQ(kit_->DrawPolygonsWithShader(pass.v.data(), static_cast<int>(pass.v.size() / 3)),
                0);
      int wrong = 0, first = -1;
      for (int r = 0; r < kShaderRowCount; ++r) {
        const Rgba p = DevicePixel(scale.windowW / 3, static_cast<int>((r + 0.5) * scale.s));
        // Within a level: the stretch's own rounding.
        if (std::abs(p[0] - level(r)) > 1) {
          ++wrong;
          if (first < 0) first = r;
        }
      }
      EXPECT_EQ(wrong, 0) << pass.name << " at scale " << scale.s << ", first at row " << first;
      kit_->FlipScreen();
      kit_->SetShaderTexture(0, kInvalidHandle);
      ASSERT_EQ(kit_->DeleteImage(logical), 0);
    }
  }
  // Fewer values leave the rows below them at 0.
  UseScale(kScales[0]);
  ASSERT_EQ(kit_->SetPixelShader(shader), 0);
  kit_->SetShaderTexture(0, black);
  ASSERT_EQ(kit_->SetShaderRows(rows.data(), 100), 0);
  ASSERT_EQ(kit_->DrawPolygonsWithShader(passes[0].v.data(), 2), 0);
  EXPECT_EQ(DevicePixel(320, 99)[0], level(99));
  EXPECT_EQ(DevicePixel(320, 100)[0], 0);
}

// A picture drawn much smaller (as the title's buttons are, at a fifth of
// their size around their centres, so that their edges fall inside pixels)
// is kept as drawn after its second frame. What the kept copy puts on the
// screen must be what the draw put there: at 640 x 480 to the last bit; at
// the larger scales, where even two direct draws differ in a pixel or two
// at the corners, within a step nearly everywhere.
TEST_F(SdlWindowScaleTest, AShrunkPictureKeptAsDrawnShowsWhatItsDrawShowed) {
  constexpr int kW = 230, kH = 130;
  std::vector<fixture::Rgba> pattern(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      pattern[static_cast<std::size_t>(y * kW + x)] = {
          static_cast<std::uint8_t>((x * 37 + y * 11) % 256),
          static_cast<std::uint8_t>((x * x + y * 7) % 256), static_cast<std::uint8_t>(x + y),
          static_cast<std::uint8_t>(x < 20 ? x * 12 : (x * 5 + y * 3) % 256)};
  const auto picture = kit_->LoadImage(Png("button.png", kW, kH, pattern).c_str());
  ASSERT_TRUE(picture.valid());
  for (const Scale& scale : kScales) {
    UseScale(scale);
    // The backdrop changes every frame, so that each frame is drawn whole.
    const auto draw = [&](Color backdrop) {
      kit_->DrawBox(0, 0, 640, 480, backdrop, true);
      kit_->DrawImageRotated(160, 360, 0.2, 0.0, picture, true, false);
      kit_->DrawImageRotated(481, 97, 0.3, 0.0, picture, true, false);
    };
    const auto s = static_cast<float>(scale.s);
    const std::array<ViewRect, 2> areas{RectOnDevice(135, 345, 50, 30, {s, s}),
                                        RectOnDevice(445, 75, 72, 44, {s, s})};
    std::array<std::vector<Rgba>, 2> drawn, kept;
    draw(0x336699);
    kit_->FlipScreen();
    for (std::size_t i = 0; i < areas.size(); ++i)
      drawn[i] = Device(areas[i].x, areas[i].y, areas[i].width, areas[i].height);
    draw(0x993311);
    kit_->FlipScreen();
    draw(0x336699);
    kit_->FlipScreen();
    for (std::size_t i = 0; i < areas.size(); ++i)
      kept[i] = Device(areas[i].x, areas[i].y, areas[i].width, areas[i].height);
    const bool exact = scale.s == 1.0;
    const int step = exact ? 0 : 1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      ASSERT_EQ(kept[i].size(), drawn[i].size());
      int differ = 0, picture = 0;
      for (std::size_t p = 0; p < kept[i].size(); ++p) {
        for (std::size_t c = 0; c < 4; ++c)
          if (std::abs(kept[i][p][c] - drawn[i][p][c]) > step) {
            ++differ;
            break;
          }
        picture += drawn[i][p] == Rgba{0x33, 0x66, 0x99, 255} ? 0 : 1;
      }
      EXPECT_LE(differ, exact ? 0 : static_cast<int>(kept[i].size()) / 100)
          << "scale " << scale.s << ", picture " << i;
      EXPECT_GT(picture, static_cast<int>(kept[i].size()) / 2) << "scale " << scale.s;
    }
  }
}

// A denser file shrunk to the window's scale keeps its edges: stripes three
// texels wide in the 3x file, drawn at 2.25, hold more contrast between
// neighbouring pixels than bilinear filtering of that file gives them, in
// the first frame and in the frames after (drawn from the filtered copy).
TEST_F(SdlWindowScaleTest, AShrunkDenserFileKeepsItsEdgesSharperThanBilinear) {
  constexpr int kW = 40, kH = 8, kDense = 3 * kW;
  const auto stripes = [](int w, int h, int texels) {
    std::vector<fixture::Rgba> p(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint8_t v = (x / texels) % 2 ? 255 : 0;
        p[static_cast<std::size_t>(y * w + x)] = {v, v, v, 255};
      }
    return p;
  };
  const std::string path = Png("stripes.png", kW, kH, stripes(kW, kH, 1));
  Png("stripes@3x.png", kDense, 3 * kH, stripes(kDense, 3 * kH, 3));
  const auto image = kit_->LoadImage(path.c_str());
  ASSERT_TRUE(image.valid());
  UseScale(kScales[2]);
  const ViewRect area = RectOnDevice(100, 100, kW, kH, {2.25f, 2.25f});
  ASSERT_EQ(area.width, 90);

  // What bilinear filtering of the 3x file puts on the picture's middle row.
  std::vector<double> bilinear;
  for (int i = 0; i < area.width; ++i) {
    const double at = (i + 0.5) * kDense / area.width - 0.5;
    const int left = std::clamp(static_cast<int>(std::floor(at)), 0, kDense - 1);
    const int right = std::min(left + 1, kDense - 1);
    const double f = at - std::floor(at);
    const auto texel = [](int x) { return (x / 3) % 2 ? 255.0 : 0.0; };
    bilinear.push_back(texel(left) * (1 - f) + texel(right) * f);
  }
  const auto contrast = [](const auto& row) {
    double sum = 0;
    for (std::size_t i = 1; i < row.size(); ++i) sum += std::pow(row[i] - row[i - 1], 2.0);
    return sum;
  };

  // Each frame 4 logical pixels (9 device pixels) further right, so that
  // each is drawn afresh.
  std::vector<std::vector<Rgba>> frames;
  for (int frame = 0; frame < 3; ++frame) {
    kit_->ClearScreen();
    kit_->DrawImage(100 + 4 * frame, 100, image, true);
    frames.push_back(Device(area.x + 9 * frame, area.y + area.height / 2, area.width, 1));
    kit_->FlipScreen();
  }
  for (const auto& row : frames) {
    ASSERT_EQ(row.size(), bilinear.size());
    std::vector<double> grey;
    for (const Rgba& p : row) grey.push_back(p[1]);
    EXPECT_GT(contrast(grey), 1.03 * contrast(bilinear));
  }
  for (std::size_t i = 0; i < frames[0].size(); ++i)
    EXPECT_LE(std::abs(frames[0][i][1] - frames[2][i][1]), 1) << "pixel " << i;
}

}  // namespace
}  // namespace platform::sdl
