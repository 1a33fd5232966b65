/*
 * Writes the settings as one "name value" line for each row of kFields and reads them back
 * leniently. ParseSettings starts from the defaults and lets Take overwrite one setting at a time,
 * so a bad line leaves the others in force. Losses are gathered in why, and Remembered reports and
 * rewrites the text when it is not empty.
 */
#include "game/settings.h"

#include <charconv>
#include <vector>

#include "game/kept_lines.h"

namespace game {
namespace {

constexpr std::string_view kHeader = "# シオナギ settings";

// Each row sets one of the two pointers; a null number means the setting is a flag.
struct Field {
  std::string_view name;
  int Settings::*number = nullptr;
  bool Settings::*flag = nullptr;
};
const Field kFields[] = {
    {"music-volume", &Settings::musicVolume, nullptr},
    {"effect-volume", &Settings::effectVolume, nullptr},
    {"skip-every-line", nullptr, &Settings::skipEveryLine},
};

// Steps of ten only: 70 passes, 75 and 110 do not.
bool ValidVolume(int v) { return v >= 0 && v <= 100 && v % 10 == 0; }

const Field* FieldNamed(std::string_view name) {
  for (const Field& f : kFields)
    if (f.name == name) return &f;
  return nullptr;
}

// Sets the field from `value` when it is a number the field takes.
bool Take(const Field& f, std::string_view value, Settings& s) {
  int number = 0;
  const char* last = value.data() + value.size();
  const auto [rest, error] = std::from_chars(value.data(), last, number);
  if (error != std::errc() || rest != last) return false;
  if (f.number != nullptr) {
    if (!ValidVolume(number)) return false;
    s.*f.number = number;
  } else {
    if (number != 0 && number != 1) return false;
    s.*f.flag = number == 1;
  }
  return true;
}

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

Settings ParseSettings(std::string_view text, std::string& why) {
  Settings s;
  std::vector<bool> given(std::size(kFields), false);
  int dropped = 0;
  for (const std::string_view line : KeptLines(text)) {
    if (line.empty() || line.front() == '#') continue;
    const std::size_t blank = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, blank);
    // The line comes trimmed, so a blank inside it is always followed by a value.
    const std::string_view value =
        blank == std::string_view::npos ? "" : line.substr(line.find_first_not_of(" \t", blank));
    const Field* field = FieldNamed(name);
    if (value.empty()) {
      ++dropped;  // not a "name value" line at all
    } else if (field != nullptr) {
      // A name given twice keeps its last valid value. An unknown name with a value is passed over
      // uncounted.
      if (Take(*field, value, s))
        given[static_cast<std::size_t>(field - kFields)] = true;
      else
        ++dropped;
    }
  }
  why.clear();
  if (dropped > 0) why = "dropped " + CountOfLines(dropped) + " it could not read";
  std::string missing;
  // A dropped line leaves its field ungiven, so "music-volume 75" is reported both as dropped and
  // as using the default.
  for (std::size_t i = 0; i < given.size(); ++i)
    if (!given[i]) missing += (missing.empty() ? "" : ", ") + std::string(kFields[i].name);
  if (!missing.empty()) why += (why.empty() ? "" : "; ") + ("using the default for " + missing);
  return s;
}

}  // namespace game
