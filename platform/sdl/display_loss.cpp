#include "platform/sdl/display_loss.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstring>

namespace platform::sdl {
namespace {

int DisplayLost(Display*) {
  // Only what is safe here: the connection is gone, and the exit handlers
  // (SDL's among them) would try to use it.
  constexpr const char kLine[] = "shionagi: the display connection was lost\n";
  const ssize_t ignored = write(STDERR_FILENO, kLine, std::strlen(kLine));
  (void)ignored;
  _exit(1);
}

}  // namespace

void EndGameWhenDisplayIsLost() { XSetIOErrorHandler(&DisplayLost); }

}  // namespace platform::sdl
