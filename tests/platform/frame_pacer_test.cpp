// The 60 Hz schedule: it keeps an exact average and forgives long stalls.
#include "platform/sdl/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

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

// Frames that take different times to draw, shown the way FlipScreen shows
// them: finished, then held to the deadline.
std::vector<PacerClock::time_point> ShowTimes(const std::vector<milliseconds>& drawing) {
  const auto period = FramePacer::kPeriod;
  PacerClock::time_point deadline = PacerClock::time_point{} + period, now{};
  std::vector<PacerClock::time_point> shown;
  for (auto d : drawing) {
    const auto finished = now + d;
    const auto at = ShowTime(deadline, finished);
    shown.push_back(at);
    deadline = NextFrameDeadline(deadline, at, period, FramePacer::kMaxFramesLate);
    now = at;
  }
  return shown;
}

TEST(FramePacer, UnevenDrawingIsShownAtAnEvenBeat) {
  const auto shown = ShowTimes(
      {milliseconds(2), milliseconds(15), milliseconds(1), milliseconds(9), milliseconds(16)});
  for (std::size_t i = 0; i < shown.size(); ++i)
    EXPECT_EQ(shown[i], PacerClock::time_point{} + FramePacer::kPeriod * (i + 1)) << "frame " << i;
}

TEST(FramePacer, ALateFrameIsShownAtOnceAndTheNextIsBackOnTheBeat) {
  const auto period = FramePacer::kPeriod;
  const auto shown = ShowTimes({milliseconds(2), milliseconds(25), milliseconds(2)});
  EXPECT_EQ(shown[1], shown[0] + milliseconds(25));  // late: not held to the next beat
  EXPECT_EQ(shown[2], PacerClock::time_point{} + period * 3);
}

TEST(FramePacer, AfterAStallTheBeatStartsAfreshWithoutRacing) {
  const auto period = FramePacer::kPeriod;
  const auto shown =
      ShowTimes({milliseconds(2), milliseconds(400), milliseconds(2), milliseconds(2)});
  // No burst of frames to make up for the lost time: one period apart again.
  EXPECT_EQ(shown[2] - shown[1], period);
  EXPECT_EQ(shown[3] - shown[2], period);
}

TEST(FramePacer, PeriodIsOneSixtiethOfASecond) {
  const auto sixty = FramePacer::kPeriod * 60;
  EXPECT_NEAR(std::chrono::duration<double>(sixty).count(), 1.0, 1e-6);
}

}  // namespace
}  // namespace platform::sdl

namespace platform::sdl {
namespace {

// Frames run over `seconds` when the page calls back every `interval`.
int FramesRun(std::chrono::microseconds interval, double seconds) {
  FrameSchedule schedule;
  int frames = 0;
  const auto end = PacerClock::time_point{} + std::chrono::duration_cast<PacerClock::duration>(
                                                  std::chrono::duration<double>(seconds));
  for (PacerClock::time_point now{}; now <= end; now += interval) frames += schedule.Due(now);
  return frames;
}

TEST(FrameSchedule, SixtyFramesASecondWhateverTheDisplayRate) {
  using std::chrono::microseconds;
  const struct {
    const char* display;
    microseconds interval;
  } cases[] = {
      {"60 Hz", microseconds(16667)},  {"120 Hz", microseconds(8333)},
      {"144 Hz", microseconds(6944)},  {"33 Hz (slow drawing)", microseconds(30303)},
      {"10 Hz", microseconds(100000)}, {"uneven 61 Hz", microseconds(16393)},
  };
  for (const auto& c : cases) EXPECT_NEAR(FramesRun(c.interval, 20.0), 1200, 2) << c.display;
}

TEST(FrameSchedule, AFastDisplayRunsNoFrameBetweenBeats) {
  FrameSchedule schedule;
  const PacerClock::time_point start{};
  EXPECT_EQ(schedule.Due(start), 1);
  EXPECT_EQ(schedule.Due(start + milliseconds(8)), 0);
  EXPECT_EQ(schedule.Due(start + milliseconds(17)), 1);
}

TEST(FrameSchedule, AfterAStallTheBeatStartsAfreshWithoutRacing) {
  FrameSchedule schedule;
  const PacerClock::time_point start{};
  EXPECT_EQ(schedule.Due(start), 1);
  const auto back = start + milliseconds(2000);  // a hidden tab
  EXPECT_EQ(schedule.Due(back), 1);
  EXPECT_EQ(schedule.Due(back + milliseconds(17)), 1);
  // A short stall within the limit is made up.
  EXPECT_EQ(schedule.Due(back + milliseconds(17) + milliseconds(100)), 6);
}

}  // namespace
}  // namespace platform::sdl
