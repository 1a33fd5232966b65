// How the game asks the C library to hand out memory; the game and the tools
// that measure it start with it alike. glibc's heap needs a word
// (allocator_glibc.cpp); Windows' does not (allocator_windows.cpp).
#pragma once

namespace platform {

void TuneAllocator();

}  // namespace platform
