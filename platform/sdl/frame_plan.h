// Decisions over a frame's draw list that need no GL: what the executor may
// leave out. Each is a rule over plain values, tested without a context;
// the renderer asks them and carries out the rest.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/sdl/changed_area.h"
#include "platform/sdl/draw_list.h"

namespace platform::sdl {

// The operation paints every pixel of its target with no regard for what
// was there: an upright picture over the whole target, opaque, at full
// strength.
bool PaintsWholeTarget(const DrawList& list, const DrawOp& op);

// The clear at `i` is painted over at once by the operation after it, on
// the same target: a full-screen pass saved on most screens.
bool ClearHidden(const DrawList& list, std::size_t i);

// The copy at `i` can be made by drawing the frame's operations before it
// into its picture, at the picture's density, instead of reading its
// target: a copy of the whole of a denser target into an opaque screen of
// the logical density, in a frame that so far cleared that target and drew
// only pictures and boxes on it, none of them reading the picture copied
// into. The copy comes out through another filter (the pictures' own, not
// a shrink of the target), and no longer reads the target, so that what it
// held may be covered (StillSeen).
bool CopyDrawnFromDraws(const DrawList& list, std::size_t i);

// The box of its target that operation `i` replaces whole, whatever was
// there: an upright picture or box at full strength, opaque, on whole device
// pixels; or, when passes run stretched (`stretched`), a stretched pass at
// full strength or faded over the copy just before it (blended with that
// copy at 640 x 480, the stretch replaces what is below).
std::optional<PixelBox> ReplacedBox(const DrawList& list, std::size_t i, bool stretched);

// For each operation from `begin` to `end` (`covers[i - begin]`), the
// largest box of its target that a later operation up to `end` replaces
// before anything reads that target (a copy of it not drawn from the draws,
// a picture or pass reading it); an empty box where there is none. One pass
// from the end. `drawnCopies` and `stretched` say which of those rules are on.
void PlanCovers(const DrawList& list, std::size_t begin, std::size_t end, bool drawnCopies,
                bool stretched, std::vector<PixelBox>& covers);

// What the executor draws of `op` when `cover` is replaced later: the rest
// of its box, in up to four boxes (empty ones drawn not at all, all empty
// when it is all replaced); no answer (drawn whole) when `cover` misses it.
// Copies, which draw into another picture, are always drawn whole.
using SeenBoxes = std::array<PixelBox, 4>;
std::optional<SeenBoxes> StillSeen(const DrawList& list, const DrawOp& op, const PixelBox& cover);

}  // namespace platform::sdl
