// Holds the frame loop to 60 frames per second whether or not the display's
// vertical sync throttles buffer swaps (under Xvfb, or with vsync forced off
// by the driver, it does not). A frame is drawn to the end first and then
// shown at its deadline, so that however long the drawing took, frames
// appear at an even beat. The deadline advances by exactly one period per
// frame so that the average rate stays exact; after a long stall it starts
// afresh rather than racing to catch up.
#pragma once

#include <chrono>

namespace platform::sdl {

using PacerClock = std::chrono::steady_clock;

// The deadline of the frame after `deadline`, given the time now. Pure, so
// that the catch-up rule can be checked without sleeping.
PacerClock::time_point NextFrameDeadline(PacerClock::time_point deadline,
                                         PacerClock::time_point now, PacerClock::duration period,
                                         int maxFramesLate);

// When a frame whose drawing was finished at `finished` is shown: at its
// deadline, or at once when it is late.
inline PacerClock::time_point ShowTime(PacerClock::time_point deadline,
                                       PacerClock::time_point finished) {
  return finished < deadline ? deadline : finished;
}

class FramePacer {
 public:
  static constexpr auto kPeriod =
      std::chrono::duration_cast<PacerClock::duration>(std::chrono::duration<double>(1.0 / 60.0));
  // Beyond this many frames behind, the schedule is dropped and restarted.
  static constexpr int kMaxFramesLate = 3;

  // Sleeps until the current frame's show time, then moves the deadline on.
  void Wait();

 private:
  bool started_ = false;
  PacerClock::time_point deadline_{};
};

// The browser's schedule. The page calls back once per display refresh, at
// whatever rate the display has (60, 120 or 144 Hz, or slower when drawing
// cannot keep up), and a frame may not sleep there. So each call runs the
// frames that are due by the clock: none when the display is ahead of the
// game, several when it is behind (only the last of them is drawn). After a
// stall of more than kMaxFramesLate frames (a hidden tab, a long load) the
// schedule starts afresh rather than racing to catch up.
class FrameSchedule {
 public:
  // Half a second: a display drawing at 10 Hz, with the odd slower frame
  // on a busy machine, still keeps the count.
  static constexpr int kMaxFramesLate = 30;

  // How many frames to run now. The first call runs one.
  int Due(PacerClock::time_point now);

 private:
  bool started_ = false;
  PacerClock::time_point next_{};  // when the next frame is due
};

}  // namespace platform::sdl
