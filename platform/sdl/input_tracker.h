// Keyboard and mouse state kept from SDL's events: keys by the game's codes,
// buttons as the game's bits, the pointer in window pixels, wheel notches.
#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

#include "platform/platform.h"

namespace platform::sdl {

class InputTracker {
 public:
  // `window` is the game's window (for capturing the mouse during a drag).
  void Handle(const SDL_Event& event, SDL_Window* window);
  // Everything up: a window that lost focus never sees the releases.
  void ReleaseAll();

  const KeyStates& keys() const { return keys_; }
  int buttons() const { return buttons_; }
  int TakeWheel(bool clear);
  // The pointer in window pixels. While a button is held the mouse is
  // captured, so this follows a drag beyond the window's edges.
  void PointerInWindow(SDL_Window* window, int* x, int* y) const;

 private:
  KeyStates keys_{};
  int buttons_ = 0;
  int wheel_ = 0;
  int x_ = 0, y_ = 0;
  bool captured_ = false;
};

}  // namespace platform::sdl
