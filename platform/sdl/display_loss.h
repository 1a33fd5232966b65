// When the X server goes away under the game (closed, crashed, reset), Xlib
// reports it in three lines of its own and exits from inside whatever call
// noticed. The game says it in one line and ends at once, with a non-zero
// code: there is nothing left to draw to, and nothing to clean up that the
// system does not.
#pragma once

namespace platform::sdl {

// Takes over Xlib's handling of a lost display connection (X11 only).
void EndGameWhenDisplayIsLost();

}  // namespace platform::sdl
