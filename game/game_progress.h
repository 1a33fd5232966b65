// What one scene hands on to later ones: the chosen character and the score
// and moves of the current or last battle. Lives for the whole process.
#pragma once

#include <cstdint>

namespace game {

enum PlayerCharacter : std::int32_t {
  kNoCharacter = 0,
  Octopus = 1,
  Clione = 2,
  Wooper = 3,
  Squid = 4
};

struct GameProgress {
  std::int32_t chosenCharacter = kNoCharacter;
  std::int32_t score = 0;
  std::int32_t movesUsed = 0;
  double scoreBase = 0.0;
  friend bool operator==(const GameProgress&, const GameProgress&) = default;
};

// The one process-wide record.
GameProgress& Progress();

}  // namespace game
