// How the last frame ended, for tools that measure frame timing. Not used by
// the game.
#pragma once

#include <optional>

#include "platform/backend.h"
#include "platform/sdl/frame_pacer.h"

namespace platform::sdl {

struct FrameReport {
  bool presented = false;            // false: the picture on screen was kept
  PacerClock::time_point shownAt{};  // when the last presented frame was swapped in
  int presentedFrames = 0;           // since the start
};

// Empty when `backend` is not a running SDL backend.
std::optional<FrameReport> LastFrameReport(Backend& backend);

}  // namespace platform::sdl
