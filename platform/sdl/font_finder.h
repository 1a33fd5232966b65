// Picks the font file behind a face name through fontconfig. The game asks
// for "メイリオ", which a Linux desktop rarely has: asking fontconfig with
// the Japanese language tag makes the stand-in a face that has the kana and
// kanji, not a Latin face with boxes for every character.
#pragma once

#include <optional>
#include <string>

namespace platform::sdl {

struct FontFile {
  std::string path;
  int index = 0;      // face within a collection (.ttc)
  bool bold = false;  // the face itself is bold; no synthetic emboldening needed
};

std::optional<FontFile> FindFontFile(const std::string& face, bool bold);

// The kit's notion of "bold": the game's thickness scale runs 0..9.
constexpr bool IsBoldThickness(int thickness) { return thickness >= 7; }

}  // namespace platform::sdl
