/*
 * Turns the platform's key, button and pointer readings into per-frame state and answers the
 * scenes' questions from it. UpdateKeyboard and UpdateMouse write the one shared InputState and
 * the queries only read it, so an answer holds until the next refresh. A hold is a counter above 0
 * and a press a counter equal to 1, so each refresh must run exactly once a frame.
 */
#include "input/input_state.h"

#include "platform/platform.h"

namespace input {
namespace {

// Held for three refreshes and then let go, a counter reads 1, 2, 3, 0.
void Count(std::int32_t& counter, bool held) { counter = held ? counter + 1 : 0; }

}  // namespace

InputState& State() {
  static InputState state;
  return state;
}

int UpdateKeyboard() {
  platform::KeyStates keys{};
  platform::GetKeyStates(keys);
  InputState& s = State();
  for (std::size_t i = 0; i < keys.size(); ++i) Count(s.keyHoldFrames[i], keys[i] != 0);
  return 0;
}

int UpdateMouse() {
  InputState& s = State();
  int x = s.mouseX, y = s.mouseY;
  platform::GetMousePosition(&x, &y);
  s.mouseX = x;
  s.mouseY = y;
  Count(s.leftHoldFrames, (platform::GetMouseButtons() & platform::kMouseLeft) != 0);
  Count(s.rightHoldFrames, (platform::GetMouseButtons() & platform::kMouseRight) != 0);
  Count(s.middleHoldFrames, (platform::GetMouseButtons() & platform::kMouseMiddle) != 0);
  s.wheelDelta = platform::GetMouseWheel(1);
  s.wheelTotal += s.wheelDelta;
  s.pointerIsFinger = platform::GetPointerKind() == platform::kPointerFinger;
  s.menuRequested = platform::GetMenuRequests(1) > 0;
  return 0;
}

bool KeyHeld(int keyCode) {
  // The range test comes first: a negative code cast to std::size_t would index far outside the
  // 256 counters.
  return keyCode >= 0 && keyCode < 256 &&
         State().keyHoldFrames[static_cast<std::size_t>(keyCode)] > 0;
}
bool ExitChordHeld() {
  return KeyHeld(platform::key::kE) && KeyHeld(platform::key::kS) && KeyHeld(platform::key::kC);
}
bool KeyPressed(int keyCode) {
  return keyCode >= 0 && keyCode < 256 &&
         State().keyHoldFrames[static_cast<std::size_t>(keyCode)] == 1;
}
bool MouseRightPressed() { return State().rightHoldFrames == 1; }
int WheelDelta() { return State().wheelDelta; }
bool MouseLeftHeld() { return State().leftHoldFrames > 0; }
bool MouseLeftPressed() { return State().leftHoldFrames == 1; }
int MouseX() { return State().mouseX; }
int MouseY() { return State().mouseY; }

bool MouseInRect(double x, double y, double width, double height) {
  const double mx = State().mouseX, my = State().mouseY;
  // Leaving out the far edges keeps touching rectangles from both claiming the pointer: with x 110
  // and width 128, 237 is inside and 238 is not.
  return x <= mx && mx < x + width && y <= my && my < y + height;
}

bool PointerHovers() { return !State().pointerIsFinger; }
bool PointerDrawn() { return !State().pointerIsFinger; }
bool PointerIsFinger() { return State().pointerIsFinger; }
bool MenuRequested() { return State().menuRequested; }

}  // namespace input
