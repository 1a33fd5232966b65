#include "game/seen_lines.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

namespace game {
namespace {

constexpr std::string_view kHeader = "# シオナギ lines read";
constexpr std::string_view kEnd = "end";  // the last line: a text without it was cut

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

std::optional<SeenLines> SeenLines::Parse(std::string_view text, std::string& why) {
  SeenLines seen;
  int lineNumber = 0;
  bool ended = false;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;  // a last line without its newline was cut
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (ended) {
      why = "garbled after its end, at line " + std::to_string(lineNumber);
      return std::nullopt;
    }
    if (lineNumber == 1) {
      if (line != kHeader) {
        why = "garbled at line 1";
        return std::nullopt;
      }
      continue;
    }
    if (line == kEnd) {
      ended = true;
      continue;
    }
    LineKey key = 0;
    const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), key, 16);
    if (line.size() != 16 || error != std::errc() || rest != line.data() + line.size() ||
        key == 0) {
      why = "garbled at line " + std::to_string(lineNumber);
      return std::nullopt;
    }
    seen.keys_.insert(key);
  }
  if (!ended) {
    why = "cut short";
    return std::nullopt;
  }
  return seen;
}

}  // namespace game
