// The lines of a text the player's machine keeps, read as the player meant
// them whatever system last saved or edited it: a UTF-8 byte order mark at
// the start, CRLF line ends and blanks around a line are not part of it, and
// a last line without its newline still counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

std::vector<std::string_view> KeptLines(std::string_view text);

// "1 line", "3 lines": for the one message about a damaged text.
std::string CountOfLines(int n);

}  // namespace game
