#!/usr/bin/env python3
"""Packs square PNG renders of the game's icon into one Windows icon file (.ico).

    python3 assets/make-ico.py OUT.ico 16.png 24.png 32.png 48.png 64.png 256.png

Called by assets/make-assets.sh with rsvg-convert's renders of assets/art/icon.svg.
Sizes below 256 go in as 32-bit BMP entries (bottom-up BGRA pixels with straight
alpha, then a 1-bit mask), which every Windows icon loader reads; 256 goes in as PNG,
as Windows Vista and later expect for that size and which keeps the file small. A
PNG entry keeps only the picture's critical chunks (IHDR, IDAT, IEND), so the file
depends on the pixels alone, and reruns give the same bytes. Standard library only.
"""
import struct
import sys
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_chunks(data):
    """The PNG's chunks as (type, body) pairs, in file order."""
    if data[:8] != PNG_SIGNATURE:
        raise ValueError("not a PNG file")
    chunks = []
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        chunks.append((kind, data[at + 8 : at + 8 + length]))
        at += 12 + length
    return chunks


def decode_rgba(chunks):
    """Width, height and rows of RGBA bytes, top row first, of an 8-bit RGBA,
    non-interlaced PNG (what rsvg-convert writes; anything else is refused)."""
    header = dict(chunks)[b"IHDR"]
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if (depth, colour, interlace) != (8, 6, 0):
        raise ValueError("expected an 8-bit RGBA non-interlaced PNG")
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = width * 4
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                pa, pb, pc = abs(guess - left), abs(guess - up), abs(guess - corner)
                nearest = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + nearest) & 0xFF
            elif kind != 0:
                raise ValueError("unknown PNG filter %d" % kind)
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def png_entry(chunks):
    """The PNG again with only its critical chunks."""
    out = bytearray(PNG_SIGNATURE)
    for kind, body in chunks:
        if kind in (b"IHDR", b"IDAT", b"IEND"):
            out += struct.pack(">I4s", len(body), kind) + body
            out += struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return bytes(out)


def bmp_entry(width, height, rows):
    """A DIB as icon resources hold it: the header gives twice the height (picture
    and mask), rows run bottom-up, each mask row padded to 32 bits. The mask marks
    what is mostly transparent, for the rare loader that ignores alpha."""
    mask_stride = (width + 31) // 32 * 4
    pixels = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(width):
            r, g, b, a = row[4 * x : 4 * x + 4]
            pixels += bytes((b, g, r, a))
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack(
        "<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0
    )
    return header + bytes(pixels) + bytes(mask)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write("usage: make-ico.py OUT.ico PNG...\n")
        return 2
    entries = []
    for path in argv[2:]:
        with open(path, "rb") as f:
            chunks = read_chunks(f.read())
        width, height, rows = decode_rgba(chunks)
        if width != height or not 1 <= width <= 256:
            raise ValueError("%s: an icon picture is square, 1 to 256 pixels" % path)
        image = png_entry(chunks) if width == 256 else bmp_entry(width, height, rows)
        entries.append((width, image))
    entries.sort(key=lambda entry: entry[0])

    # ICONDIR, then one 16-byte ICONDIRENTRY per picture (256 is written as 0), then
    # the pictures in the same order.
    out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for size, image in entries:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    for _, image in entries:
        out += image
    with open(argv[1], "wb") as f:
        f.write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
