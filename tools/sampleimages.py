#!/usr/bin/env python3
"""Draws the small sample product images (baseline JPEG, flat 8x8 blocks) shipped under
data/Samples/Sample Data/Product Images. Standard library only; run from the top folder."""
import os
import struct

OUT = os.path.join("data", "Samples", "Sample Data", "Product Images")
# Standard luminance DC table (codes for sizes 0..11); AC needs only end-of-block.
DC_BITS = [0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0]
DC_VALS = list(range(12))
AC_BITS = [1] + [0] * 15
AC_VALS = [0]


def codes(bits, vals):
    table, code, k = {}, 0, 0
    for length in range(1, 17):
        for _ in range(bits[length - 1]):
            table[vals[k]] = (code, length)
            code, k = code + 1, k + 1
        code <<= 1
    return table


class Bits:
    def __init__(self):
        self.out, self.acc, self.n = bytearray(), 0, 0

    def put(self, value, length):
        for i in range(length - 1, -1, -1):
            self.acc = (self.acc << 1) | ((value >> i) & 1)
            self.n += 1
            if self.n == 8:
                self.out.append(self.acc)
                if self.acc == 0xFF:
                    self.out.append(0)
                self.acc, self.n = 0, 0

    def flush(self):
        if self.n:
            self.put((1 << (8 - self.n)) - 1, 8 - self.n)


def segment(marker, payload):
    return struct.pack(">HH", marker, len(payload) + 2) + payload


def jpeg(width, height, color):
    """color(bx, by) -> (r, g, b) of the 8x8 block."""
    dc, ac = codes(DC_BITS, DC_VALS), codes(AC_BITS, AC_VALS)
    bits, previous = Bits(), [0, 0, 0]
    for by in range(height // 8):
        for bx in range(width // 8):
            r, g, b = color(bx, by)
            ycc = (0.299 * r + 0.587 * g + 0.114 * b,
                   128 - 0.168736 * r - 0.331264 * g + 0.5 * b,
                   128 + 0.5 * r - 0.418688 * g - 0.081312 * b)
            for c in range(3):
                value = round(8 * (ycc[c] - 128))  # DC of a flat block, quantiser 1
                diff, previous[c] = value - previous[c], value
                size = abs(diff).bit_length()
                bits.put(*dc[size])
                if size:
                    bits.put(diff if diff > 0 else diff + (1 << size) - 1, size)
                bits.put(*ac[0])
    bits.flush()
    data = b"\xFF\xD8" + segment(0xFFE0, b"JFIF\0\x01\x01\0\0\x01\0\x01\0\0")
    data += segment(0xFFDB, b"\0" + b"\x01" * 64)
    data += segment(0xFFC0, struct.pack(">BHHB", 8, height, width, 3) + b"\x01\x11\0\x02\x11\0\x03\x11\0")
    data += segment(0xFFC4, b"\x00" + bytes(DC_BITS) + bytes(DC_VALS))
    data += segment(0xFFC4, b"\x10" + bytes(AC_BITS) + bytes(AC_VALS))
    data += segment(0xFFDA, b"\x03\x01\x00\x02\x00\x03\x00\x00\x3F\x00")
    return data + bytes(bits.out) + b"\xFF\xD9"


IMAGES = {
    "red-box.jpg": lambda x, y: (200, 40, 40) if 1 <= x <= 6 and 1 <= y <= 4 else (245, 245, 245),
    "green-stripes.jpg": lambda x, y: (40, 160, 60) if x % 2 == 0 else (230, 240, 230),
    "blue-check.jpg": lambda x, y: (40, 70, 190) if (x + y) % 2 == 0 else (250, 250, 250),
    "orange-ring.jpg": lambda x, y: (240, 140, 20) if 2 <= abs(x - 3.5) + abs(y - 2.5) <= 3 else (255, 255, 255),
}

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, color in IMAGES.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(jpeg(64, 48, color))
