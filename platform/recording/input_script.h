// Scripted input for the recording backend: one event per line,
// "FRAME EVENT ARGS". Frames count from 1, the game loop's first pass; an
// event takes effect in its frame's input refresh and holds until changed.
//
//   move X Y | down L|R|M | up L|R|M | key NAME down|up | wheel N | close
//   | pointer mouse|finger | menu
//
// NAME is a letter A to Z or a key code number. `pointer` says what moves the
// pointer from then on (a finger's taps are the left button); `menu` is a
// finger's request for the menu. Blank lines and lines starting with '#' are
// ignored.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

struct InputEvent {
  enum class Kind { Move, Down, Up, KeyDown, KeyUp, Wheel, Close, Pointer, Menu };
  int frame = 0;
  Kind kind = Kind::Move;
  int a = 0;  // x, button bit, key code, wheel notches or PointerKind
  int b = 0;  // y
};

// The input the script has given so far, as the game's input queries read it.
struct ScriptedInput {
  KeyStates keys{};
  int mouseX = 0, mouseY = 0, buttons = 0, wheel = 0;
  int pointer = kPointerMouse;
  int menuRequests = 0;
  bool closeRequested = false;

  void Apply(const InputEvent& e);
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// Throws ScriptError naming the first malformed line.
std::vector<InputEvent> ParseInputScript(std::istream& in);

// The key code of a letter (A..Z, either case) or of a number 0..255; -1 if neither.
int KeyCodeFromName(const std::string& name);

}  // namespace platform
