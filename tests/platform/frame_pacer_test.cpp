// The 60 Hz schedule: it keeps an exact average and forgives long stalls.
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

using std::chrono::milliseconds;

TEST(FramePacer, DeadlineAdvancesByOnePeriodWhileOnTime) {
  const PacerClock::time_point start{};
  const auto period = FramePacer::kPeriod;
  // On time, or a frame or two late: the schedule holds, so the lost time is
  // made up by shorter sleeps afterwards.
  for (auto late : {milliseconds(0), milliseconds(20), milliseconds(40)})
    EXPECT_EQ(NextFrameDeadline(start, start + late, period, 3), start + period)
        << late.count() << " ms late";
}

TEST(FramePacer, LongStallRestartsTheSchedule) {
  const PacerClock::time_point start{};
  const auto period = FramePacer::kPeriod;
  const auto now = start + milliseconds(500);  // a window drag, a slow load
  EXPECT_EQ(NextFrameDeadline(start, now, period, 3), now + period);
}

TEST(FramePacer, PeriodIsOneSixtiethOfASecond) {
  const auto sixty = FramePacer::kPeriod * 60;
  EXPECT_NEAR(std::chrono::duration<double>(sixty).count(), 1.0, 1e-6);
}

}  // namespace
}  // namespace platform::sdl
