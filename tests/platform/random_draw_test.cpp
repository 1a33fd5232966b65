// The game's own draw must deal exactly what this library's
// std::uniform_int_distribution deals: the recorded draws and the scripted
// routes were made with it, and the browser build has another library.
#include "platform/random_draw.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(RandomDraw, MatchesTheDesktopLibrarysDistribution) {
  // Small ranges as the board deals them, ranges whose rejection threshold is
  // large (just above a power of two, near 2^31), and the widest int range.
  constexpr int kRanges[] = {1,
                             2,
                             4,
                             5,
                             6,
                             7,
                             29,
                             99,
                             255,
                             256,
                             65'536,
                             1'000'000,
                             (1 << 30) + 1,
                             2'000'000'000,
                             std::numeric_limits<int>::max()};
  for (const std::uint32_t seed : {0u, 1u, 5489u, 20'260'401u, 0xFFFF'FFFFu}) {
    for (const int maxInclusive : kRanges) {
      std::mt19937 ours(seed);
      std::mt19937 library(seed);
      std::uniform_int_distribution<int> dist(0, maxInclusive);
      for (int i = 0; i < 2000; ++i) {
        const int want = dist(library);
        ASSERT_EQ(DrawUpTo(ours, maxInclusive), want)
            << "seed " << seed << ", [0, " << maxInclusive << "], draw " << i;
      }
      // Both consumed the same engine outputs, rejections included.
      ASSERT_EQ(ours(), library()) << "seed " << seed << ", [0, " << maxInclusive << "]";
    }
  }
}

TEST(RandomDraw, EmptyOrNegativeRangeGivesZeroAndDrawsNothing) {
  for (const int maxInclusive : {0, -1, std::numeric_limits<int>::min()}) {
    std::mt19937 engine(7);
    EXPECT_EQ(DrawUpTo(engine, maxInclusive), 0);
    EXPECT_EQ(engine(), std::mt19937(7)()) << maxInclusive;
  }
}

}  // namespace
}  // namespace platform
