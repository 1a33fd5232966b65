// Mouse input through SDL's event queue, read the way the frame loop reads it:
// one pump of window messages, then the button mask and the pointer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
}  // namespace platform::sdl
