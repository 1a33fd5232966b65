// An opaque picture drawn one to one is copied to the target rather than
// drawn through a textured pass: each texel must still land on its own pixel,
// clipped at every edge, from the right cell of a strip, and the draws that
// are not plain copies (see-through pixels, faded, mirrored) keep blending.
// A picture of one colour, filled in, gives the pixels the blend gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

constexpr int kW = 4, kH = 3;

// Every texel a colour of its own, so a pixel out of place shows.
std::vector<fixture::Rgba> Distinct(int w, int h, std::uint8_t alpha = 255) {
  std::vector<fixture::Rgba> pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels.push_back({static_cast<std::uint8_t>(40 + 20 * x), static_cast<std::uint8_t>(60 * y),
                        static_cast<std::uint8_t>(200 - 10 * (x + y)), alpha});
  return pixels;
}

class SdlOpaqueCopyTest : public SdlFixture {
 protected:
  // Every pixel of the target in [x0, x0 + w) x [y0, y0 + h) that the
  // picture covers when drawn at (x, y) holds texel (px - x + u0, py - y).
  void ExpectPicture(int x, int y, int u0, int pictureW, const std::vector<fixture::Rgba>& texels) {
    for (int ty = 0; ty < kH; ++ty)
      for (int tx = 0; tx < kW; ++tx) {
        const int px = x + tx, py = y + ty;
        if (px < 0 || py < 0 || px >= kScreenWidth || py >= kScreenHeight) continue;
        const auto& t = texels[static_cast<std::size_t>(ty * pictureW + tx + u0)];
        EXPECT_EQ(Pixel(px, py), (Rgba{t[0], t[1], t[2], 255}))
            << "at (" << px << ", " << py << ") drawn at (" << x << ", " << y << ")";
      }
  }
};

TEST_F(SdlOpaqueCopyTest, EachTexelLandsOnItsPixelAndEdgesClip) {
  const auto texels = Distinct(kW, kH);
  const ImageHandle image = kit_->LoadImage(Png("pic.png", kW, kH, texels).c_str());
  ASSERT_TRUE(image.valid());
  struct Place {
    int x, y;
  };
  for (const Place p : {Place{10, 20}, Place{-2, -1}, Place{kScreenWidth - 3, kScreenHeight - 2},
                        Place{-1, kScreenHeight - 1}}) {
    kit_->ClearScreen();
    ASSERT_EQ(kit_->DrawImage(p.x, p.y, image, true), 0);
    ExpectPicture(p.x, p.y, 0, kW, texels);
    // Nothing spills past the picture.
    if (p.x > 0) {
      EXPECT_EQ(Pixel(p.x - 1, p.y + 1), (Rgba{0, 0, 0, 255}));
    }
    if (p.x + kW < kScreenWidth) {
      EXPECT_EQ(Pixel(p.x + kW, std::max(p.y, 0)), (Rgba{0, 0, 0, 255}));
    }
  }
}

TEST_F(SdlOpaqueCopyTest, AStripCellCopiesItsOwnTexels) {
  const auto texels = Distinct(2 * kW, kH);
  ImageHandle cells[2] = {};
  ASSERT_EQ(
      kit_->LoadImageStrip(Png("strip.png", 2 * kW, kH, texels).c_str(), 2, 2, 1, kW, kH, cells),
      0);
  kit_->ClearScreen();
  ASSERT_EQ(kit_->DrawImage(30, 40, cells[1], true), 0);
  ExpectPicture(30, 40, kW, 2 * kW, texels);
}

TEST_F(SdlOpaqueCopyTest, AnOffScreenTargetTakesTheCopyToo) {
  const auto texels = Distinct(kW, kH);
  const ImageHandle image = kit_->LoadImage(Png("pic.png", kW, kH, texels).c_str());
  const ScreenHandle screen = kit_->MakeScreen(8, 8, false);
  ASSERT_TRUE(screen.valid());
  ASSERT_EQ(kit_->SetDrawTarget(screen), 0);
  kit_->ClearScreen();
  ASSERT_EQ(kit_->DrawImage(5, 6, image, true), 0);
  kit_->SetDrawTarget(kBackBuffer);
  kit_->ClearScreen();
  ASSERT_EQ(kit_->DrawImage(100, 100, screen, false), 0);
  // Clipped at the screen's own edge (8 x 8), not the back buffer's.
  for (int ty = 0; ty < 2; ++ty)
    for (int tx = 0; tx < 3; ++tx) {
      const auto& t = texels[static_cast<std::size_t>(ty * kW + tx)];
      EXPECT_EQ(Pixel(105 + tx, 106 + ty), (Rgba{t[0], t[1], t[2], 255}));
    }
}

TEST_F(SdlOpaqueCopyTest, DrawsThatAreNotPlainCopiesStillBlend) {
  const ImageHandle solid = kit_->LoadImage(Png("solid.png", kW, kH, Distinct(kW, kH)).c_str());
  const ImageHandle seeThrough = kit_->LoadImage(
      Png("half.png", kW, kH, std::vector<fixture::Rgba>(kW * kH, {0, 0, 255, 128})).c_str());
  ASSERT_TRUE(solid.valid());
  ASSERT_TRUE(seeThrough.valid());

  // Half see-through over white: blended, not copied.
  kit_->ClearScreen();
  kit_->DrawBox(0, 0, 20, 20, 0xffffff, true);
  kit_->DrawImage(2, 2, seeThrough, true);
  const Rgba mixed = Pixel(3, 3);
  EXPECT_NEAR(mixed[0], 127, 1);
  EXPECT_EQ(mixed[2], 255);

  // Faded by the blend mode: half of the picture over white.
  kit_->ClearScreen();
  kit_->DrawBox(0, 0, 20, 20, 0xffffff, true);
  kit_->SetBlendMode(kBlendAlpha, 128);
  kit_->DrawImage(2, 2, solid, true);
  kit_->SetBlendMode(kBlendNone, 0);
  const auto t = Distinct(kW, kH)[0];
  const Rgba faded = Pixel(2, 2);
  EXPECT_NEAR(faded[0], (t[0] + 255) / 2, 1);
  EXPECT_NEAR(faded[1], (t[1] + 255) / 2, 1);

  // Mirrored on whole pixels, one to one: each row reads right to left.
  const auto square = Distinct(kW, kW);
  const ImageHandle mirrored = kit_->LoadImage(Png("square.png", kW, kW, square).c_str());
  kit_->ClearScreen();
  kit_->DrawImageRotated(12, 12, 1.0, 0.0, mirrored, true, true);
  for (int x = 0; x < kW; ++x) {
    const auto& texel = square[static_cast<std::size_t>(kW - 1 - x)];
    EXPECT_EQ(Pixel(10 + x, 10), (Rgba{texel[0], texel[1], texel[2], 255})) << "column " << x;
  }
}

// A picture all of one colour is filled in with it, not read texel by
// texel: faded or not, it shows what a picture of that colour read texel by
// texel shows. Drawn into, it is no longer one colour.
TEST_F(SdlOpaqueCopyTest, APictureOfOneColourShowsWhatItsTexelsWould) {
  const fixture::Rgba colour{40, 120, 200, 255};
  std::vector<fixture::Rgba> almost(kW * kH, colour);
  almost.back() = {0, 0, 0, 255};
  const ImageHandle one =
      kit_->LoadImage(Png("one.png", kW, kH, std::vector<fixture::Rgba>(kW * kH, colour)).c_str());
  const ImageHandle two = kit_->LoadImage(Png("two.png", kW, kH, almost).c_str());
  ASSERT_TRUE(one.valid());
  ASSERT_TRUE(two.valid());
  for (const int strength : {255, 128, 3}) {
    kit_->ClearScreen();
    kit_->DrawBox(0, 0, 40, 20, 0xffffff, true);
    kit_->SetBlendMode(kBlendAlpha, strength);
    kit_->DrawImage(2, 2, one, true);
    kit_->DrawImageRotated(22, 4, 2.0, 0.5, one, true, false);
    kit_->DrawImage(12, 2, two, true);
    kit_->SetBlendMode(kBlendNone, 0);
    EXPECT_EQ(Pixel(3, 3), Pixel(13, 3)) << "at strength " << strength;
    EXPECT_EQ(Pixel(22, 4), Pixel(13, 3)) << "at strength " << strength;
  }
  kit_->ClearScreen();
  kit_->DrawBox(0, 0, 640, 480, 0xff0000, true);
  ASSERT_EQ(kit_->CaptureScreen(0, 0, kW, kH, one), 0);
  kit_->ClearScreen();
  kit_->SetBlendMode(kBlendAlpha, 128);
  kit_->DrawImage(2, 2, one, true);
  kit_->SetBlendMode(kBlendNone, 0);
  EXPECT_EQ(Pixel(3, 3), (Rgba{128, 0, 0, 255}));
}

}  // namespace
}  // namespace platform::sdl
