// A picture only ever drawn shrunk reads only its smaller mipmap levels: a
// title button of 1152 x 648 drawn at a fifth of its size samples levels 2
// and 3, never the 3 MB of level 0 or the level below it. When its levels are
// made (on the first frame that draws it shrunk) such a picture gets only the
// levels from the first one its draws so far read (Renderer::MakeLevels); a
// later draw that needs a finer level has the picture read again from its
// file, once, and its levels are made again for every draw seen. What the
// draws have read only ever grows, so a picture is read again at most once
// for each level it gives back.
//
// Every draw stays the same texel for texel. The texture kept is the old one
// at 1 / 2^n of its size, holding the old one's levels n, n + 1, ...: a draw's
// level of detail drops by exactly n (the renderer draws such pictures with a
// program that rounds it as the driver did on the whole picture) and the
// driver reads the same texels of the same levels with the same weights, as
// long as no draw's level of detail falls below n (the driver would clamp it
// to the largest level there) and n halvings of both sides are exact (a side
// of 37 halves to 18, not 18.5, which would shift the level of detail by a
// fraction).
#pragma once

#include "platform/sdl/draw_list.h"

namespace platform::sdl {

// Every draw also has pixels the lower bound below does not hold for: the
// picture's corners. The fragment shader clamps the texture coordinates to
// the cell, so in a 2 x 2 block of pixels at a corner whose neighbours fall
// outside the picture both derivatives shrink, and the driver may read any
// level there, the largest too. A draw that lets go of levels is only the
// same when those corner pixels read nothing but fully transparent texels:
// this is how far from each corner, in texels of the largest level, the
// corner pixels of an upright draw with level of detail `lod` may read (two
// pixels' worth of texels, and two texels of the level below the one it reads).
int CornerTexelsRead(float lod);

// The side of the square at each corner of a `width x height` picture (rows
// of `pitch` bytes, 4 bytes a texel, alpha at byte `alpha`) whose texels are
// all fully transparent, up to a side of 512.
int ClearCorners(const unsigned char* texels, int width, int height, int pitch, int alpha);

// A lower bound of the level of detail with which the driver samples the
// triangles `vertices` (`count` of them, three vertices each) of a picture
// of `width x height` texels. The driver takes the larger of the texel
// footprint's lengths along x and y (or, in its faster form, the largest of
// the four derivatives); both are at least the largest derivative, which is
// what this takes. Infinity for triangles that cover no area.
float LeastLevelOfDetail(const DrawVertex* vertices, int count, int width, int height);

// How many of the largest levels of a `width x height` picture need not be
// kept for draws whose least level of detail is `finest`: the whole levels
// below it, less a margin for the driver's rounding, and no more than halve
// both sides exactly.
int LevelsUnread(float finest, int width, int height);

}  // namespace platform::sdl
