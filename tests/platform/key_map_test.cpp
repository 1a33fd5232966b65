// The SDL key table against the game's key codes.
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/platform.h"

namespace platform::sdl {
namespace {

TEST(KeyMap, GivesTheGameCodesForNamedKeys) {
  const std::pair<SDL_Scancode, int> cases[] = {
      {SDL_SCANCODE_E, key::kE},
      {SDL_SCANCODE_S, key::kS},
      {SDL_SCANCODE_C, key::kC},
      {SDL_SCANCODE_ESCAPE, key::kEscape},
      {SDL_SCANCODE_1, key::k1},
      {SDL_SCANCODE_0, key::k0},
      {SDL_SCANCODE_BACKSPACE, key::kBack},
      {SDL_SCANCODE_RETURN, key::kReturn},
      {SDL_SCANCODE_LCTRL, key::kLControl},
      {SDL_SCANCODE_LSHIFT, key::kLShift},
      {SDL_SCANCODE_RSHIFT, key::kRShift},
      {SDL_SCANCODE_LALT, key::kLAlt},
      {SDL_SCANCODE_SPACE, key::kSpace},
      {SDL_SCANCODE_Z, key::kZ},
      {SDL_SCANCODE_M, key::kM},
      {SDL_SCANCODE_UP, key::kUp},
      {SDL_SCANCODE_DOWN, key::kDown},
      {SDL_SCANCODE_LEFT, key::kLeft},
      {SDL_SCANCODE_RIGHT, key::kRight},
  };
  for (const auto& [sdl, code] : cases)
    EXPECT_EQ(GameKeyCode(sdl), code) << "scancode " << static_cast<int>(sdl);
}

TEST(KeyMap, NoTwoKeysShareACode) {
  // Two keys on one code would make one of them unreadable. The one
  // intended pair: the ISO '#' key reports as the backslash key it replaces.
  std::map<int, SDL_Scancode> seen;
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    const auto sc = static_cast<SDL_Scancode>(s);
    const int code = GameKeyCode(sc);
    if (code == 0 || sc == SDL_SCANCODE_NONUSHASH) continue;
    EXPECT_TRUE(code > 0 && code < 256);
    const auto [it, fresh] = seen.emplace(code, sc);
    EXPECT_TRUE(fresh) << "code " << code << " for scancodes " << it->second << " and " << s;
  }
  EXPECT_GT(seen.size(), 100u);  // letters, digits, F-keys, keypad, arrows, modifiers...
  EXPECT_EQ(GameKeyCode(SDL_SCANCODE_UNKNOWN), 0);
}

}  // namespace
}  // namespace platform::sdl
