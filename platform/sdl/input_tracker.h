// Keyboard and mouse state kept from SDL's events: keys by the game's codes,
// buttons as the game's bits, the pointer in window pixels, wheel notches,
// whether a finger or a mouse moved the pointer last, and a finger's requests
// for the menu.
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

  // Called once per pump, before its events: a press seen in the previous
  // pump has now been read by one input refresh.
  void BeginPump();

  // Keys down, plus any pressed since the last pump even if already
  // released: remote desktops, macro keys and some keyboards send taps
  // shorter than a frame, which read as held for one frame.
  const KeyStates& keys() const { return readKeys_; }
  // Buttons down, plus any pressed since the last pump even if already
  // released: a tap shorter than a frame reads as held for one frame.
  int buttons() const { return buttons_ | pressedSincePump_; }
  int TakeWheel(bool clear);
  int pointerKind() const { return pointerKind_; }
  int TakeMenuRequests(bool clear);
  // The pointer in window pixels, as the motion events last placed it. While
  // a button is held the mouse is captured, so those events follow a drag
  // beyond the window's edges; only a drag that could not be captured and
  // has left the window asks the system where the pointer is.
  void PointerInWindow(SDL_Window* window, int* x, int* y) const;

 private:
  void SetKey(std::size_t code, bool down);

  KeyStates keys_{};
  KeyStates pressedSincePumpKeys_{};
  KeyStates readKeys_{};  // keys_ or pressedSincePumpKeys_
  int buttons_ = 0;
  int pressedSincePump_ = 0;
  int wheel_ = 0;
  int x_ = 0, y_ = 0;
  bool captured_ = false;
  bool pointerInside_ = true;
  int pointerKind_ = kPointerMouse;
  int menuRequests_ = 0;
  // A two-finger tap: the second finger lands soon after the first, which
  // has stayed where it landed (a drag that a second finger brushes is no
  // tap). Positions are SDL's, 0 to 1 across the window.
  struct FirstFinger {
    SDL_FingerID id = 0;
    float x = 0, y = 0;
    Uint32 downAt = 0;
    bool still = false;
  };
  FirstFinger first_;
  int fingersDown_ = 0;
  Uint32 fingerAt_ = 0;  // the last finger's event, in SDL's milliseconds
  void OnFinger(const SDL_TouchFingerEvent& e, Uint32 type);
  bool GhostOfAFinger(Uint32 at) const;
};

// The event the page's menu button sends (the browser kit pushes it).
constexpr Sint32 kMenuButtonEventCode = 0x6d656e75;  // "menu"

}  // namespace platform::sdl
