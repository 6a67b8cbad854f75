#!/usr/bin/env python3
"""Writes a save file for trying a stretch of the game from a given state with `--continue`.

    python3 tools/make_save.py --sim build/morvik-sim --stage 7 --at 32,618 --item 1=1 \
        --flag 2=1 --out /tmp/stage7/save.dat

The record is the one the game writes at a save point: stage, area (read from the runner's
dump of the stage), the hero's place, the difficulty, the event flags and the item counts. Used
by find_way.py's `--save` to search a piece of the whole-game run that needs something in hand
(a 大トロ for the gentleman, a タコ焼き for the girl) without playing the run up to it.
"""

import argparse
import json
import struct
import subprocess

SAVE_FILE_BYTES = 484
FLAGS_AT = 20
ITEMS_AT = 420


def stage_area(sim, stage):
    out = subprocess.run([sim, "--dump-stage", str(stage)], capture_output=True, text=True,
                         check=True).stdout
    return json.loads(out.strip().splitlines()[-1])["area"]


def pairs(texts):
    return [tuple(int(v) for v in t.split("=")) for t in texts]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sim", default="build/morvik-sim")
    ap.add_argument("--stage", type=int, required=True)
    ap.add_argument("--at", required=True, help="X,Y of the hero")
    ap.add_argument("--easy", action="store_true")
    ap.add_argument("--item", action="append", default=[], help="KIND=COUNT")
    ap.add_argument("--flag", action="append", default=[], help="INDEX=VALUE")
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    x, y = (float(v) for v in args.at.split(","))
    record = bytearray(SAVE_FILE_BYTES)
    struct.pack_into("<iiffB", record, 0, args.stage, stage_area(args.sim, args.stage), x, y,
                     1 if args.easy else 0)
    for index, value in pairs(args.flag):
        struct.pack_into("<i", record, FLAGS_AT + 4 * index, value)
    for kind, count in pairs(args.item):
        record[ITEMS_AT + kind] = count
    with open(args.out, "wb") as f:
        f.write(record)


if __name__ == "__main__":
    main()
