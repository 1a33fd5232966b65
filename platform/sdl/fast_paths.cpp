/*
 * Turns a list of shortcut names, passed in or read from the environment, into the set that leaves
 * those shortcuts off.
 */
#include "platform/sdl/fast_paths.h"

#include <cstdio>
#include <cstdlib>

namespace platform::sdl {

FastPaths FastPaths::Off(std::string_view names, std::string* unknown) {
  FastPaths paths;
  while (!names.empty()) {
    const std::size_t start = names.find_first_not_of(", \t");
    if (start == std::string_view::npos) break;
    names.remove_prefix(start);
    // The last name may have no separator after it: npos is then cut down to the length left.
    const std::size_t end = std::min(names.find_first_of(", \t"), names.size());
    const std::string_view name = names.substr(0, end);
    names.remove_prefix(end);
    bool known = false;
    for (std::size_t i = 0; i < kFastPathNames.size(); ++i) {
      // No break on a match: "all" must pass here at every index to turn off each path.
      if (name != kFastPathNames[i] && name != "all") continue;
      paths = paths.Without(static_cast<FastPath>(i));
      known = true;
    }
    if (!known && unknown != nullptr) {
      if (!unknown->empty()) *unknown += ' ';
      *unknown += name;
    }
  }
  return paths;
}

FastPaths FastPaths::FromEnvironment() {
  const char* names = std::getenv("SHIONAGI_FAST_PATHS_OFF");
  // Unset leaves every path on; a string_view cannot be made from null.
  if (names == nullptr) return {};
  std::string unknown;
  const FastPaths paths = Off(names, &unknown);
  if (!unknown.empty())
    std::fprintf(stderr, "shionagi: SHIONAGI_FAST_PATHS_OFF names no such fast path: %s\n",
                 unknown.c_str());
  return paths;
}

}  // namespace platform::sdl
