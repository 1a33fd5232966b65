// A picture drawn enlarged takes its pixels from the twice-sized version of
// its file (NAME@2x.png) when there is one, and keeps the 1x size for
// everything else. (The choice between all densities, at every window
// scale: sdl_window_scale_test.cpp.)
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

constexpr fixture::Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class SdlSharpPictureTest : public SdlFixture {
 protected:
  // The colour at the centre of the picture drawn at (320, 240) at `scale`.
  Rgba CentreAt(ImageHandle image, double scale) {
    kit_->ClearScreen();
    EXPECT_EQ(kit_->DrawImageRotated(320, 240, scale, 0.0, image, true, false), 0);
    return Pixel(320, 240);
  }
};

TEST_F(SdlSharpPictureTest, EnlargedDrawsSampleTheTwiceSizedPicture) {
  // Red at 1x, blue in its twice-sized version: which one is drawn shows.
  const std::string path = Png("pic.png", 4, 6, std::vector<fixture::Rgba>(24, kRed));
  Png("pic@2x.png", 8, 12, std::vector<fixture::Rgba>(96, kBlue));
  const auto image = kit_->LoadImage(path.c_str());
  ASSERT_TRUE(image.valid());
  int w = 0, h = 0;
  ASSERT_EQ(kit_->GetImageSize(image, &w, &h), 0);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(h, 6);

  struct Case {
    double scale;
    Rgba colour;
  };
  for (const Case c : {Case{1.0, Rgba{255, 0, 0, 255}}, Case{1.4, Rgba{0, 0, 255, 255}},
                       Case{1.5, Rgba{0, 0, 255, 255}}, Case{2.0, Rgba{0, 0, 255, 255}}}) {
    EXPECT_EQ(CentreAt(image, c.scale), c.colour) << "scale " << c.scale;
  }
  // Enlarged, it still covers the 1x size times the scale: 8 x 12 at 2.0.
  kit_->ClearScreen();
  kit_->DrawImageRotated(320, 240, 2.0, 0.0, image, true, false);
  EXPECT_EQ(Pixel(316, 234), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(323, 245), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(Pixel(315, 240), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(324, 240), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(320, 233), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(320, 246), (Rgba{0, 0, 0, 255}));
}

TEST_F(SdlSharpPictureTest, ATwiceSizedFileOfTheWrongSizeOrAPictureDrawnIntoIsNotUsed) {
  const std::string odd = Png("odd.png", 4, 4, std::vector<fixture::Rgba>(16, kRed));
  Png("odd@2x.png", 6, 6, std::vector<fixture::Rgba>(36, kBlue));
  const auto oddImage = kit_->LoadImage(odd.c_str());
  ASSERT_TRUE(oddImage.valid());
  EXPECT_EQ(CentreAt(oddImage, 2.0), (Rgba{255, 0, 0, 255}));

  // Drawn into, the picture no longer matches its twice-sized file.
  const std::string pic = Png("pic.png", 4, 4, std::vector<fixture::Rgba>(16, kRed));
  Png("pic@2x.png", 8, 8, std::vector<fixture::Rgba>(64, kBlue));
  const auto image = kit_->LoadImage(pic.c_str());
  ASSERT_TRUE(image.valid());
  ASSERT_EQ(CentreAt(image, 2.0), (Rgba{0, 0, 255, 255}));
  kit_->ClearScreen();
  kit_->DrawBox(0, 0, 4, 4, 0x00ff00, true);
  ASSERT_EQ(kit_->CaptureScreen(0, 0, 4, 4, image), 0);
  EXPECT_EQ(CentreAt(image, 2.0), (Rgba{0, 255, 0, 255}));
}

}  // namespace
}  // namespace platform::sdl
