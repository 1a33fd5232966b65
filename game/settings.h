// The player's settings, kept between runs as a short text of "name value"
// lines (settings.txt).
#pragma once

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
// Every setting the text gives a readable value in range; the defaults for
// the rest. A broken line costs that setting only. `why` says what was lost
// (lines that could not be read, settings it does not hold); empty when
// nothing was. Names it does not know are passed over (a later version may
// add some); a setting given twice takes the later value.
Settings ParseSettings(std::string_view text, std::string& why);

}  // namespace game
