// How the game asks glibc to hand out memory; the game and the tools that
// measure it start with it alike.
#pragma once

namespace app {

void TuneAllocator();

}  // namespace app
