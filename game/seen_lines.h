// The lines the player has read, in any play: one key per step of a story
// scene, made from the step's text, so a line shared by several routes counts
// as read on all of them. Kept between runs as seen-lines.txt.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace game {

using LineKey = std::uint64_t;
// The key of a step's text (its rows joined); 0 for a step without text.
LineKey KeyOfText(std::string_view text);

class SeenLines {
 public:
  bool Has(LineKey key) const { return keys_.contains(key); }
  // True when the key is new.
  bool Add(LineKey key) { return key != 0 && keys_.insert(key).second; }
  std::size_t size() const { return keys_.size(); }

  std::string Format() const;
  // Every key the text holds, however damaged the rest: a broken line costs
  // that line only. `why` says what was lost (lines that could not be read,
  // or a text cut short) and how much was kept; empty when the text is whole.
  static SeenLines Parse(std::string_view text, std::string& why);

 private:
  std::unordered_set<LineKey> keys_;
};

}  // namespace game
