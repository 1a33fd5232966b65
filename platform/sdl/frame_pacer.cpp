/*
 * Two schedules over the same period: FramePacer sleeps until each deadline, while FrameSchedule
 * never sleeps and counts the frames that have fallen due.
 */
#include "platform/sdl/frame_pacer.h"

#include <thread>

namespace platform::sdl {

PacerClock::time_point NextFrameDeadline(PacerClock::time_point deadline,
                                         PacerClock::time_point now, PacerClock::duration period,
                                         int maxFramesLate) {
  const auto next = deadline + period;
  // At a 16.7 ms period and a limit of 3, a next deadline 60 ms past restarts from now, while one
  // 40 ms past is kept.
  if (now - next > period * maxFramesLate) return now + period;
  return next;
}

void FramePacer::Wait() {
  auto now = PacerClock::now();
  if (!started_) {
    started_ = true;
    deadline_ = now + kPeriod;
  }
  // sleep_until blocks in the kernel (nanosleep): no core spins while waiting.
  if (ShowTime(deadline_, now) > now) {
    std::this_thread::sleep_until(deadline_);
    now = PacerClock::now();
  }
  deadline_ = NextFrameDeadline(deadline_, now, kPeriod, kMaxFramesLate);
}

int FrameSchedule::Due(PacerClock::time_point now) {
  const auto period = FramePacer::kPeriod;
  if (!started_ || now - next_ > period * kMaxFramesLate) {
    started_ = true;
    next_ = now + period;
    return 1;
  }
  int due = 0;
  // With next_ 40 ms behind, the steps at 0, 16.7 and 33.3 ms give 3.
  for (; next_ <= now; next_ += period) ++due;
  return due;
}

}  // namespace platform::sdl
