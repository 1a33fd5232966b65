/*
 * Collects frame times and turns them into one JSON report. Flipped() closes a frame: it charges
 * the wall and CPU time since the previous flip to the scene last given to Frame(), so Frame()
 * must come before the flip that ends its frame. Time before the first Frame() counts for the run
 * alone. Json() works out the run's totals from the first and last readings.
 */
#include "tools/replay/frame_timing.h"

#include <algorithm>
#include <cstdio>

#include "platform/process_usage.h"

namespace tools {
namespace {

double Ms(FrameTiming::Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The value below which `q` of the sorted values lie (nearest rank).
double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // Adding just under 1 before truncating rounds up: 4 values at q 0.5 give 2.999999, so rank 2
  // and index 1.
  const auto rank = static_cast<std::size_t>(q * static_cast<double>(v.size()) + 0.999999);
  return v[std::min(v.size() - 1, rank == 0 ? 0 : rank - 1)];
}

void AppendSpan(std::string& out, const FrameTiming::Span& s) {
  const double median = Quantile(s.intervalsMs, 0.5);
  const double p99 = Quantile(s.intervalsMs, 0.99);
  const double max =
      s.intervalsMs.empty() ? 0 : *std::max_element(s.intervalsMs.begin(), s.intervalsMs.end());
  const auto late =
      std::count_if(s.intervalsMs.begin(), s.intervalsMs.end(), [](double ms) { return ms > 20; });
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"frames\":%d,\"presentedFrames\":%d,\"wallSeconds\":%.3f,\"cpuSeconds\":%.3f,"
                "\"cpuMsPerFrame\":%.3f,\"presentIntervalMs\":{\"median\":%.3f,\"p99\":%.3f,"
                "\"max\":%.3f},\"intervalsOver20ms\":%ld,\"intervals\":%zu}",
                s.frames, s.presented, s.wallSeconds, s.cpuSeconds,
                s.frames > 0 ? s.cpuSeconds * 1000.0 / s.frames : 0.0, median, p99, max,
                static_cast<long>(late), s.intervalsMs.size());
  out += buf;
}

}  // namespace

FrameTiming::FrameTiming()
    : start_(Clock::now()),
      lastFlip_(start_),
      startCpu_(platform::ProcessCpuSeconds()),
      lastFlipCpu_(startCpu_) {
  // Room for 65536 intervals, about 18 minutes at 60 frames per second, before the vector must
  // grow.
  whole_.intervalsMs.reserve(1 << 16);
}

void FrameTiming::Flipped(bool presented, Clock::time_point shownAt) {
  const auto now = Clock::now();
  const double cpu = platform::ProcessCpuSeconds();
  Span* scene = scene_ >= 0 ? &scenes_[scene_] : nullptr;
  if (scene != nullptr) {
    scene->wallSeconds += Ms(now - lastFlip_) / 1000.0;
    scene->cpuSeconds += cpu - lastFlipCpu_;
  }
  lastFlip_ = now;
  lastFlipCpu_ = cpu;
  // Read before it is overwritten: the interval test below needs the previous flip's state. For
  // flips shown, shown, skipped, shown, only the second adds an interval.
  const bool afterPresented = lastPresented_;
  lastPresented_ = presented;
  if (!presented) return;
  ++whole_.presented;
  if (scene != nullptr) ++scene->presented;
  // Only frames that follow a presented frame measure the beat: after a
  // still stretch the gap is the stillness, not a late frame.
  if (shownOnce_ && afterPresented) {
    const double interval = Ms(shownAt - lastShown_);
    whole_.intervalsMs.push_back(interval);
    if (scene != nullptr) scene->intervalsMs.push_back(interval);
  }
  // Set once, at the first presented frame; stays -1 if no answer was noted or nothing was
  // presented.
  if (!shownOnce_ && answeredAt_ != Clock::time_point{}) startMs_ = Ms(shownAt - answeredAt_);
  shownOnce_ = true;
  lastShown_ = shownAt;
}

void FrameTiming::Frame(int scene) {
  scene_ = scene;
  ++whole_.frames;
  ++scenes_[scene].frames;
}

std::string FrameTiming::Json() const {
  // A copy, since whole_ never accumulates its seconds; time after the last flip is left out.
  Span whole = whole_;
  whole.wallSeconds = Ms(lastFlip_ - start_) / 1000.0;
  whole.cpuSeconds = lastFlipCpu_ - startCpu_;
  std::string out = "{\"run\":";
  AppendSpan(out, whole);
  out += ",\"scenes\":{";
  bool first = true;
  for (const auto& [id, span] : scenes_) {
    if (!first) out += ',';
    first = false;
    out += "\"" + std::to_string(id) + "\":";
    AppendSpan(out, span);
  }
  char tail[128];
  std::snprintf(tail, sizeof tail, "},\"peakResidentKiB\":%ld,\"startMs\":%.1f}\n",
                platform::PeakResidentKiB(), startMs_);
  return out + tail;
}

}  // namespace tools
