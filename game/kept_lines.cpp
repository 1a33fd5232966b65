/*
 * Cuts a text into trimmed views of the caller's own buffer, so nothing is copied and the views
 * last only as long as that text does.
 */
#include "game/kept_lines.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::vector<std::string_view> KeptLines(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(Trimmed(text.substr(0, end)));
    // Without a newline the rest of the text is the last line. "a\n" gives one line, not a second
    // empty one.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

std::string CountOfLines(int n) { return std::to_string(n) + (n == 1 ? " line" : " lines"); }

}  // namespace game
