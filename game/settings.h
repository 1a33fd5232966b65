// The player's settings, kept between runs as a short text of "name value"
// lines (settings.txt).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct Settings {
  int musicVolume = 100;       // percent, in steps of 10
  int effectVolume = 100;      // percent, in steps of 10
  bool skipEveryLine = false;  // Ctrl skips lines never read too
  friend bool operator==(const Settings&, const Settings&) = default;
};

std::string FormatSettings(const Settings& settings);
// The settings a text holds, or nothing with `why` set: a text cut short,
// garbled or out of range is not half believed. Names it does not know are
// passed over (a later version may add some).
std::optional<Settings> ParseSettings(std::string_view text, std::string& why);

}  // namespace game
