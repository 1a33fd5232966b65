// Text rows on the real renderer: where a row sits for its y, and which fonts
// draw smooth or hard edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

constexpr Color kWhite = 0xffffff;

class SdlTextTest : public SdlFixture {
 protected:
  void SetUp() override {
    SdlFixture::SetUp();
    // As the game starts.
    kit_->SetDefaultFontType(kFontTypeAntialiased);
    kit_->SetDefaultFont("メイリオ", -1);
  }

  // The rows of the screen with any ink after `draw`, on a cleared screen.
  struct Ink {
    int top = -1, bottom = -1;  // first and last row with ink
    int smoothPixels = 0;       // neither background nor full text colour
  };
  template <typename Draw>
  Ink InkOf(Draw draw) {
    kit_->ClearScreen();
    draw();
    auto pixels = ReadPixels(*kit_, kBackBuffer, 0, 0, kScreenWidth, kScreenHeight);
    EXPECT_TRUE(pixels.has_value());
    Ink ink;
    if (!pixels) return ink;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const Rgba& p = (*pixels)[static_cast<std::size_t>(y * kScreenWidth + x)];
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
        if (ink.top < 0) ink.top = y;
        ink.bottom = y;
        if (p[0] != 255 || p[1] != 255 || p[2] != 255) ++ink.smoothPixels;
      }
    }
    return ink;
  }
};

// A row's em box starts at its y: a 20-pixel font at y 400 fills 400 to 420.
// Ideographs fill most of the em box, so their ink starts just below y and
// ends inside the box.
TEST_F(SdlTextTest, RowsSitWithTheirEmBoxTopAtY) {
  struct Case {
    int size, y, type;
  };
  for (const Case c : {Case{20, 400, kFontTypeAntialiased}, Case{50, 350, kFontTypeNormal},
                       Case{30, 430, kFontTypeDefault}}) {
    const auto font = kit_->CreateFont("メイリオ", c.size, 5, c.type);
    ASSERT_TRUE(font.valid());
    const Ink ink = InkOf([&] { kit_->DrawText(60, c.y, "国国国", kWhite, font); });
    EXPECT_GE(ink.top, c.y) << "size " << c.size;
    EXPECT_LE(ink.top, c.y + c.size / 5) << "size " << c.size;
    EXPECT_LT(ink.bottom, c.y + c.size) << "size " << c.size;
  }
}

// The second stage's result: "STAGE CLEAR!" at size 50 over the next row at
// size 20, 50 pixels lower; there must be clear space between them.
TEST_F(SdlTextTest, ResultRowsDoNotTouch) {
  // Drawn in white to be seen on the cleared (black) screen.
  const Ink clear = InkOf([&] {
    kit_->SetFontSize(50);
    kit_->DrawFormattedText(60, 350, kWhite, "STAGE CLEAR!");
  });
  const Ink lower = InkOf([&] {
    kit_->SetFontSize(20);
    kit_->DrawFormattedText(60, 400, kWhite, "次のステージへ進もう！！");
  });
  ASSERT_GE(clear.bottom, 0);
  ASSERT_GE(lower.top, 0);
  EXPECT_LT(clear.bottom + 1, lower.top);
}

// Fonts of the normal type draw every pixel fully in the text colour or not
// at all; anti-aliased ones blend their edges. The default font follows the
// default font type.
TEST_F(SdlTextTest, NormalTypeIsHardEdgedAndAntiAliasedIsSmooth) {
  struct Case {
    const char* what;
    int createType;  // a created font of this type, or the default font when < -1
    int defaultType;
    bool smooth;
  };
  for (const Case c : {Case{"normal font", kFontTypeNormal, kFontTypeAntialiased, false},
                       Case{"anti-aliased font", kFontTypeAntialiased, kFontTypeNormal, true},
                       Case{"default-type font", kFontTypeDefault, kFontTypeNormal, false},
                       Case{"default font, normal", -2, kFontTypeNormal, false},
                       Case{"default font, anti-aliased", -2, kFontTypeAntialiased, true}}) {
    kit_->SetDefaultFontType(c.defaultType);
    const auto font =
        c.createType >= -1 ? kit_->CreateFont("メイリオ", 50, 8, c.createType) : FontHandle{};
    kit_->SetFontSize(50);
    const Ink ink = InkOf([&] { kit_->DrawText(40, 200, "暑い!!", kWhite, font); });
    ASSERT_GE(ink.top, 0) << c.what;
    if (c.smooth) {
      EXPECT_GT(ink.smoothPixels, 50) << c.what;
    } else {
      EXPECT_EQ(ink.smoothPixels, 0) << c.what;
    }
  }
}

}  // namespace
}  // namespace platform::sdl
