#!/usr/bin/env python3
"""Writes views/images/glow.png: the soft grey glow worn by white panels.

The software renderer draws no effects, so the glow is a picture stretched
as a BorderImage: a rounded rectangle (radius 25) blurred over 25 pixels,
grey #444444 at a quarter of full strength. Only the standard library is used.
"""
import math
import struct
import sys
import zlib

RADIUS = 25  # corner radius of the panel
BLUR = 25  # reach of the glow outside the panel
STRENGTH = 0.25
GREY = (0x44, 0x44, 0x44)
BORDER = RADIUS + BLUR  # the BorderImage's border on every side
SIZE = 2 * BORDER + 2  # two stretchable pixels in the middle


def distance(x, y):
    """Signed distance from the pixel centre to the rounded rectangle's edge."""
    lo, hi = BLUR + RADIUS, SIZE - BLUR - RADIUS
    cx = min(max(x, lo), hi)
    cy = min(max(y, lo), hi)
    return math.hypot(x - cx, y - cy) - RADIUS


def alpha(x, y):
    d = distance(x + 0.5, y + 0.5)
    sigma = BLUR / 2.5
    # Gaussian-blurred edge: half strength on the edge, fading outwards.
    return STRENGTH * 0.5 * math.erfc(d / (sigma * math.sqrt(2)))


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(path):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            row += [*GREY, round(255 * alpha(x, y))]
        rows.append(row)
    with open(path, "wb") as out:
        out.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "views/images/glow.png")
