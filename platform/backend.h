// What a platform backend implements. The free functions of platform.h forward
// to the installed backend through CheckedBackend, which keeps the rules every
// backend shares (checked_backend.h); with none installed they fail quietly.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  // The operations of operations.h.
  PLATFORM_OPERATIONS(PLATFORM_PURE)

  // Runs the frame loop: calls `frame` once a frame until it returns false.
  // A backend whose host drives the frames (the browser) may never return.
  virtual void RunFrames(const std::function<bool()>& frame) {
    while (frame()) {
    }
  }
  // 1 where the game may end itself (a desktop), 0 where its host keeps it
  // (a page).
  virtual int CanQuit() { return 1; }
  // The text arrives already formatted; recorded and drawn like DrawText with
  // the default font.
  virtual int DrawFormattedText(int x, int y, Color color, const char* text) = 0;
  virtual LiveCounts GetLiveCounts() const = 0;
};

// Installs the backend that the free functions use, behind the shared rules;
// returns the previous one.
std::unique_ptr<Backend> InstallBackend(std::unique_ptr<Backend> backend);
// The installed backend itself (not the front of shared rules).
Backend* CurrentBackend();

}  // namespace platform
