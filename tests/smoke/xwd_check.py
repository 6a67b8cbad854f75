#!/usr/bin/env python3
"""Reads an X window dump (xwd), writes it as PNG, and fails when every pixel is one colour.
With --letterbox it also fails when anything is drawn outside the largest centred 4:3
rectangle, where the 640x480 picture belongs. With --scale N the picture must stand centred at
exactly N times 640x480, black around it, every one of its pixels an N x N square of one colour
(whole-multiple nearest-neighbour scaling, with no blur and no uneven pixels).

    xwd_check.py WINDOW.xwd OUT.png [--letterbox | --scale N]
"""
import struct
import sys
import zlib


def read_rgb(path):
    """The picture as rows of packed 8-bit RGB."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    colours = fields[19]
    if bits_per_pixel not in (24, 32):
        raise SystemExit(f"xwd_check: {bits_per_pixel} bits a pixel; only 24 and 32 are read")
    size = bits_per_pixel // 8
    # The byte of each pixel that holds red, green and blue.
    offsets = []
    for mask in masks:
        shift = (mask & -mask).bit_length() - 1
        if mask >> shift != 0xFF or shift % 8:
            raise SystemExit(f"xwd_check: colour mask {mask:#x} is not a whole byte")
        offsets.append(shift // 8 if byte_order == 0 else size - 1 - shift // 8)
    start = header_size + colours * 12
    rows = []
    for y in range(height):
        at = start + y * bytes_per_line
        line = data[at:at + width * size]
        rgb = bytearray(width * 3)
        for channel, offset in enumerate(offsets):
            rgb[channel::3] = line[offset::size]
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def letterbox(width, height):
    """Left, top, right, bottom of the picture in an output of width x height."""
    if width * 480 > height * 640:
        w, h = height * 640 // 480, height
    else:
        w, h = width, width * 480 // 640
    left, top = (width - w) // 2, (height - h) // 2
    return left, top, left + w, top + h


def whole_multiple(width, height, scale):
    """Left, top, right, bottom of the picture at `scale`, centred."""
    w, h = 640 * scale, 480 * scale
    left, top = (width - w) // 2, (height - h) // 2
    return left, top, left + w, top + h


def crisp_at(rows, left, top, right, bottom, scale):
    """The first row where the picture is not made of scale x scale squares, or None."""
    for y in range(top, bottom):
        row = rows[y][left * 3:right * 3]
        if (y - top) % scale:
            if row != rows[y - 1][left * 3:right * 3]:
                return y
            continue
        for channel in range(3):
            values = row[channel::3]
            first = values[0::scale]
            if any(values[k::scale] != first for k in range(1, scale)):
                return y
    return None


def main():
    width, height, rows = read_rgb(sys.argv[1])
    write_png(sys.argv[2], width, height, rows)
    left, top, right, bottom = 0, 0, width, height
    options = sys.argv[3:]
    scale = int(options[options.index("--scale") + 1]) if "--scale" in options else 0
    if scale:
        left, top, right, bottom = whole_multiple(width, height, scale)
        if left < 0 or top < 0:
            print(f"xwd_check: {width}x{height} is too small for {scale}x")
            return 1
        bad = crisp_at(rows, left, top, right, bottom, scale)
        if bad is not None:
            print(f"xwd_check: {width}x{height}, the picture is not {scale}x crisp on row {bad}")
            return 1
    if "--letterbox" in options or scale:
        if not scale:
            left, top, right, bottom = letterbox(width, height)
        for y, row in enumerate(rows):
            inside = top <= y < bottom
            outside = row if not inside else row[:left * 3] + row[right * 3:]
            if outside.count(0) != len(outside):
                print(f"xwd_check: {width}x{height}, drawn outside the picture on row {y}")
                return 1
    picture = [row[left * 3:right * 3] for row in rows[top:bottom]]
    first = picture[0][:3]
    flat = all(row == first * (right - left) for row in picture)
    print(f"xwd_check: {width}x{height}, {'one flat colour' if flat else 'drawn'}")
    return 1 if flat else 0


if __name__ == "__main__":
    sys.exit(main())
