#!/usr/bin/env python3
"""A picture's small file as its mipmaps drew it: as_mipmapped.py IN.png OUT.png DENSITY SCALE

The title's smaller buttons were long drawn at SCALE through trilinear
mipmaps: two levels, one a little larger and one a little smaller than the
draw, each filtered bilinearly and blended by the level of detail. Drawn
from one small file with bilinear filtering instead, no softening of a
sharp rendering gives that look back: the blend's detail lies on the grids
of both levels, which no one grid of texels shares. So this file is made
to be drawn: its texels are those whose bilinear draw at SCALE, about a
centre on a whole pixel (as the game places its pictures), comes closest
to the mipmapped draw of IN.png, the picture's own file, within the range
a texel can hold (a least-squares fit by projected gradient steps). The
file is DENSITY times the picture's size, its sides rounded up.

Colours are not weighted by alpha: mipmaps and bilinear filtering both
average the texels as they are stored. Only the standard library.
"""
import math
import os
import sys

# The PNG reading and writing of soften.py, beside this file; no compiled
# copy of it is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soften import read_png, write_png  # noqa: E402

STEPS = 200  # enough for the fit to settle: further steps change few texels by a level


def planes(width, height, rows):
    """The picture as four planes (r, g, b, a) of rows of floats."""
    return [[[float(row[x * 4 + c]) for x in range(width)] for row in rows] for c in range(4)]


def halved(plane):
    """The next mipmap level: each texel the mean of a 2 x 2 block."""
    out = []
    for y in range(0, len(plane) - 1, 2):
        top, bottom = plane[y], plane[y + 1]
        out.append([(top[x] + top[x + 1] + bottom[x] + bottom[x + 1]) / 4.0
                    for x in range(0, len(top) - 1, 2)])
    return out


def taps(pixels, offset, texels_per_pixel, count):
    """For each pixel along one axis, the two texels bilinear filtering reads
    and their weights: pixel i's centre at (i + 0.5 - offset) * texels_per_pixel
    texels from the file's edge, texels clamped to the file."""
    out = []
    for i in range(pixels):
        at = (i + 0.5 - offset) * texels_per_pixel - 0.5
        first = math.floor(at)
        weight = at - first
        out.append((min(max(first, 0), count - 1), min(max(first + 1, 0), count - 1), weight))
    return out


def sample(plane, across, down):
    """Bilinear filtering of `plane` at the pixels whose taps are given."""
    rows = [[line[a] * (1 - w) + line[b] * w for a, b, w in across] for line in plane]
    return [[rows[a][x] * (1 - w) + rows[b][x] * w for x in range(len(across))]
            for a, b, w in down]


def spread(residual, across, down, width, height):
    """The transpose of `sample`: each pixel's value handed back to the texels it read."""
    rows = [[0.0] * len(across) for _ in range(height)]
    for (a, b, w), line in zip(down, residual):
        ra, rb = rows[a], rows[b]
        for x, v in enumerate(line):
            ra[x] += v * (1 - w)
            rb[x] += v * w
    out = []
    for line in rows:
        texels = [0.0] * width
        for (a, b, w), v in zip(across, line):
            texels[a] += v * (1 - w)
            texels[b] += v * w
        out.append(texels)
    return out


def main():
    if len(sys.argv) != 5:
        sys.exit("usage: as_mipmapped.py IN.png OUT.png DENSITY SCALE")
    width, height, rows = read_png(sys.argv[1])
    density, scale = float(sys.argv[3]), float(sys.argv[4])
    file_w, file_h = math.ceil(width * density - 1e-9), math.ceil(height * density - 1e-9)
    # The level of detail of the draw and the two levels it blends.
    lod = math.log2(1.0 / scale)
    finer = math.floor(lod)
    blend = lod - finer
    if (width >> (finer + 1)) << (finer + 1) != width or (height >> (finer + 1)) << (finer + 1) != height:
        sys.exit(f"{sys.argv[1]}: its sides do not halve exactly down to the levels drawn")
    # The draw's box of whole pixels about a centre on a pixel's corner, and
    # where the picture's edges fall in it.
    half_w, half_h = width * scale / 2, height * scale / 2
    left, top = math.floor(-half_w), math.floor(-half_h)
    box_w, box_h = math.ceil(half_w) - left, math.ceil(half_h) - top
    off_x, off_y = -half_w - left, -half_h - top
    levels = planes(width, height, rows)
    for _ in range(finer):
        levels = [halved(p) for p in levels]
    coarser = [halved(p) for p in levels]

    def draw_of(side_w, side_h):
        """The taps of the draw reading a file of side_w x side_h texels."""
        return (taps(box_w, off_x, side_w / (width * scale), side_w),
                taps(box_h, off_y, side_h / (height * scale), side_h))

    fine_taps = draw_of(len(levels[0][0]), len(levels[0]))
    coarse_taps = draw_of(len(coarser[0][0]), len(coarser[0]))
    file_taps = draw_of(file_w, file_h)
    out_planes = []
    for c in range(4):
        fine = sample(levels[c], *fine_taps)
        coarse = sample(coarser[c], *coarse_taps)
        target = [[f * (1 - blend) + g * blend for f, g in zip(fl, gl)] for fl, gl in zip(fine, coarse)]
        texels = [[0.0] * file_w for _ in range(file_h)]
        for _ in range(STEPS):
            drawn = sample(texels, *file_taps)
            residual = [[t - d for t, d in zip(tl, dl)] for tl, dl in zip(target, drawn)]
            step = spread(residual, *file_taps, file_w, file_h)
            texels = [[min(255.0, max(0.0, v + 0.5 * s)) for v, s in zip(vl, sl)]
                      for vl, sl in zip(texels, step)]
        out_planes.append(texels)
    out = []
    for y in range(file_h):
        line = bytearray(file_w * 4)
        for x in range(file_w):
            for c in range(4):
                line[x * 4 + c] = round(out_planes[c][y][x])
        out.append(line)
    write_png(sys.argv[2], file_w, file_h, out)


if __name__ == "__main__":
    main()
