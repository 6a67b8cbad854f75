#!/usr/bin/env python3
"""Fails when a file of the game includes a header from a floor above its own.

The folders of src/ are floors: each may include only itself and the floors below it, so that a
reader can understand a floor without the ones above, and a change above never breaks one below.
Usage: include_floors.py SOURCE_DIR"""
import os
import re
import sys

# Bottom floor first; app/ sits on top of them all.
FLOORS = ["text", "platform", "frame", "world", "player", "frontend", "dialogue", "actors",
          "scene", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')


def floor_of(path):
    parts = path.split(os.sep)
    return "app" if parts[0] == "app" else parts[1]


def main(root):
    upward = []
    for top in ("src", "app"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                own = FLOORS.index(floor_of(path))
                with open(os.path.join(root, path), encoding="utf-8") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if match and match.group(1) in FLOORS and FLOORS.index(match.group(1)) > own:
                            upward.append(f"{path}:{number}: includes {line.strip()[9:]}")
    for line in upward:
        print(line)
    print(f"{len(upward)} includes run up a floor ({' < '.join(FLOORS)})")
    return 1 if upward else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
