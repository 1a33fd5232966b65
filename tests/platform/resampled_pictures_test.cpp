// What stays of the pictures filtered to a device size: everything whose
// picture lives, however long unused, within a budget of bytes that drops
// the least recently drawn first. No GL here: the kept pictures are sizes
// and names only.
#include "platform/sdl/resampled_pictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform::sdl {
namespace {

constexpr std::size_t kPictureBytes = 100 * 100 * 4;

class ResampledPicturesTest : public ::testing::Test {
 protected:
  // Room for three 100 x 100 pictures unused.
  ResampledPictures kept_{3 * kPictureBytes};
  std::vector<std::shared_ptr<Surface>> sources_;

  ResampleKey Key(std::size_t source) const {
    return {sources_[source]->id, sources_[source]->version, {0, 0, 1, 1}, 100, 100};
  }
  std::shared_ptr<Surface> Source() {
    auto s = std::make_shared<Surface>();
    s->id = sources_.size() + 1;
    sources_.push_back(s);
    return s;
  }
  // Makes source `i`'s picture the way a draw does: seen in one frame, made in the next.
  void Make(std::size_t i) {
    bool makeNow = true;
    ASSERT_EQ(kept_.Find(Key(i), makeNow), nullptr);
    ASSERT_FALSE(makeNow);
    kept_.EndFrame();
    ASSERT_EQ(kept_.Find(Key(i), makeNow), nullptr);
    ASSERT_TRUE(makeNow);
    auto picture = std::make_shared<Surface>();
    picture->width = picture->height = 100;
    kept_.Keep(Key(i), sources_[i], std::move(picture));
    kept_.EndFrame();
  }
  bool Has(std::size_t i) {
    bool makeNow = false;
    return kept_.Find(Key(i), makeNow) != nullptr;
  }
};

TEST_F(ResampledPicturesTest, APictureUnusedForAnyTimeStaysWhileItsSourceLives) {
  Source();
  Make(0);
  for (int frame = 0; frame < 100000; ++frame) kept_.EndFrame();
  EXPECT_TRUE(Has(0));
  EXPECT_EQ(kept_.made(), 1u);
}

TEST_F(ResampledPicturesTest, APictureGoesWithItsSourceOrWhenTheSourceChanges) {
  Source();
  Source();
  Make(0);
  Make(1);
  ASSERT_EQ(kept_.bytes(), 2 * kPictureBytes);
  sources_[0].reset();
  ++sources_[1]->version;  // drawn into: the kept texels are of the old pixels
  kept_.EndFrame();
  EXPECT_EQ(kept_.size(), 0u);
  EXPECT_EQ(kept_.bytes(), 0u);
}

TEST_F(ResampledPicturesTest, BeyondTheBudgetTheLeastRecentlyDrawnGoFirst) {
  for (int i = 0; i < 5; ++i) Source();
  Make(0);
  Make(1);
  Make(2);
  // Drawn again: source 1 is now the least recently drawn.
  ASSERT_TRUE(Has(0));
  kept_.EndFrame();
  Make(3);
  EXPECT_TRUE(Has(0));
  EXPECT_FALSE(Has(1));
  EXPECT_TRUE(Has(2));
  EXPECT_TRUE(Has(3));
  EXPECT_EQ(kept_.bytes(), 3 * kPictureBytes);
}

TEST_F(ResampledPicturesTest, PicturesDrawnInTheFrameStayWhateverTheyWeigh) {
  for (int i = 0; i < 5; ++i) Source();
  for (std::size_t i = 0; i < 3; ++i) Make(i);
  // One frame draws all five: none goes, though they weigh more than the budget.
  for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(Has(i));
  for (std::size_t i = 3; i < 5; ++i) {
    auto picture = std::make_shared<Surface>();
    picture->width = picture->height = 100;
    kept_.Keep(Key(i), sources_[i], std::move(picture));
  }
  kept_.EndFrame();
  EXPECT_EQ(kept_.size(), 5u);
  EXPECT_EQ(kept_.bytes(), 5 * kPictureBytes);
  // The frame after draws two of them: the rest give room back down to the budget.
  ASSERT_TRUE(Has(0));
  ASSERT_TRUE(Has(4));
  kept_.EndFrame();
  EXPECT_EQ(kept_.size(), 3u);
  EXPECT_EQ(kept_.bytes(), 3 * kPictureBytes);
  EXPECT_TRUE(Has(0));
  EXPECT_TRUE(Has(4));
}

}  // namespace
}  // namespace platform::sdl
