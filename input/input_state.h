// The keyboard and mouse as the scenes see them: hold counters refreshed once
// per frame, so a press is "new" in exactly one frame.
#pragma once

#include <array>
#include <cstdint>

namespace input {

struct InputState {
  std::array<std::int32_t, 256> keyHoldFrames{};
  std::int32_t mouseX = 0;
  std::int32_t mouseY = 0;
  std::int32_t leftHoldFrames = 0;
  std::int32_t rightHoldFrames = 0;
  std::int32_t middleHoldFrames = 0;
  std::int32_t wheelTotal = 0;
  std::int32_t wheelDelta = 0;
  // A finger moved the pointer last (its taps are the left button).
  bool pointerIsFinger = false;
  // A finger asked for the menu this frame (two fingers, or a menu button).
  bool menuRequested = false;
};

// The one process-wide input state.
InputState& State();

// Refresh steps, called by the frame loop (keyboard first). Both return 0.
int UpdateKeyboard();
int UpdateMouse();

bool KeyHeld(int keyCode);
bool KeyPressed(int keyCode);  // first frame of a press
// E, S and C held together: the way back to the title from every scene but
// the title. SceneMgr acts on it; a scene asks only to end its own frame.
bool ExitChordHeld();
bool MouseRightPressed();
int WheelDelta();  // notches this frame, positive away from the player
bool MouseLeftHeld();
bool MouseLeftPressed();  // first frame of a press
int MouseX();
int MouseY();
// Half-open: x <= mouseX < x + width and y <= mouseY < y + height.
bool MouseInRect(double x, double y, double width, double height);

// What the pointer can do, for screens that a finger uses differently. A
// finger points only while it touches: it cannot show what lies under it
// before it presses, and no cursor is drawn for it.
bool PointerHovers();
bool PointerDrawn();
bool PointerIsFinger();
bool MenuRequested();

}  // namespace input
