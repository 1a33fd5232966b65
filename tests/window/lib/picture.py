#!/usr/bin/env python3
"""Reads the game's screen from 640 x 480 screenshots of its client area.

SHOT is raw 8-bit RGB (ImageMagick's rgb: format), as the tests take them.

  picture.py cover SHOT X Y REF         fraction (0..1) of REF's opaque pixels
                                        that SHOT shows unchanged with REF's
                                        top-left corner at (X, Y)
  picture.py which SHOT X Y REF...      which REF (counted from 0) SHOT shows
                                        best at (X, Y), and its cover
  picture.py mean SHOT X Y W H          mean brightness (0..255) of a region
  picture.py ink SHOT X Y W H           fraction of the region that is dark
                                        (text on a light panel)
  picture.py battle SHOT IMG_DIR        the battle screen as "MOVES_LEFT COVER
                                        BOARD WORST END": the moves-left counter
                                        read and how well it fits, the 6 x 6
                                        board row by row (an orb kind 0-4 a
                                        cell, a-d for the lit orb under the
                                        pointer, "?" where no orb picture fits)
                                        and its worst cell's cover, and how much
                                        of the end panel shows

REF is a PNG file, or PATH:X,Y,W,H for one cell of a picture strip. With
PICTURE_CACHE set to a folder, decoded REFs are kept there between runs.

The game draws its pictures unscaled at whole pixels, so where a picture is
opaque the screen holds its exact colours; only the opaque pixels are
compared, since what shows through the others depends on what lies under
them. "Cover" rather than a mean error, so that the mouse cursor or a line of
text over part of a picture does not hide that the picture is there.
ImageMagick does the decoding (there is no image library for Python here).
"""
import hashlib
import os
import subprocess
import sys

SHOT_W, SHOT_H = 640, 480
TOLERANCE = 12  # per channel: room for rounding in the GL blend
BOARD_LEFT, BOARD_TOP, CELL = 30, 150, 50
ORBS = ["orb_tako", "orb_ika", "orb_wooper", "orb_clione", "orb_human"]
COUNTER_X, COUNTER_Y = 540, 380
END_X, END_Y = 110, 160  # the 420 x 160 panel centred on the screen
CELL_SIGNS = "01234abcd"  # an orb kind, or a letter for the lit orb of kind 0-3


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


class Picture:
    """The opaque pixels of an RGBA picture, each as (x, y, offset, r, g, b)
    with offset its place in a screenshot relative to the picture's corner."""

    def __init__(self, w, h, data):
        self.w, self.h = w, h
        self.opaque = []
        for i in range(w * h):
            if data[4 * i + 3] == 255:
                x, y = i % w, i // w
                self.opaque.append((x, y, 3 * (y * SHOT_W + x)) + tuple(data[4 * i:4 * i + 3]))


def parse(ref):
    path, _, cell = ref.partition(":")
    if cell:
        x, y, w, h = (int(v) for v in cell.split(","))
        return path, (w, h), ["(", path, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", ")"]
    return path, png_size(path), [path]


def decode(refs):
    """Decodes every REF in one run of ImageMagick: starting it is the slow part."""
    args, sizes = ["convert"], []
    for ref in refs:
        _, size, arg = parse(ref)
        args += arg
        sizes.append(size)
    args += ["-depth", "8", "rgba:-"]
    data = subprocess.run(args, check=True, capture_output=True).stdout
    result, at = [], 0
    for w, h in sizes:
        result.append(data[at:at + 4 * w * h])
        at += 4 * w * h
    if at != len(data):
        sys.exit("picture.py: ImageMagick gave %d bytes, not %d" % (len(data), at))
    return result


def pictures(refs):
    cache = os.environ.get("PICTURE_CACHE")
    names = [os.path.join(cache, hashlib.sha1(s.encode()).hexdigest() + ".rgba") if cache else None
             for s in refs]
    raw = [open(n, "rb").read() if n and os.path.exists(n) else None for n in names]
    missing = [k for k, r in enumerate(raw) if r is None]
    if missing:
        for k, data in zip(missing, decode([refs[k] for k in missing])):
            raw[k] = data
            if names[k]:
                with open(names[k], "wb") as f:
                    f.write(data)
    return [Picture(*parse(s)[1], data) for s, data in zip(refs, raw)]


class Shot:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        if len(self.data) != SHOT_W * SHOT_H * 3:
            sys.exit("picture.py: %s is not a raw 640 x 480 RGB picture" % path)

    def cover(self, picture, x0, y0, step=1):
        d, base, t = self.data, 3 * (y0 * SHOT_W + x0), TOLERANCE
        inside = 0 <= x0 and x0 + picture.w <= SHOT_W and 0 <= y0 and y0 + picture.h <= SHOT_H
        hits = total = 0
        for k in range(0, len(picture.opaque), step):
            px, py, off, r, g, b = picture.opaque[k]
            if not inside and not (0 <= x0 + px < SHOT_W and 0 <= y0 + py < SHOT_H):
                continue
            total += 1
            i = base + off
            if abs(d[i] - r) <= t and abs(d[i + 1] - g) <= t and abs(d[i + 2] - b) <= t:
                hits += 1
        return hits / total if total else 0.0

    def region(self, x0, y0, w, h):
        for y in range(y0, y0 + h):
            row = self.data[3 * (y * SHOT_W + x0):3 * (y * SHOT_W + x0 + w)]
            yield from (row[i:i + 3] for i in range(0, len(row), 3))

    def ink(self, x0, y0, w, h):
        return sum(1 for p in self.region(x0, y0, w, h) if max(p) < 100) / (w * h)

    def mean(self, x0, y0, w, h):
        return sum(sum(p) for p in self.region(x0, y0, w, h)) / (3 * w * h)


def read_cell(shot, orbs, x, y):
    """The best fitting orb picture's index and cover. Every third opaque
    pixel tells the kinds apart well enough, and a sure fit ends the search:
    this keeps a whole board quick in plain Python."""
    best, best_fit = 0, -1.0
    for k, orb in enumerate(orbs):
        fit = shot.cover(orb, x, y, step=3)
        if fit > best_fit:
            best, best_fit = k, fit
        if fit >= 0.97:
            break
    return best, best_fit


def battle(shot, img_dir):
    names = ORBS + [name + "_mouseover" for name in ORBS[:4]]
    refs = pictures(["%s/%s.png" % (img_dir, name) for name in names] +
                    ["%s/nokori%d.png" % (img_dir, n) for n in range(9)] +
                    ["%s/end.png" % img_dir])
    orbs, counters, end = refs[:len(names)], refs[len(names):-1], refs[-1]
    covers = [shot.cover(c, COUNTER_X, COUNTER_Y, step=2) for c in counters]
    left = max(range(len(covers)), key=lambda k: covers[k])
    rows, worst = [], 1.0
    for row in range(6):
        line = ""
        for col in range(6):
            k, fit = read_cell(shot, orbs, BOARD_LEFT + col * CELL, BOARD_TOP + row * CELL)
            worst = min(worst, fit)
            line += "?" if fit < 0.9 else CELL_SIGNS[k]
        rows.append(line)
    end_cover = shot.cover(end, END_X, END_Y, step=3)
    return "%d %.3f %s %.3f %.3f" % (left, covers[left], ",".join(rows), worst, end_cover)


def main(argv):
    if len(argv) == 6 and argv[1] == "cover":
        print("%.3f" % Shot(argv[2]).cover(pictures([argv[5]])[0], int(argv[3]), int(argv[4])))
    elif len(argv) >= 6 and argv[1] == "which":
        shot, x, y = Shot(argv[2]), int(argv[3]), int(argv[4])
        covers = [shot.cover(p, x, y) for p in pictures(argv[5:])]
        best = max(range(len(covers)), key=lambda k: covers[k])
        print("%d %.3f" % (best, covers[best]))
    elif len(argv) == 7 and argv[1] in ("mean", "ink"):
        shot, region = Shot(argv[2]), (int(v) for v in argv[3:7])
        print("%.4f" % (shot.mean if argv[1] == "mean" else shot.ink)(*region))
    elif len(argv) == 4 and argv[1] == "battle":
        print(battle(Shot(argv[2]), argv[3]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
