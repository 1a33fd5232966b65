// The Japanese face the game carries where the system may have none (the
// browser, a Windows without Meiryo): Noto Sans CJK JP cut to the characters
// the game writes, in fonts/ of the run-time folder (tools/web/subset-font.sh).
#pragma once

#include <optional>

#include "platform/sdl/font_finder.h"

namespace platform::sdl {

std::optional<FontFile> BundledFontFile(bool bold);

}  // namespace platform::sdl
