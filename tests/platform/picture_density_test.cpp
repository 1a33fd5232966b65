// Which file of a picture a draw reads: the least dense that covers the
// device pixels it spans, among the files the picture has, so that no draw
// of a picture with its fractional files shrinks a file by more than half.
// No GL: the rule and the names only.
#include "platform/sdl/picture_density.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::sdl {
namespace {

TEST(PictureDensity, ADrawReadsTheLeastDenseFileThatCoversIt) {
  struct Case {
    const char* draw;
    double need;  // device pixels per pixel of the 1x picture
    DensitySet has;
    double texels;  // of the file read
  };
  const Case cases[] = {
      // The title's buttons, 1152 x 648 drawn at 0.2 (or 0.16 beside a third),
      // in a 640 x 480 window and full screen at 1440 x 1080 (2.25).
      {"a button at 640 x 480", 0.2, kShrunkPicture, 0.25},
      {"a smaller button at 640 x 480", 0.16, kShrunkPicture, 0.1666},
      {"a button full screen", 0.45, kShrunkPicture, 0.5},
      {"a smaller button full screen", 0.36, kShrunkPicture, 0.5},
      {"a hair above the sixth's file", 0.1666 + 1e-5, kShrunkPicture, 0.1666},
      {"a true sixth", 1.0 / 6, kShrunkPicture, 0.1666},
      {"just past a sixth", 0.17, kShrunkPicture, 0.25},
      {"smaller than the least dense file", 0.05, kShrunkPicture, 0.1666},
      {"exactly a quarter", 0.25, kShrunkPicture, 0.25},
      {"a hair above a quarter", 0.25 + 1e-5, kShrunkPicture, 0.25},
      {"just past a quarter", 0.26, kShrunkPicture, 0.5},
      {"just past a half", 0.51, kShrunkPicture, 1},
      {"its own size", 1.0, kShrunkPicture, 1},
      {"larger than its own size", 1.5, kShrunkPicture, 1},
      // Any other picture: its own file shrunk, a denser one enlarged.
      {"shrunk", 0.2, kUsualPicture, 1},
      {"at 1.5 times", 1.5, kUsualPicture, 2},
      {"full screen", 2.25, kUsualPicture, kDensities.back().texels},
      {"larger than the densest file", 5.0, kUsualPicture, kDensities.back().texels},
  };
  for (const Case& c : cases) {
    const std::size_t chosen = DensityFor(c.need, c.has);
    ASSERT_LT(chosen, kDensityCount) << c.draw;
    EXPECT_NE(c.has & DensityBit(chosen), 0) << c.draw << ": a file the picture lacks";
    EXPECT_EQ(kDensities[chosen].texels, c.texels) << c.draw;
  }
}

// A shrunk picture drawn anywhere from an eighth of its size to its own size
// reads a file that covers the draw and is shrunk by at most half.
TEST(PictureDensity, NoDrawOfAShrunkPictureShrinksItsFileByMoreThanHalf) {
  for (double need = kDensities.front().texels / 2; need <= 1.0; need += 0.01) {
    const double texels = kDensities[DensityFor(need, kShrunkPicture)].texels;
    EXPECT_GE(texels, need - 1e-4) << "stretched at " << need;
    EXPECT_GE(need / texels, 0.5) << "shrunk by more than half at " << need;
  }
}

TEST(PictureDensity, FilesAreNamedByTheirDensity) {
  EXPECT_EQ(DensePath("img/singleplay.png", 0), "img/singleplay@0.1666x.png");
  EXPECT_EQ(DensePath("img/singleplay.png", 1), "img/singleplay@0.25x.png");
  EXPECT_EQ(DensePath("img/singleplay.png", kHalfDensity), "img/singleplay@0.5x.png")
      << "the file that tells a shrunk picture";
  EXPECT_EQ(DensePath("img/singleplay.png", kOwnDensity), "") << "the 1x file is the path itself";
  EXPECT_EQ(DensePath("img/title.png", kOwnDensity + 1), "img/title@2x.png");
  EXPECT_EQ(DensePath("img/title.bmp", kOwnDensity + 1), "") << "only PNG files have others";
  EXPECT_EQ(DensePath("img/title.png", kDensityCount), "");
  EXPECT_EQ(kDensities[kOwnDensity].texels, 1.0);
}

}  // namespace
}  // namespace platform::sdl
