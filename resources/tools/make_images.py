#!/usr/bin/env python3
"""Writes the built-in images of Ambrel into resources/images/ from the pixel maps below.

Standard library only. The output is deterministic: running the script again gives the same bytes.
Usage: make_images.py [--check] [folder]   (default folder: resources/images)
With --check nothing is written; the exit status is 1 when a file in the folder differs from what would be made.
"""

import math
import os
import struct
import sys
import zlib

# Pixel maps

KEY_BLUE = (0, 0, 255)
KEY_RED = (255, 0, 0)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)

# The skin: two 12 x 12 cells of grey levels in hexadecimal (R = G = B); K is the key colour.
SKIN_NORMAL = """
K  66 66 66 66 66 66 66 66 66 66 K
66 F3 F3 ED E9 E8 E8 E7 DF D3 C5 66
66 F3 ED E4 DE DD DD DB D3 C5 B3 66
66 ED E4 D8 D1 CF CF CD C7 B4 A4 66
66 E9 DE D1 CA C9 C9 C7 BD AC 9C 66
66 E8 DD CF C9 C7 C7 C5 BB A9 9B 66
66 E8 DD CF C9 C7 C7 C5 BB A9 9B 66
66 E7 DB CD C7 C5 C5 C2 B8 A8 99 66
66 DF D3 C7 BD BB BB B8 B0 A1 95 66
66 D3 C5 B4 AC A9 A9 A8 A1 97 90 66
66 C5 B3 A4 9C 9B 9B 99 95 90 90 66
K  66 66 66 66 66 66 66 66 66 66 K
"""

SKIN_PRESSED = """
K  66 66 66 66 66 66 66 66 66 66 K
66 7C 7C 7A 77 77 77 76 72 6C 65 66
66 7C 7A 75 72 71 71 70 6C 65 5C 66
66 7A 75 6F 6B 6A 6A 69 66 5C 54 66
66 77 72 6B 68 67 67 66 61 58 50 66
66 77 71 6A 67 66 66 65 60 57 4F 66
66 77 71 6A 67 66 66 65 60 57 4F 66
66 76 70 69 66 65 65 64 5E 56 4E 66
66 72 6C 66 61 60 60 5E 5A 52 4C 66
66 6C 65 5C 58 57 57 56 52 4D 4A 66
66 65 5C 54 50 4F 4F 4E 4C 4A 4A 66
K  66 66 66 66 66 66 66 66 66 66 K
"""

# Row 12: fills, key, text colours, cell size 6, pressed offsets 0 and 0; the rest is key colour.
SKIN_META = [(199, 199, 199), (102, 102, 102), KEY_BLUE, (10, 10, 10), (242, 242, 242), (6, 0, 0), BLACK, BLACK]
SKIN_WIDTH = 24
SKIN_PALETTE_SIZE = 76

# The gradient marker: B black, K key red, digits 1..7 the inside greys of columns 1..7.
MARKER = """
BBBBBBBBB
B1234567B
KB23456BK
KKB345BKK
KKKB4BKKK
KKKKBKKKK
KKKKKKKKK
KKKKKKKKK
KKKKKKKKK
KKKKKKKKK
KKKKBKKKK
KKKB4BKKK
KKB345BKK
KB23456BK
B1234567B
BBBBBBBBB
"""
MARKER_GREYS = {"1": 250, "2": 243, "3": 234, "4": 224, "5": 215, "6": 205, "7": 197}
MARKER_PALETTE_SIZE = 21

# The row markers: f fill (entry 0), g grey shadow (1), B black (2), . transparent white (3).
ROW_DISC = """
...............
...............
...............
......BBBg.....
....BBfffBBg...
....BfffffBg...
...BfffffffBg..
...BfffffffBg..
...BfffffffBg..
....BfffffBg...
....BBfffBBg...
......BBBg.....
...............
...............
...............
"""

ROW_SUN = """
.......Bg......
.......Bg......
..Bg........Bg.
...Bg.BBBg.Bg..
....BBfffBBg...
....BfffffBg...
...BfffffffBg..
BBgBfffffffBgBg
...BfffffffBg..
....BfffffBg...
....BBfffBBg...
...Bg.BBBg.Bg..
..Bg........Bg.
.......Bg......
.......Bg......
"""

ROW_MARKERS = {
    "row-red.gif": (ROW_DISC, (255, 0, 0)),
    "row-green.gif": (ROW_DISC, (0, 255, 0)),
    "row-blue.gif": (ROW_DISC, (0, 0, 255)),
    "row-brightness.gif": (ROW_SUN, WHITE),
}
ROW_CODES = {"f": 0, "g": 1, "B": 2, ".": 3}

# The tab images, 24 x 16 on white: B black, r red, g green, b blue, y yellow, . white.
TAB_SELECT = """
........................
........................
........................
........................
........................
.BBBBBBBBBBBBBBBBBBBBB..
.B...................B..
.B..BBB...BBB...BBB..B..
.B.BrrrB.BgggB.BbbbB.B..
.B.BrrrB.BgggB.BbbbB.B..
.B.BrrrB.BgggB.BbbbB.B..
.B..BBB...BBB...BBB..B..
.B...................B..
.BBBBBBBBBBBBBBBBBBBBB..
........................
........................
"""

TAB_SYSTEM = """
........................
........................
.........BBB...BB.......
.......BBrrrBBBgB.......
.......BrrrrBgggB.......
...rrrrBrrrrBgggB.......
.......BrrrrBgggB.......
.......BrrrrBgggB.......
.BBBBBBBrBBBBggBB.......
.......BBbbbBBByB.......
.......BbbbbByyyB.......
...bbbbBbbbbByyyB.......
.......BbbbbByyyB.......
.......BbbbbByyyB.......
.......BbBBBByyBB.......
.......BB...BBB.........
"""

# The classic 16-colour palette; the tab images use black, red, green, blue, yellow and white from it.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
    (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
    (0, 255, 255), (255, 255, 255),
]
TAB_COLOURS = {".": WHITE, "B": BLACK, "r": (255, 0, 0), "g": (0, 255, 0), "b": (0, 0, 255), "y": (255, 255, 0)}

# The colour wheel: hue (degrees) at each quarter turn clockwise from the top, linear in between, so that
# red is at the top, yellow-green at the right, azure at the bottom and magenta at the left.
WHEEL_HUES = [(0.0, 0.0), (90.0, 90.0), (180.0, 210.0), (270.0, 300.0), (360.0, 360.0)]
WHEEL_HUE_ENTRIES = 255  # palette entries 1..255 of the icon; entry 0 is black
ICON_SIZES = (16, 32)
PNG_SIZES = (16, 32, 48, 64, 128, 256)
SVG_WEDGES = 180  # 2 degrees each: finer than the eye tells apart at any icon size
PIXELS_PER_METRE = 2834


def grid(text):
    return text.strip("\n").split("\n")


def char_map(text, width, height):
    rows = grid(text)
    assert len(rows) == height, (len(rows), height)
    for row in rows:
        assert len(row) == width, (row, width)
    return rows


# Images as rows of RGB triples


def skin_pixels():
    def cell(text):
        rows = [line.split() for line in grid(text)]
        assert len(rows) == 12 and all(len(r) == 12 for r in rows)
        return [[KEY_BLUE if v == "K" else (int(v, 16),) * 3 for v in r] for r in rows]

    normal, pressed = cell(SKIN_NORMAL), cell(SKIN_PRESSED)
    rows = [normal[y] + pressed[y] for y in range(12)]
    rows.append(SKIN_META + [KEY_BLUE] * (SKIN_WIDTH - len(SKIN_META)))
    return rows


def marker_pixels():
    colours = {"B": BLACK, "K": KEY_RED}
    colours.update({k: (v, v, v) for k, v in MARKER_GREYS.items()})
    return [[colours[c] for c in row] for row in char_map(MARKER, 9, 16)]


def tab_pixels(text):
    return [[TAB_COLOURS[c] for c in row] for row in char_map(text, 24, 16)]


def wheel_hue(angle):
    """Hue in degrees for a clockwise angle from the top, in degrees."""
    for (a0, h0), (a1, h1) in zip(WHEEL_HUES, WHEEL_HUES[1:]):
        if angle <= a1:
            return h0 + (h1 - h0) * (angle - a0) / (a1 - a0)
    return 360.0


def hue_rgb(hue):
    """Fully saturated, full-value colour of a hue in degrees."""
    h = (hue % 360.0) / 60.0
    sector = int(h)
    f = h - sector
    up, down = round(255 * f), round(255 * (1 - f))
    return [
        (255, up, 0), (down, 255, 0), (0, 255, up), (0, down, 255), (up, 0, 255), (255, 0, down),
    ][sector]


def icon_palette():
    return [BLACK] + [hue_rgb(360.0 * i / WHEEL_HUE_ENTRIES) for i in range(WHEEL_HUE_ENTRIES)]


def clockwise_angle(dx, dy):
    """Angle in degrees clockwise from straight up, for an offset with y growing downwards."""
    return math.degrees(math.atan2(dx, -dy)) % 360.0


def icon_indices(size):
    """Palette index per pixel, or None outside the disc; the disc leaves a 1-pixel margin all round."""
    centre, radius = size / 2.0, size / 2.0 - 1.0

    def inside(x, y):
        return 0 <= x < size and 0 <= y < size and math.hypot(x + 0.5 - centre, y + 0.5 - centre) <= radius

    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            if not inside(x, y):
                row.append(None)
            elif not all(inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                row.append(0)
            else:
                hue = wheel_hue(clockwise_angle(x + 0.5 - centre, y + 0.5 - centre))
                row.append(1 + round(hue / 360.0 * WHEEL_HUE_ENTRIES) % WHEEL_HUE_ENTRIES)
        rows.append(row)
    return rows


def smooth_wheel_rgba(size):
    """A larger wheel with smoothed edges: 4 x 4 samples per pixel, a rim size/32 pixels wide."""
    centre, radius = size / 2.0, size / 2.0 - 1.0
    rim = max(1.0, size / 32.0)
    n = 4
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            disc = ring = 0
            for sy in range(n):
                for sx in range(n):
                    d = math.hypot(x + (sx + 0.5) / n - centre, y + (sy + 0.5) / n - centre)
                    if d <= radius:
                        disc += 1
                        if d > radius - rim:
                            ring += 1
            if disc == 0:
                row.append((0, 0, 0, 0))
                continue
            hue = wheel_hue(clockwise_angle(x + 0.5 - centre, y + 0.5 - centre))
            colour = hue_rgb(hue)
            inner = disc - ring
            rgb = tuple(round(c * inner / disc) for c in colour)
            row.append(rgb + (round(255 * disc / (n * n)),))
        rows.append(row)
    return rows


# File formats


def bmp_file(width, height, bits, palette, indices, clr_used):
    """An uncompressed bottom-up device-independent bitmap with a BITMAPINFOHEADER."""
    per_byte = 8 // bits
    stride = ((width * bits + 31) // 32) * 4
    body = bytearray()
    for row in reversed(indices):
        packed = bytearray()
        for i in range(0, width, per_byte):
            byte = 0
            for j in range(per_byte):
                value = row[i + j] if i + j < width else 0
                byte |= value << (8 - bits * (j + 1))
            packed.append(byte)
        body += packed + bytes(stride - len(packed))
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(body), PIXELS_PER_METRE,
                       PIXELS_PER_METRE, clr_used, 0)
    offset = 14 + len(info) + len(colours)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + info + colours + bytes(body)


def argb_bmp_file(rows):
    """A bottom-up 32-bit bitmap with a BITMAPV4HEADER whose bit fields carry an alpha channel."""
    height, width = len(rows), len(rows[0])
    body = b"".join(struct.pack("<BBBB", b, g, r, a) for row in reversed(rows) for r, g, b, a in row)
    info = struct.pack("<IiiHHIIiiII", 108, width, height, 1, 32, 3, len(body), PIXELS_PER_METRE,
                       PIXELS_PER_METRE, 0, 0)
    info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    info += struct.pack("<I", 0x73524742) + bytes(36) + bytes(12)  # sRGB: no end points, no gamma
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + info + body


def indexed(rows, palette):
    lookup = {c: i for i, c in enumerate(palette)}
    return [[lookup[c] for c in row] for row in rows]


def skin_bmp():
    rows = skin_pixels()
    greys = sorted({c for row in rows for c in row if c[0] == c[1] == c[2]})
    others = [KEY_BLUE, (6, 0, 0)]
    assert all(c in others or c in greys for row in rows for c in row)
    palette = others + greys
    assert len(greys) == 74 and len(palette) == SKIN_PALETTE_SIZE, (len(greys), len(palette))
    return bmp_file(SKIN_WIDTH, len(rows), 8, palette, indexed(rows, palette), len(palette))


def marker_bmp():
    rows = marker_pixels()
    used = [BLACK, KEY_RED] + [(v, v, v) for _, v in sorted(MARKER_GREYS.items())]
    palette = used + [BLACK] * (MARKER_PALETTE_SIZE - len(used))
    lookup = {c: i for i, c in enumerate(used)}
    return bmp_file(9, 16, 8, palette, [[lookup[c] for c in row] for row in rows], MARKER_PALETTE_SIZE)


def tab_bmp(text):
    return bmp_file(24, 16, 4, VGA16, indexed(tab_pixels(text), VGA16), len(VGA16))


def lzw_codes(indices, min_code_size):
    """GIF LZW: yields (code, bit width) pairs, starting with a clear code and ending with end-of-information."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1

    def fresh():
        return {(i,): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, width = fresh()
    yield clear, width
    word = ()
    for value in indices:
        longer = word + (value,)
        if longer in table:
            word = longer
            continue
        yield table[word], width
        if next_code < 4096:
            table[longer] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            yield clear, width
            table, next_code, width = fresh()
        word = (value,)
    if word:
        yield table[word], width
    yield end, width


def lzw_bytes(indices, min_code_size):
    out, acc, nbits = bytearray(), 0, 0
    for code, width in lzw_codes(indices, min_code_size):
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    if nbits:
        out.append(acc)
    return bytes(out)


def gif_file(text, fill):
    rows = char_map(text, 15, 15)
    indices = [ROW_CODES[c] for row in rows for c in row]
    palette = [fill, (165, 165, 165), BLACK, WHITE]
    data = lzw_bytes(indices, 2)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    return (b"GIF89a" + struct.pack("<HHBBB", 15, 15, 0x91, 3, 0) + b"".join(bytes(c) for c in palette)
            + b"\x21\xF9\x04" + struct.pack("<BHB", 0x01, 0, 3) + b"\x00"
            + b"\x2C" + struct.pack("<HHHHB", 0, 0, 15, 15, 0) + b"\x02" + blocks + b"\x00" + b"\x3B")


def ico_image(size, palette, rows):
    """One BMP-in-ICO image: header of doubled height, palette, 8-bit colour rows, then the 1-bit AND mask."""
    colour = b"".join(bytes(0 if v is None else v for v in row) for row in reversed(rows))
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x, v in enumerate(row):
            if v is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 8, 0, len(colour) + len(mask), 0, 0, 0, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return info + colours + colour + bytes(mask)


def ico_file():
    palette = icon_palette()
    images = [ico_image(s, palette, icon_indices(s)) for s in ICON_SIZES]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(ICON_SIZES, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 8, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def png_file(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def small_icon_rgba(size):
    """The small sizes are the icon file's own pixels, so the window icon matches the executable's."""
    palette = icon_palette()
    return [[(0, 0, 0, 0) if v is None else palette[v] + (255,) for v in row] for row in icon_indices(size)]


def icon_png(size):
    if size in ICON_SIZES:
        return png_file(small_icon_rgba(size))
    return png_file(smooth_wheel_rgba(size))


def wheel_svg():
    """The wheel as a scalable icon: the geometry of the smoothed PNGs on a 256-unit canvas, the hue in wedges.

    Each wedge is stroked in its own colour as well, so that anti-aliasing leaves no seams between them.
    """
    size = 256
    centre, radius = size / 2.0, size / 2.0 - 1.0
    inner = radius - size / 32.0
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % ((size,) * 4),
        '<title>Ambrel</title>',
        '<circle cx="%g" cy="%g" r="%g" fill="#000000"/>' % (centre, centre, radius),
    ]

    def point(angle):
        a = math.radians(angle)
        return "%.3f,%.3f" % (centre + inner * math.sin(a), centre - inner * math.cos(a))

    step = 360.0 / SVG_WEDGES
    for i in range(SVG_WEDGES):
        colour = "#%02x%02x%02x" % hue_rgb(wheel_hue((i + 0.5) * step))
        lines.append('<path d="M%g,%g L%s A%g,%g 0 0 1 %s Z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (
            centre, centre, point(i * step), inner, inner, point((i + 1) * step), colour, colour))
    lines.append("</svg>")
    return ("\n".join(lines) + "\n").encode("ascii")




def main():
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    here = os.path.dirname(os.path.abspath(__file__))
    out = args[0] if args else os.path.join(os.path.dirname(here), "images")
    files = {
        "bitmaps/101.bmp": skin_bmp(),
        "bitmaps/102.bmp": marker_bmp(),
        "images/tab-select.bmp": tab_bmp(TAB_SELECT),
        "images/tab-system.bmp": tab_bmp(TAB_SYSTEM),
        "icons/ambrel.ico": ico_file(),
    }
    for name, (text, fill) in ROW_MARKERS.items():
        files["images/" + name] = gif_file(text, fill)
    for size in PNG_SIZES:
        files["icons/ambrel-%d.png" % size] = icon_png(size)
    # The window's icon, in a format whose reader is part of Qt's own: no image library is loaded for it.
    for size in ICON_SIZES:
        files["icons/ambrel-%d.bmp" % size] = argb_bmp_file(small_icon_rgba(size))
    files["icons/ambrel.svg"] = wheel_svg()
    stale = []
    for name, data in sorted(files.items()):
        path = os.path.join(out, name)
        if check:
            try:
                with open(path, "rb") as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                stale.append(name)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        print("%-28s %6d bytes" % (name, len(data)))
    for name in stale:
        print("differs from its pixel map: " + name)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
