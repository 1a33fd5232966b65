#include "game/seen_lines.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "game/kept_lines.h"

namespace game {
namespace {

constexpr std::string_view kHeader = "# シオナギ lines read";
constexpr std::string_view kEnd = "end";  // the last line: a text without it was cut

// The key a line holds (16 hex digits, as Format writes them), or 0.
LineKey KeyOfLine(std::string_view line) {
  LineKey key = 0;
  const char* last = line.data() + line.size();
  const auto [rest, error] = std::from_chars(line.data(), last, key, 16);
  return line.size() == 16 && error == std::errc() && rest == last ? key : 0;
}

}  // namespace

LineKey KeyOfText(std::string_view text) {
  if (text.empty()) return 0;
  // 64-bit FNV-1a: stable across builds and machines, unlike std::hash.
  LineKey h = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h == 0 ? 1 : h;
}

std::string SeenLines::Format() const {
  // Sorted, so that the same lines always make the same file.
  std::vector<LineKey> keys(keys_.begin(), keys_.end());
  std::sort(keys.begin(), keys.end());
  std::string out(kHeader);
  out += "\n";
  char hex[20];
  for (LineKey k : keys) {
    std::snprintf(hex, sizeof hex, "%016llx\n", static_cast<unsigned long long>(k));
    out += hex;
  }
  out += kEnd;
  out += "\n";
  return out;
}

SeenLines SeenLines::Parse(std::string_view text, std::string& why) {
  SeenLines seen;
  int dropped = 0;
  bool ended = false;
  const std::vector<std::string_view> lines = KeptLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.empty() || (i == 0 && line == kHeader)) continue;
    if (line == kEnd) {
      ended = true;
      continue;
    }
    if (const LineKey key = KeyOfLine(line); key != 0)
      seen.keys_.insert(key);
    else
      ++dropped;
  }
  why.clear();
  if (!ended) why = "cut short";
  if (dropped > 0)
    why += (why.empty() ? "" : "; ") + ("dropped " + CountOfLines(dropped) + " it could not read");
  if (!why.empty()) why += ", kept " + std::to_string(seen.size());
  return seen;
}

}  // namespace game
