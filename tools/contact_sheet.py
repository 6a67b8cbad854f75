#!/usr/bin/env python3
"""Draws a whole-game replay as a contact sheet: a picture every few thousand frames, in order.

    python3 tools/contact_sheet.py --replay tests/replays/whole_game/normal_mode.txt \
        --every 3000 --out tests/replays/whole_game/normal_mode.png

The runner plays the replay from a root without save files (as the suite does): once for its
trace, so that a shot that would fall in a stage change's fade moves on to the first frame where
the game scene runs alone again, and once saving the screen at every chosen frame; the shots are shrunk to a quarter (each pixel the mean of a 4x4
block, so text and sprites stay legible as shapes) and laid out left to right, top to bottom,
with a thin dark rule between them. `--keep DIR` also keeps the full-size shots for a closer look.
Plain Python: the PNG reader handles the runner's own 8-bit RGB/RGBA output, nothing more; the
writer is the window smoke test's (tests/smoke/xwd_check.py).
"""

import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

# The window smoke test's checker writes the PNGs of this project's scripts.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "smoke"))
from xwd_check import write_png  # noqa: E402

SHRINK = 4
RULE = 2
RULE_COLOUR = (24, 24, 32)


def read_png(path):
    """Width, height and rows of RGB bytes of an 8-bit RGB or RGBA PNG without interlacing."""
    data = open(path, "rb").read()
    at, idat = 8, b""
    while at < len(data):
        (size,) = struct.unpack(">I", data[at:at + 4])
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + size]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6) or body[12] != 0:
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
        elif kind == b"IDAT":
            idat += body
        at += 12 + size
    raw = zlib.decompress(idat)
    bpp = 3 if colour == 2 else 4
    stride = width * bpp
    rows, previous, k = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[k], bytearray(raw[k + 1:k + 1 + stride])
        k += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = previous[x]
            c = previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        rows.append(bytes(line) if bpp == 3 else
                    bytes(v for j in range(width) for v in line[j * 4:j * 4 + 3]))
    return width, height, rows


def shrink(width, height, rows):
    w, h = width // SHRINK, height // SHRINK
    out = []
    for y in range(h):
        line = bytearray(w * 3)
        block = rows[y * SHRINK:(y + 1) * SHRINK]
        for x in range(w):
            for c in range(3):
                total = sum(r[(x * SHRINK + i) * 3 + c] for r in block for i in range(SHRINK))
                line[x * 3 + c] = total // (SHRINK * SHRINK)
        out.append(line)
    return w, h, out


def replay_args(path):
    for line in open(path, encoding="utf-8"):
        if line.startswith("# args:"):
            return line[len("# args:"):].split()
    return []


def pick_frames(sim, root, replay, every, frames):
    """Every `every` frames, each moved past a stage change or a scene of its own if it falls in
    one, and never onto a frame already picked."""
    trace = os.path.join(root, "trace.jsonl")
    subprocess.run([sim, "--root", root, *replay_args(replay), "--input", replay, "--trace",
                    trace], check=True, stdout=subprocess.DEVNULL)
    calm = []
    with open(trace, encoding="utf-8") as f:
        for line in f:
            state = json.loads(line)
            calm.append(state["tasks"] == ["game_scene_task"])
    os.unlink(trace)
    for name in os.listdir(os.path.join(root, "save")):
        os.unlink(os.path.join(root, "save", name))
    picked = []
    for n in range(every, frames + 1, every):
        m = n
        while m < len(calm) and not calm[m - 1]:
            m += 1
        if m <= len(calm) and (not picked or m > picked[-1]):
            picked.append(m)
    return picked


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sim", default="build/morvik-sim")
    ap.add_argument("--replay", required=True)
    ap.add_argument("--every", type=int, default=3000)
    ap.add_argument("--columns", type=int, default=5)
    ap.add_argument("--out", required=True)
    ap.add_argument("--keep", help="a folder for the full-size shots")
    args = ap.parse_args()

    sim = os.path.abspath(args.sim)
    frames = sum(int(line.split("#", 1)[0].split()[0])
                 for line in open(args.replay, encoding="utf-8") if line.split("#", 1)[0].strip())
    root = tempfile.mkdtemp(prefix="contact_")
    try:
        os.makedirs(os.path.join(root, "save"))
        os.symlink(os.path.join(os.path.dirname(sim), "data"), os.path.join(root, "data"))
        picked = pick_frames(sim, root, args.replay, args.every, frames)
        shots = [os.path.join(root, f"shot{n:06d}.png") for n in picked]
        command = [sim, "--root", root, *replay_args(args.replay), "--input", args.replay]
        for n, shot in zip(picked, shots):
            command += ["--screenshot", f"{n}:{shot}"]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
            for shot in shots:
                shutil.copy(shot, args.keep)
        small = [shrink(*read_png(shot)) for shot in shots]
    finally:
        shutil.rmtree(root)

    w, h = small[0][0], small[0][1]
    columns = min(args.columns, len(small))
    lines = (len(small) + columns - 1) // columns
    width = columns * w + (columns + 1) * RULE
    height = lines * h + (lines + 1) * RULE
    canvas = [bytearray(bytes(RULE_COLOUR) * width) for _ in range(height)]
    for i, (_, _, rows) in enumerate(small):
        x0 = RULE + (i % columns) * (w + RULE)
        y0 = RULE + (i // columns) * (h + RULE)
        for y, row in enumerate(rows):
            canvas[y0 + y][x0 * 3:(x0 + w) * 3] = row
    write_png(args.out, width, height, canvas)
    print(f"{len(small)} shots, frames {picked[0]} to {picked[-1]} every {args.every}: "
          f"{args.out} ({width}x{height})")


if __name__ == "__main__":
    main()
