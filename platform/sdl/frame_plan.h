// Decisions over a frame's draw list that need no GL: what the executor may
// leave out. Each is a rule over plain values, tested without a context;
// the renderer asks them and carries out the rest.
#pragma once

#include <cstddef>

#include "platform/sdl/draw_list.h"

namespace platform::sdl {

// The operation paints every pixel of its target with no regard for what
// was there: an upright picture over the whole target, opaque, at full
// strength.
bool PaintsWholeTarget(const DrawList& list, const DrawOp& op);

// The clear at `i` is painted over at once by the operation after it, on
// the same target: a full-screen pass saved on most screens.
bool ClearHidden(const DrawList& list, std::size_t i);

}  // namespace platform::sdl
