#!/usr/bin/env python3
"""Draws the game's icon as an SVG from the hero's own pixel art (assets/image/char.pix): his
head and scarf, facing right, on the stages' sky over a strip of earth. Each art pixel becomes
one square, so the icon is the sprite, scaled.

    tools/make_icon_svg.py assets/image/char.pix > assets/icon/morvik.svg
"""
import sys

GRID = 24  # the icon's side in art pixels
SEAM = 0.05  # how far each square reaches over its neighbours


def read_pix(path):
    colours, parts, name, rows = {}, {}, None, []
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("color "):
            _, key, value = line.split()
            colours[key] = "#" + value
        elif line.startswith("define "):
            name, rows = line.split()[1], []
        elif line == "end" and name:
            parts[name], name = rows, None
        elif name:
            rows.append(line)
    return colours, parts


def main():
    colours, parts = read_pix(sys.argv[1])
    # Head over the top of the torso (scarf and shoulders), mirrored to face right.
    figure = parts["head"] + [r.ljust(16, ".") for r in parts["torso"][:6]]
    figure = [row.ljust(16, ".")[::-1] for row in figure]
    left = (GRID - 16) // 2
    top = GRID - len(figure) - 1
    out = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
        f'viewBox="0 0 {GRID} {GRID}" shape-rendering="crispEdges">',
        "  <!-- Made by tools/make_icon_svg.py from the hero's pixel art. -->",
        # Earth under the whole tile, the sky over all but its bottom rows, a line of grass.
        f'  <rect x="0" y="0" width="{GRID}" height="{GRID}" rx="3" fill="#8c5428"/>',
        f'  <path d="M0 3a3 3 0 0 1 3-3h{GRID - 6}a3 3 0 0 1 3 3v{GRID - 6}h-{GRID}z" '
        'fill="#46c8c8"/>',
        f'  <rect x="0" y="{GRID - 3}" width="{GRID}" height="1" fill="#5aa03c"/>',
    ]
    # One square per run of equal pixels in a row, each reaching a little into its right and
    # lower neighbours: squares that only touch leave hairline seams once smoothed.
    for y, row in enumerate(figure):
        x = 0
        while x < len(row):
            key, run = row[x], 1
            while x + run < len(row) and row[x + run] == key:
                run += 1
            if key in colours:
                out.append(f'  <rect x="{left + x}" y="{top + y}" width="{run + SEAM}" '
                           f'height="{1 + SEAM}" fill="{colours[key]}"/>')
            x += run
    out.append("</svg>")
    print("\n".join(out))


if __name__ == "__main__":
    main()
