#include "platform/sdl/input_tracker.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/key_map.h"

namespace platform::sdl {
namespace {

// How soon the second finger of a two-finger tap lands, and how far the
// first may drift meanwhile (a share of the window's width or height).
constexpr Uint32 kTwoFingerWindowMs = 400;
constexpr float kStillReach = 0.03f;

// Mouse events that SDL makes from a finger carry SDL_TOUCH_MOUSEID; they
// move the pointer but say nothing new about which device the player uses.
bool FromMouse(Uint32 which) { return which != SDL_TOUCH_MOUSEID; }

// Browsers follow a tap with mouse moves of their own (to where the finger
// was, when what lay under it goes away): a mouse that moves this soon after
// a finger is such a ghost, not the player's hand.
constexpr Uint32 kGhostMouseMs = 800;

// Other buttons give 0, which leaves the masks unchanged when set or cleared.
int ButtonBit(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return kMouseLeft;
    case SDL_BUTTON_RIGHT: return kMouseRight;
    case SDL_BUTTON_MIDDLE: return kMouseMiddle;
    default: return 0;
  }
}

}  // namespace

void InputTracker::Handle(const SDL_Event& e, SDL_Window* window) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int code = GameKeyCode(e.key.keysym.scancode);
      if (code > 0) SetKey(static_cast<std::size_t>(code), e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION:
      if (FromMouse(e.motion.which) && GhostOfAFinger(e.motion.timestamp)) break;
      x_ = e.motion.x;
      y_ = e.motion.y;
      if (FromMouse(e.motion.which)) pointerKind_ = kPointerMouse;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (FromMouse(e.button.which)) pointerKind_ = kPointerMouse;
      buttons_ |= ButtonBit(e.button.button);
      pressedSincePump_ |= ButtonBit(e.button.button);
      x_ = e.button.x;
      y_ = e.button.y;
      if (buttons_ != 0 && !captured_ && window != nullptr) {
        captured_ = SDL_CaptureMouse(SDL_TRUE) == 0;
      }
      break;
    case SDL_MOUSEBUTTONUP:
      buttons_ &= ~ButtonBit(e.button.button);
      x_ = e.button.x;
      y_ = e.button.y;
      if (buttons_ == 0 && captured_) {
        SDL_CaptureMouse(SDL_FALSE);
        captured_ = false;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: OnFinger(e.tfinger, e.type); break;
    case SDL_USEREVENT:
      if (e.user.code != kMenuButtonEventCode) break;
      ++menuRequests_;  // a finger's tap, on the page
      fingerAt_ = e.user.timestamp;
      break;
    case SDL_MOUSEWHEEL: {
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      wheel_ += notches;
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      if (e.window.event == SDL_WINDOWEVENT_ENTER) pointerInside_ = true;
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointerInside_ = false;
      break;
    default: break;
  }
}

void InputTracker::BeginPump() {
  pressedSincePump_ = 0;
  pressedSincePumpKeys_.fill(0);
  readKeys_ = keys_;
}

void InputTracker::SetKey(std::size_t code, bool down) {
  keys_[code] = down ? 1 : 0;
  if (down) pressedSincePumpKeys_[code] = 1;
  readKeys_[code] = keys_[code] | pressedSincePumpKeys_[code];
}

bool InputTracker::GhostOfAFinger(Uint32 at) const {
  return pointerKind_ == kPointerFinger && at - fingerAt_ < kGhostMouseMs;
}

void InputTracker::OnFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
  pointerKind_ = kPointerFinger;
  fingerAt_ = f.timestamp;
  if (type == SDL_FINGERUP) {
    fingersDown_ = std::max(0, fingersDown_ - 1);
    if (f.fingerId == first_.id) first_.still = false;
    return;
  }
  if (type == SDL_FINGERMOTION) {
    const bool far =
        std::fabs(f.x - first_.x) > kStillReach || std::fabs(f.y - first_.y) > kStillReach;
    if (f.fingerId == first_.id && far) first_.still = false;
    return;
  }
  if (fingersDown_ == 0) {
    first_ = {f.fingerId, f.x, f.y, f.timestamp, true};
  } else if (fingersDown_ == 1 && first_.still &&
             f.timestamp - first_.downAt <= kTwoFingerWindowMs) {
    ++menuRequests_;
    first_.still = false;  // a third finger asks nothing more
  }
  ++fingersDown_;
}

int InputTracker::TakeMenuRequests(bool clear) {
  const int n = menuRequests_;
  if (clear) menuRequests_ = 0;
  return n;
}

void InputTracker::ReleaseAll() {
  keys_.fill(0);
  pressedSincePumpKeys_.fill(0);
  readKeys_.fill(0);
  buttons_ = 0;
  pressedSincePump_ = 0;
  fingersDown_ = 0;
  first_.still = false;
  if (captured_) {
    SDL_CaptureMouse(SDL_FALSE);
    captured_ = false;
  }
}

int InputTracker::TakeWheel(bool clear) {
  const int w = wheel_;
  // Notches not cleared stay in the sum and are returned again.
  if (clear) wheel_ = 0;
  return w;
}

void InputTracker::PointerInWindow(SDL_Window* window, int* x, int* y) const {
  int px = x_, py = y_;
  // Motion events are the one source that follows every kind of pointer move
  // (on X11 the global state misses warps: remote desktops, tablets in
  // absolute mode, automation). Without a capture they stop at the window's
  // edge, so only then is the system asked.
  if (buttons_ != 0 && !captured_ && !pointerInside_ && window != nullptr) {
    // Both positions are in desktop coordinates, so a pointer at 1000 with the window at 1100
    // gives -100, left of the window.
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window, &wx, &wy);
    px = gx - wx;
    py = gy - wy;
  }
  *x = px;
  *y = py;
}

}  // namespace platform::sdl
