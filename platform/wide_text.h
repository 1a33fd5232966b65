// UTF-8, the game's text everywhere, to and from UTF-16, Windows' own.
#pragma once

#include <string>
#include <string_view>

namespace platform::windows {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

}  // namespace platform::windows
