/*
 * Turns script text into a list of events in frame order, and applies such events one at a time to
 * the input state. Parsing throws at the first bad line, so a caller gets either the whole script
 * or an exception. Apply checks nothing itself and only masks key codes to 8 bits: it relies on
 * the parser for what a and b hold.
 */
#include "platform/recording/input_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <sstream>

#include "platform/platform.h"

namespace platform {
namespace {

// True only when the whole text is a number that fits an int: "-3" passes, while "12x", "+5" and
// an empty string fail.
bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// 0 stands for an unknown name, since a button is a set bit.
int ButtonBit(const std::string& name) {
  if (name == "L") return kMouseLeft;
  if (name == "R") return kMouseRight;
  if (name == "M") return kMouseMiddle;
  return 0;
}

}  // namespace

int KeyCodeFromName(const std::string& name) {
  // Scan codes of the letters A..Z.
  static constexpr std::array<int, 26> kLetters{
      key::kA, key::kB, key::kC, key::kD, key::kE, key::kF, key::kG, key::kH, key::kI,
      key::kJ, key::kK, key::kL, key::kM, key::kN, key::kO, key::kP, key::kQ, key::kR,
      key::kS, key::kT, key::kU, key::kV, key::kW, key::kX, key::kY, key::kZ};
  // A lone digit is no letter and falls through to the number: "7" is key code 7.
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
    return kLetters[std::toupper(static_cast<unsigned char>(name[0])) - 'A'];
  int code = 0;
  if (ParseInt(name, code) && code >= 0 && code <= 255) return code;
  return -1;
}

std::vector<InputEvent> ParseInputScript(std::istream& in) {
  std::vector<InputEvent> events;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;

    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);

    InputEvent e;
    if (!ParseInt(w[0], e.frame) || e.frame < 1) throw ScriptError(lineNo, "bad frame number");
    if (w.size() < 2) throw ScriptError(lineNo, "missing event");
    const std::string& name = w[1];
    const std::size_t args = w.size() - 2;
    // An exact count, so surplus words are refused too. Branches with arguments call it before
    // they read w[2] or w[3].
    auto need = [&](std::size_t n) {
      if (args != n)
        throw ScriptError(lineNo, name + " takes " + std::to_string(n) + " argument(s)");
    };

    if (name == "move") {
      need(2);
      e.kind = InputEvent::Kind::Move;
      if (!ParseInt(w[2], e.a) || !ParseInt(w[3], e.b))
        throw ScriptError(lineNo, "bad coordinates");
    } else if (name == "down" || name == "up") {
      need(1);
      e.kind = name == "down" ? InputEvent::Kind::Down : InputEvent::Kind::Up;
      e.a = ButtonBit(w[2]);
      if (e.a == 0) throw ScriptError(lineNo, "button must be L, R or M");
    } else if (name == "key") {
      need(2);
      e.a = KeyCodeFromName(w[2]);
      if (e.a < 0) throw ScriptError(lineNo, "unknown key " + w[2]);
      if (w[3] == "down")
        e.kind = InputEvent::Kind::KeyDown;
      else if (w[3] == "up")
        e.kind = InputEvent::Kind::KeyUp;
      else
        throw ScriptError(lineNo, "key state must be down or up");
    } else if (name == "wheel") {
      need(1);
      e.kind = InputEvent::Kind::Wheel;
      if (!ParseInt(w[2], e.a)) throw ScriptError(lineNo, "bad wheel count");
    } else if (name == "pointer") {
      need(1);
      e.kind = InputEvent::Kind::Pointer;
      if (w[2] != "mouse" && w[2] != "finger")
        throw ScriptError(lineNo, "pointer must be mouse or finger");
      e.a = w[2] == "finger" ? kPointerFinger : kPointerMouse;
    } else if (name == "menu") {
      need(0);
      e.kind = InputEvent::Kind::Menu;
    } else if (name == "close") {
      need(0);
      e.kind = InputEvent::Kind::Close;
    } else {
      throw ScriptError(lineNo, "unknown event " + name);
    }
    events.push_back(e);
  }
  // Stable, so events of one frame keep their order in the script: a down and an up both in frame
  // 5 are applied as written. The playback relies on ascending frames.
  std::stable_sort(events.begin(), events.end(),
                   [](const InputEvent& x, const InputEvent& y) { return x.frame < y.frame; });
  return events;
}

void ScriptedInput::Apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::Move: mouseX = e.a, mouseY = e.b; break;
    case K::Down: buttons |= e.a; break;
    case K::Up: buttons &= ~e.a; break;
    case K::KeyDown: keys[static_cast<std::size_t>(e.a & 0xff)] = 1; break;
    case K::KeyUp: keys[static_cast<std::size_t>(e.a & 0xff)] = 0; break;
    // Wheel turns add up until they are read with a clear, as menu requests do; the other kinds
    // set or reset a state.
    case K::Wheel: wheel += e.a; break;
    case K::Close: closeRequested = true; break;
    case K::Pointer: pointer = e.a; break;
    case K::Menu: ++menuRequests; break;
  }
}

}  // namespace platform
