// Mouse input through SDL's event queue, read the way the frame loop reads it:
// one pump of window messages, then the button mask and the pointer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/input_tracker.h"
#include "tests/platform/sdl_fixture.h"

namespace platform::sdl {
namespace {

class SdlInputTest : public SdlFixture {
 protected:
  void Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = WindowId();
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = WindowId();
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  static Uint32 WindowId() {
    SDL_Window* w = SDL_GL_GetCurrentWindow();
    return w != nullptr ? SDL_GetWindowID(w) : 0;
  }
  // One frame's pump and refresh: whether the left button reads held.
  bool FrameSeesLeftHeld() {
    EXPECT_EQ(kit_->ProcessMessages(), 0);
    return (kit_->GetMouseButtons() & kMouseLeft) != 0;
  }
};

// Taps from touchpads arrive as a press and a release in one pump: they read
// as held for exactly one frame, never lost and never stuck.
TEST_F(SdlInputTest, PressAndReleaseBetweenTwoRefreshesReadAsOneFrameHeld) {
  Button(SDL_MOUSEBUTTONDOWN, 10, 10);
  Button(SDL_MOUSEBUTTONUP, 10, 10);
  EXPECT_TRUE(FrameSeesLeftHeld());
  // Every read within the frame agrees (the refresh reads the mask per button).
  EXPECT_NE(kit_->GetMouseButtons() & kMouseLeft, 0);
  EXPECT_FALSE(FrameSeesLeftHeld());
  EXPECT_FALSE(FrameSeesLeftHeld());

  // A press held over frames reads held until the frame that sees the release.
  Button(SDL_MOUSEBUTTONDOWN, 10, 10);
  std::vector<bool> seen;
  for (int i = 0; i < 3; ++i) seen.push_back(FrameSeesLeftHeld());
  Button(SDL_MOUSEBUTTONUP, 10, 10);
  seen.push_back(FrameSeesLeftHeld());
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false}));
}

// The same for keys, every one the game or its comforts read: a tap sent
// faster than a frame (remote desktops, macro keys) reads as held for one
// frame, in the key table and in the one-key query alike; a key held over
// frames reads as before, up in the frame that sees its release.
TEST_F(SdlInputTest, KeyTappedBetweenTwoRefreshesReadsAsOneFrameHeld) {
  const struct {
    SDL_Scancode scancode;
    int code;
  } keys[] = {{SDL_SCANCODE_F11, key::kF11},
              {SDL_SCANCODE_ESCAPE, key::kEscape},
              {SDL_SCANCODE_A, key::kA},
              {SDL_SCANCODE_E, key::kE}};
  const auto frameSeesHeld = [&](int code) {
    EXPECT_EQ(kit_->ProcessMessages(), 0);
    KeyStates states{};
    EXPECT_EQ(kit_->GetKeyStates(states), 0);
    const bool held = states[static_cast<std::size_t>(code)] != 0;
    EXPECT_EQ(kit_->IsKeyDown(code), held ? 1 : 0);
    return held;
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.code);
    Key(SDL_KEYDOWN, k.scancode);
    Key(SDL_KEYUP, k.scancode);
    std::vector<bool> seen;
    for (int i = 0; i < 3; ++i) seen.push_back(frameSeesHeld(k.code));
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));

    Key(SDL_KEYDOWN, k.scancode);
    seen.clear();
    for (int i = 0; i < 3; ++i) seen.push_back(frameSeesHeld(k.code));
    Key(SDL_KEYUP, k.scancode);
    seen.push_back(frameSeesHeld(k.code));
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true, false}));
  }
}

// A drag follows the motion events, the only source that sees every kind of
// pointer move, including warps and moves past the window's edge while held.
TEST_F(SdlInputTest, HeldPointerFollowsEveryMotionEvent) {
  Button(SDL_MOUSEBUTTONDOWN, 55, 175);
  ASSERT_TRUE(FrameSeesLeftHeld());
  struct Step {
    int x, y;
  };
  for (const Step s : {Step{105, 175}, Step{155, 175}, Step{205, 175}, Step{700, -20}}) {
    Motion(s.x, s.y);
    ASSERT_TRUE(FrameSeesLeftHeld());
    int x = -1, y = -1;
    kit_->GetMousePosition(&x, &y);
    EXPECT_EQ(x, s.x);
    EXPECT_EQ(y, s.y);
  }
  Button(SDL_MOUSEBUTTONUP, 205, 175);
  EXPECT_FALSE(FrameSeesLeftHeld());
}

// Fingers, straight into the tracker (SDL would stamp pushed events with the
// time of pushing).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, Uint32 at) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.timestamp = at;
  return e;
}
SDL_Event MouseMotion(Uint32 which, Uint32 at = 5000, int x = 20) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.timestamp = at;
  e.motion.x = x;
  e.motion.y = 30;
  return e;
}

// A finger is the pointer from its first touch until a mouse moves; the
// mouse events SDL makes from the finger do not count as a mouse.
TEST(InputTrackerFingers, AFingerIsThePointerUntilAMouseMoves) {
  InputTracker t;
  EXPECT_EQ(t.pointerKind(), kPointerMouse);
  t.Handle(MouseMotion(SDL_TOUCH_MOUSEID), nullptr);
  t.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, 100), nullptr);
  EXPECT_EQ(t.pointerKind(), kPointerFinger);
  t.Handle(MouseMotion(SDL_TOUCH_MOUSEID), nullptr);
  t.Handle(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f, 150), nullptr);
  EXPECT_EQ(t.pointerKind(), kPointerFinger);
  // The browser's own mouse moves just after a tap are no mouse either.
  t.Handle(MouseMotion(0, 400, 606), nullptr);
  EXPECT_EQ(t.pointerKind(), kPointerFinger);
  int x = 0, y = 0;
  t.PointerInWindow(nullptr, &x, &y);
  EXPECT_EQ(x, 20) << "the ghost does not move the pointer";
  t.Handle(MouseMotion(0), nullptr);
  EXPECT_EQ(t.pointerKind(), kPointerMouse);
}

// A two-finger tap asks for the menu once; a drag that a second finger
// brushes, a second finger that comes late, and two taps one after the
// other ask nothing.
TEST(InputTrackerFingers, OnlyATwoFingerTapAsksForTheMenu) {
  struct Step {
    Uint32 type;
    SDL_FingerID id;
    float x;
    Uint32 at;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int requests;
  };
  const Case cases[] = {
      {"two fingers together",
       {{SDL_FINGERDOWN, 1, 0.2f, 0},
        {SDL_FINGERDOWN, 2, 0.6f, 60},
        {SDL_FINGERUP, 1, 0.2f, 120},
        {SDL_FINGERUP, 2, 0.6f, 130}},
       1},
      {"a third finger adds nothing",
       {{SDL_FINGERDOWN, 1, 0.2f, 0}, {SDL_FINGERDOWN, 2, 0.6f, 60}, {SDL_FINGERDOWN, 3, 0.8f, 70}},
       1},
      {"the first finger shakes a little",
       {{SDL_FINGERDOWN, 1, 0.2f, 0},
        {SDL_FINGERMOTION, 1, 0.21f, 30},
        {SDL_FINGERDOWN, 2, 0.6f, 60}},
       1},
      {"the first finger drags",
       {{SDL_FINGERDOWN, 1, 0.2f, 0},
        {SDL_FINGERMOTION, 1, 0.3f, 30},
        {SDL_FINGERDOWN, 2, 0.6f, 60}},
       0},
      {"the second finger comes late",
       {{SDL_FINGERDOWN, 1, 0.2f, 0}, {SDL_FINGERDOWN, 2, 0.6f, 900}},
       0},
      {"one tap after another",
       {{SDL_FINGERDOWN, 1, 0.2f, 0}, {SDL_FINGERUP, 1, 0.2f, 40}, {SDL_FINGERDOWN, 2, 0.2f, 80}},
       0},
  };
  for (const Case& c : cases) {
    InputTracker t;
    for (const Step& s : c.steps) t.Handle(Finger(s.type, s.id, s.x, 0.5f, s.at), nullptr);
    EXPECT_EQ(t.TakeMenuRequests(true), c.requests) << c.what;
    EXPECT_EQ(t.TakeMenuRequests(true), 0) << c.what;
  }
}

// The page's menu button arrives as a user event.
TEST(InputTrackerFingers, ThePagesMenuButtonAsksForTheMenu) {
  InputTracker t;
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  e.user.code = kMenuButtonEventCode;
  t.Handle(e, nullptr);
  EXPECT_EQ(t.TakeMenuRequests(false), 1);
  EXPECT_EQ(t.TakeMenuRequests(true), 1);
  EXPECT_EQ(t.TakeMenuRequests(true), 0);
}

}  // namespace
}  // namespace platform::sdl
