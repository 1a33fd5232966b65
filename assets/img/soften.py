#!/usr/bin/env python3
"""Softens a picture rendered at a fractional density: soften.py IN.png OUT.png SIGMA

rsvg-convert renders a picture at a fraction of its size with every edge as
hard as a pixel's coverage makes it. Drawn shrunk from its full-size file
through mipmaps, as the title's buttons long were, the same picture is
prefiltered over a few texels and looks softer. A gaussian of SIGMA pixels
(a fraction of one) gives the small file that softness, so that the buttons
look as they always have.

Colours are weighted by their alpha, as a filter of premultiplied texels
weighs them: the clear texels around a picture (black in the files) give no
dark fringe. Only the standard library: 8-bit RGBA PNG in and out.
"""
import math
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    at, idat, width, height = 8, b"", 0, 0
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 6 or interlace != 0:
                sys.exit(f"{path}: not 8-bit RGBA without interlace")
        elif kind == b"IDAT":
            idat += body
    raw, stride = zlib.decompress(idat), width * 4
    rows, above = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up, corner = above[x], above[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        above = line
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def kernel(sigma):
    reach = max(1, math.ceil(3 * sigma))
    weights = [math.exp(-(i * i) / (2 * sigma * sigma)) for i in range(-reach, reach + 1)]
    total = sum(weights)
    return reach, [w / total for w in weights]


def blur_line(values, count, reach, weights):
    """One row or column of premultiplied (r, g, b, a) values, edges clamped."""
    out = []
    for i in range(count):
        acc = [0.0, 0.0, 0.0, 0.0]
        for k, w in enumerate(weights):
            v = values[min(max(i + k - reach, 0), count - 1)]
            acc[0] += w * v[0]
            acc[1] += w * v[1]
            acc[2] += w * v[2]
            acc[3] += w * v[3]
        out.append(acc)
    return out


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: soften.py IN.png OUT.png SIGMA")
    width, height, rows = read_png(sys.argv[1])
    reach, weights = kernel(float(sys.argv[3]))
    texels = [[(row[x * 4] * row[x * 4 + 3] / 255.0, row[x * 4 + 1] * row[x * 4 + 3] / 255.0,
                row[x * 4 + 2] * row[x * 4 + 3] / 255.0, float(row[x * 4 + 3]))
               for x in range(width)] for row in rows]
    across = [blur_line(line, width, reach, weights) for line in texels]
    columns = [blur_line([across[y][x] for y in range(height)], height, reach, weights)
               for x in range(width)]
    out = []
    for y in range(height):
        line = bytearray(width * 4)
        for x in range(width):
            r, g, b, a = columns[x][y]
            alpha = min(255, max(0, round(a)))
            if alpha > 0:
                line[x * 4:x * 4 + 3] = bytes(min(255, max(0, round(c * 255.0 / a))) for c in (r, g, b))
            line[x * 4 + 3] = alpha
        out.append(line)
    write_png(sys.argv[2], width, height, out)


if __name__ == "__main__":
    main()
