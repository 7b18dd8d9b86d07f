#!/usr/bin/env python3
"""Turns an RGBA PNG (as rsvg-convert writes it) into the game's GIF or ICO.

Standard library only. ImageMagick shrinks the colour table and may put a PNG
inside an ICO, and the window code expects exactly one frame, a 256-entry
table and a 4-bit icon with an AND mask, so the containers are written here.

    encode.py gif IN.png OUT.gif
    encode.py ico IN.png OUT.ico
"""

import struct
import sys
import zlib

# Pixels at least half covered are drawn; the rest show the window through.
ALPHA_CUTOFF = 128

# The main window's background: the colour behind the transparent index, so a
# viewer that ignores transparency still shows the picture on the right ground.
WINDOW_BACKGROUND = (0xFF, 0xFF, 0xC0)


def read_png(path):
    """Returns (width, height, rows of (r, g, b, a)) for an 8-bit RGB(A) PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: need 8-bit RGB or RGBA, not interlaced")
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            upleft = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else upleft
                line[i] = (line[i] + pred) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) + ((line[x * bpp + 3],) if bpp == 4 else (255,))
                     for x in range(width)])
        prev = line
    return width, height, rows


def median_cut(counts, limit):
    """Reduces {colour: count} to at most `limit` colours (count-weighted)."""
    boxes = [list(counts.items())]
    while len(boxes) < limit:
        # Split the box whose widest channel, weighted by its pixels, is largest.
        def score(box):
            if len(box) < 2:
                return -1
            spread = max(max(c[0][k] for c in box) - min(c[0][k] for c in box) for k in range(3))
            return spread * sum(n for _, n in box)
        best = max(range(len(boxes)), key=lambda i: score(boxes[i]))
        box = boxes[best]
        if score(box) <= 0:
            break
        channel = max(range(3), key=lambda k: max(c[0][k] for c in box) - min(c[0][k] for c in box))
        box.sort(key=lambda c: c[0][channel])
        half, seen, cut = sum(n for _, n in box) / 2, 0, 1
        for i, (_, n) in enumerate(box[:-1]):
            seen += n
            if seen >= half:
                cut = i + 1
                break
        boxes[best:best + 1] = [box[:cut], box[cut:]]
    palette = []
    for box in boxes:
        total = sum(n for _, n in box)
        palette.append(tuple(round(sum(c[k] * n for c, n in box) / total) for k in range(3)))
    return palette


def palettize(rows, limit):
    """Returns (palette, index rows) with None for transparent pixels."""
    counts = {}
    for row in rows:
        for r, g, b, a in row:
            if a >= ALPHA_CUTOFF:
                counts[(r, g, b)] = counts.get((r, g, b), 0) + 1
    palette = list(counts) if len(counts) <= limit else median_cut(counts, limit)
    palette.sort()  # the same picture always gives the same bytes
    nearest = {}
    for colour in counts:
        nearest[colour] = min(range(len(palette)),
                              key=lambda i: sum((colour[k] - palette[i][k]) ** 2 for k in range(3)))
    indices = [[nearest[(r, g, b)] if a >= ALPHA_CUTOFF else None for r, g, b, a in row] for row in rows]
    return palette, indices


def lzw_compress(pixels, min_code_size):
    """GIF-flavoured LZW: variable code width up to 12 bits, LSB first."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bitbuf, bitcount = bytearray(), 0, 0

    def emit(code, width):
        nonlocal bitbuf, bitcount
        bitbuf |= code << bitcount
        bitcount += width
        while bitcount >= 8:
            out.append(bitbuf & 255)
            bitbuf >>= 8
            bitcount -= 8

    def reset():
        return {(i,): i for i in range(clear)}, end + 1, min_code_size + 1

    table, next_code, width = reset()
    emit(clear, width)
    current = ()
    for p in pixels:
        candidate = current + (p,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current], width)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            # The decoder widens once the code it is about to add needs it.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = reset()
        current = (p,)
    if current:
        emit(table[current], width)
    emit(end, width)
    if bitcount:
        out.append(bitbuf & 255)
    return bytes(out)


def write_gif(path, width, height, rows):
    palette, indices = palettize(rows, 255)
    # Index 0 is the transparent one; the drawn colours follow it.
    table = [WINDOW_BACKGROUND] + palette
    table += [(0, 0, 0)] * (256 - len(table))
    pixels = [0 if i is None else i + 1 for row in indices for i in row]
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)  # global table of 2^(7+1)
    for colour in table:
        out += bytes(colour)
    out += b"\x21\xF9\x04" + struct.pack("<BHB", 0x01, 0, 0) + b"\x00"  # transparent index 0
    out += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    out.append(8)
    data = lzw_compress(pixels, 8)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out += b"\x00\x3B"
    with open(path, "wb") as f:
        f.write(out)


def write_ico(path, width, height, rows):
    palette, indices = palettize(rows, 15)
    # Index 0 stays black: masked pixels must be black in the colour bitmap,
    # or Windows inverts the screen behind them instead of letting it through.
    table = [(0, 0, 0)] + palette
    table += [(0, 0, 0)] * (16 - len(table))
    xor_stride = ((width * 4 + 31) // 32) * 4
    and_stride = ((width + 31) // 32) * 4
    xor, mask = bytearray(), bytearray()
    for row in reversed(indices):  # bitmaps run bottom-up
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, i in enumerate(row):
            value = 0 if i is None else i + 1
            line[x // 2] |= value << (4 if x % 2 == 0 else 0)
            if i is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += line
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0,
                       len(xor) + len(mask), 0, 0, 16, 0)
    image = info + b"".join(bytes((b, g, r, 0)) for r, g, b in table) + xor + mask
    out = struct.pack("<HHH", 0, 1, 1)
    out += struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(out + image)


def main(argv):
    if len(argv) != 4 or argv[1] not in ("gif", "ico"):
        sys.exit(__doc__)
    width, height, rows = read_png(argv[2])
    (write_gif if argv[1] == "gif" else write_ico)(argv[3], width, height, rows)


if __name__ == "__main__":
    main(sys.argv)
