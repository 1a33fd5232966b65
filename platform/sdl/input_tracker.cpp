#include "platform/sdl/input_tracker.h"

#include <SDL_mouse.h>

#include "platform/sdl/key_map.h"

namespace platform::sdl {
namespace {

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
      x_ = e.motion.x;
      y_ = e.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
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

void InputTracker::ReleaseAll() {
  keys_.fill(0);
  pressedSincePumpKeys_.fill(0);
  readKeys_.fill(0);
  buttons_ = 0;
  pressedSincePump_ = 0;
  if (captured_) {
    SDL_CaptureMouse(SDL_FALSE);
    captured_ = false;
  }
}

int InputTracker::TakeWheel(bool clear) {
  const int w = wheel_;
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
