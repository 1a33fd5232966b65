/*
 * Turns settings into text and back, with one table driving both directions. FormatSettings writes
 * a line per table row; ParseSettings looks each name up in the same rows and accepts the text
 * only if every row was given exactly once with a value in range.
 */
#include "game/settings.h"

#include <charconv>
#include <vector>

namespace game {
namespace {

constexpr std::string_view kHeader = "# シオナギ settings";

// Exactly one of the two pointers is set; number is tested first, and a null one means flag is
// followed.
struct Field {
  std::string_view name;
  int Settings::*number = nullptr;
  bool Settings::*flag = nullptr;
};
// A row added here becomes required: texts saved without it are refused as cut short.
const Field kFields[] = {
    {"music-volume", &Settings::musicVolume, nullptr},
    {"effect-volume", &Settings::effectVolume, nullptr},
    {"skip-every-line", nullptr, &Settings::skipEveryLine},
};

// Accepts 0, 10, 20 up to 100; 55 or 110 fails.
bool ValidVolume(int v) { return v >= 0 && v <= 100 && v % 10 == 0; }

}  // namespace

std::string FormatSettings(const Settings& s) {
  std::string out(kHeader);
  out += "\n";
  for (const Field& f : kFields) {
    const int value = f.number ? s.*f.number : (s.*f.flag ? 1 : 0);
    out += std::string(f.name) + " " + std::to_string(value) + "\n";
  }
  return out;
}

std::optional<Settings> ParseSettings(std::string_view text, std::string& why) {
  // Every line ends with a newline: a text without one at its end was cut.
  if (text.empty() || text.back() != '\n') {
    why = "cut short";
    return std::nullopt;
  }
  // Filled locally, so a failure midway hands out no partial settings.
  Settings s;
  std::vector<bool> seen(std::size(kFields), false);
  int lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    // A newline is always found, since the text was checked to end with one.
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    const std::string_view value = space == std::string_view::npos ? "" : line.substr(space + 1);
    int number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must fill the rest of the line, so "50 x" or a second space fails. This applies
    // to unknown names too.
    if (value.empty() || error != std::errc() || rest != value.data() + value.size()) {
      why = "garbled at line " + std::to_string(lineNumber);
      return std::nullopt;
    }
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
      const Field& f = kFields[i];
      if (f.name != name) continue;
      const bool fits = f.number ? ValidVolume(number) : (number == 0 || number == 1);
      // A repeated name is refused, even with the same value.
      if (!fits || seen[i]) {
        why = "garbled at line " + std::to_string(lineNumber);
        return std::nullopt;
      }
      seen[i] = true;
      if (f.number)
        s.*f.number = number;
      else
        s.*f.flag = number == 1;
    }
  }
  for (std::size_t i = 0; i < seen.size(); ++i)
    if (!seen[i]) {
      why = "cut short (no " + std::string(kFields[i].name) + ")";
      return std::nullopt;
    }
  return s;
}

}  // namespace game
