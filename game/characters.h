// The cast, once: who each sea creature is under both numberings the game
// keeps (PlayerCharacter for the player's choice, OrbKind for the board's
// orbs), every picture that shows it, and what it meets and throws in each
// battle. The character screen, the story and the battles all read it here.
#pragma once

#include <array>
#include <cstdint>

#include "game/game_progress.h"
#include "game/stages.h"

namespace game {

namespace orbs {
// The value of a board cell. Not the numbering of PlayerCharacter.
enum OrbKind : std::int32_t { Octopus = 0, Squid = 1, Wooper = 2, Clione = 3, Human = 4 };
}  // namespace orbs
using orbs::OrbKind;
inline constexpr int kOrbKinds = 5;

// A row of kCast, in PlayerCharacter order with the Human last.
enum class Who : std::uint8_t { Octopus, Clione, Wooper, Squid, Human };

struct Character {
  PlayerCharacter chosenAs;  // kNoCharacter: the Human cannot be chosen
  OrbKind orb;
  // Standing: the character screen, the story, and the opponent at rest.
  const char* portrait;
  const char* hit;     // the opponent being hit
  const char* beaten;  // the opponent beaten
  // As the player's own character in battle, and its profile on the
  // character screen; the Human has neither.
  const char* battlePortrait;
  const char* profile;
  const char* orbPicture;
  const char* orbHoverPicture;  // the Human's orb has none
  const char* orbBurstStrip;
  double centredScale;  // as an opponent drawn centred: the Human twice as large
  // For a playable character, per stage 1 to 3: whom it meets, the orb it
  // throws at each burst (named by the board's numbering, whatever its own),
  // and the cell of "img/hp.png" over its portrait (-1 none).
  std::array<Who, kStageCount> opponents;
  std::array<OrbKind, kStageCount> attackOrbs;
  std::array<int, kStageCount> hpFrameCells;
};

inline constexpr std::array<Character, 5> kCast{{
    {Octopus,
     orbs::Octopus,
     "img/oct1.png",
     "img/oct6.png",
     "img/oct7.png",
     "img/oct4.png",
     "img/takoex.png",
     "img/orb_tako.png",
     "img/orb_tako_mouseover.png",
     "img/orb_tako2.png",
     1.0,
     {Who::Clione, Who::Squid, Who::Human},
     {orbs::Octopus, orbs::Squid, orbs::Squid},
     {2, 1, 4}},
    {Clione,
     orbs::Clione,
     "img/clione3.png",
     "img/clione6.png",
     "img/clione7.png",
     "img/clione4.png",
     "img/clioneex.png",
     "img/orb_clione.png",
     "img/orb_clione_mouseover.png",
     "img/orb_clione2.png",
     1.0,
     {Who::Wooper, Who::Octopus, Who::Squid},
     {orbs::Squid, orbs::Wooper, orbs::Wooper},
     {3, 0, 3}},
    {Wooper,
     orbs::Wooper,
     "img/wooper1.png",
     "img/wooper5.png",
     "img/wooper6.png",
     "img/wooper4.png",
     "img/wooperex.png",
     "img/orb_wooper.png",
     "img/orb_wooper_mouseover.png",
     "img/orb_wooper2.png",
     1.0,
     {Who::Octopus, Who::Squid, Who::Human},
     {orbs::Wooper, orbs::Clione, orbs::Clione},
     {2, 3, 4}},
    {Squid,
     orbs::Squid,
     "img/ika2.png",
     "img/ika6.png",
     "img/ika7.png",
     "img/ika3.png",
     "img/ikaex.png",
     "img/orb_ika.png",
     "img/orb_ika_mouseover.png",
     "img/orb_ika2.png",
     1.0,
     {Who::Clione, Who::Octopus, Who::Human},
     {orbs::Clione, orbs::Human, orbs::Human},
     {-1, -1, 4}},
    {kNoCharacter,
     orbs::Human,
     "img/human.png",
     "img/human5.png",
     "img/human4.png",
     nullptr,
     nullptr,
     "img/orb_human.png",
     nullptr,
     "img/orb_human2.png",
     2.0,
     {},
     {},
     {-1, -1, -1}},
}};

inline constexpr int kPlayableCount = 4;

constexpr const Character& Cast(Who who) { return kCast[static_cast<std::size_t>(who)]; }

// The row of a chosen character (1 to 4), or -1 for any other value.
constexpr int ChosenRow(std::int32_t chosenCharacter) {
  for (int row = 0; row < kPlayableCount; ++row)
    if (kCast[static_cast<std::size_t>(row)].chosenAs == chosenCharacter) return row;
  return -1;
}
constexpr const Character* Chosen(std::int32_t chosenCharacter) {
  const int row = ChosenRow(chosenCharacter);
  return row >= 0 ? &kCast[static_cast<std::size_t>(row)] : nullptr;
}

// The character whose orb this is.
constexpr const Character& WithOrb(OrbKind kind) {
  for (const Character& c : kCast)
    if (c.orb == kind) return c;
  return kCast.back();
}

}  // namespace game
