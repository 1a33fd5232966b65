// Frame timing of a run on the SDL backend, for the whole run and for each
// scene: frames, presented frames, wall and process CPU time (all threads),
// the intervals between presented frames that follow each other, peak
// resident memory.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace tools {

class FrameTiming {
 public:
  using Clock = std::chrono::steady_clock;

  FrameTiming();
  void Answered() { answeredAt_ = Clock::now(); }
  // A FlipScreen ended the frame of the scene last seen in Frame().
  void Flipped(bool presented, Clock::time_point shownAt);
  // A frame of `scene` was updated and drawn.
  void Frame(int scene);
  // The report as JSON.
  std::string Json() const;

  struct Span {
    int frames = 0, presented = 0;
    double wallSeconds = 0, cpuSeconds = 0;
    std::vector<double> intervalsMs;
  };

 private:
  Span whole_;
  std::map<int, Span> scenes_;
  int scene_ = -1;  // none yet: the start-up before the first frame
  Clock::time_point start_, lastFlip_, lastShown_, answeredAt_;
  double startCpu_ = 0, lastFlipCpu_ = 0;
  bool shownOnce_ = false;
  bool lastPresented_ = false;
  double startMs_ = -1;
};

}  // namespace tools
