#!/usr/bin/env python3
"""Chains replays into one whole-game run, played by the runner from a root without save files.

    python3 tools/chain_replays.py --prefix title.txt --out run.txt PIECE.txt PIECE.txt ...

The prefix is the script's start (for instance the title and the difficulty box); each piece is
a replay with its `# reaches:` line (a stage replay from tests/replays/, or a variant of one).
Pieces are added in order: each is played after the run so far, and cut at the frame where the
chained run first reaches what the piece says, with the hero alive. A piece that fails as it is
(the hero arrives still moving from the edge he crossed, where the piece's own replay starts him
at rest, or the enemies and shots are in another state) is tried again after a few braking
frames (Left, then nothing), the shortest first. The run found is written with one comment line
before each piece, then, with `--milestones`, the milestone lines of every event (stage
reached, boss beaten, chest opened, trade made, the sword's first stroke on an enemy, a return to
the title and the continue, game clear, back on the title) are printed for the run's header;
`--milestones-of RUN` prints them for a run chained before. Every join must hold on each of
`--seeds` (the suite's seed and seed + 96 by default); a piece is cut where the last seed arrives.

Lifts and blades run on the stage's own clock, started when the stage is built, so braking
frames shift a replay against them: where a replay rides a lift (stages 2 and 8), a step back
over the edge and in again (two small pieces, `reaches: stage N` with Left, then with Right)
brings the hero in at a walk with the clock at its start. A boss room kills a hero who stands
idle after the piece, as the check here lets him: chain the room's replay with the stretch that
reaches it, as one piece.

Like find_way.py, this judges by the runner alone; use a copy of it when the build may relink
it meanwhile.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

BRAKES = sorted(((a, b) for a in range(0, 9) for b in range(0, 31, 3)),
                key=lambda c: (c[0] + c[1], c[0]))
BOSS_ROOMS = {5: 1, 12: 2, 19: 3}


def script_lines(path):
    """The input lines of a script, comments and blank lines left out."""
    lines = []
    for line in open(path, encoding="utf-8"):
        step = line.split("#", 1)[0].strip()
        if step:
            lines.append(step)
    return lines


def reaches(path):
    for line in open(path, encoding="utf-8"):
        if line.startswith("# reaches:"):
            return line[len("# reaches:"):].strip()
    sys.exit(f"{path}: no '# reaches:' line")


def frames(lines):
    return sum(int(line.split()[0]) for line in lines if not line.startswith("#"))


def cut(lines, count):
    """The first `count` frames of the lines (comment lines among them kept)."""
    out = []
    for line in lines:
        if count <= 0:
            break
        if line.startswith("#"):
            out.append(line)
            continue
        words = line.split()
        take = min(int(words[0]), count)
        out.append(" ".join([str(take)] + words[1:]))
        count -= take
    return out


def reached(state, what):
    tasks = state["tasks"]
    if what == "clear":
        return bool(tasks) and tasks[-1] == "game_clear_task"
    if what == "title":
        return tasks == ["title_task"]
    return what == f"stage {state['stage']}" and tasks == ["game_scene_task"]


class Runner:
    def __init__(self, sim, data, seed):
        self.sim, self.data, self.seed = sim, data, seed

    def play(self, lines, trace=False):
        """The final state, or every frame's state with `trace`, of the lines plus 300 frames."""
        root = tempfile.mkdtemp(prefix="chain_")
        try:
            os.makedirs(os.path.join(root, "save"))
            os.symlink(self.data, os.path.join(root, "data"))
            script = os.path.join(root, "script.txt")
            with open(script, "w", encoding="utf-8") as f:
                f.write("\n".join(l for l in lines if not l.startswith("#")) + "\n300\n")
            args = [self.sim, "--root", root, "--input", script, "--seed", str(self.seed)]
            if trace:
                out = os.path.join(root, "trace.jsonl")
                subprocess.run(args + ["--trace", out], check=True, stdout=subprocess.DEVNULL)
                return [json.loads(l) for l in open(out, encoding="utf-8")]
            done = subprocess.run(args + ["--state"], check=True, capture_output=True, text=True)
            return json.loads(done.stdout)
        finally:
            shutil.rmtree(root)


def tail_of(spec):
    """`RUN:LINE`: the lines of an earlier run from its line LINE (counting from 1) to its end,
    with their comments but without its milestones, and what the run reaches."""
    path, _, first = spec.rpartition(":")
    text = open(path, encoding="utf-8").read().splitlines()[int(first) - 1:]
    lines = [l.strip() for l in text if l.strip() and not l.startswith("# milestone")]
    return lines, reaches(path)


def add_piece(runners, lines, path, jobs, tail=None):
    """The run with the piece at `path` added (or `tail`, the rest of an earlier run, with what it
    reaches), or None when no braking frames make it reach what it says on every seed."""
    piece, what = tail if tail else (script_lines(path), reaches(path))
    start = frames(lines)

    def brake(a, b):
        return ([f"{a} LEFT"] if a else []) + ([f"{b}"] if b else [])

    def works(c):
        # The suite plays the run with more than one seed: a join must hold on every one.
        for runner in runners:
            state = runner.play(lines + brake(*c) + piece)
            if not (reached(state, what) and state["player"]["hp"] > 0):
                return False
        return True

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for i in range(0, len(BRAKES), jobs * 4):
            batch = BRAKES[i:i + jobs * 4]
            found = [c for c, ok in zip(batch, pool.map(works, batch)) if ok]
            if found:
                break
        else:
            return None
    extra = brake(*found[0])
    # Cut where the last seed arrives, so that every seed has reached the stage when the next
    # piece begins.
    arrivals = []
    for runner in runners:
        trace = runner.play(lines + extra + piece, trace=True)
        arrivals.append(next(s for s in trace[start:] if reached(s, what) and s["player"]["hp"] > 0))
    arrival = max(arrivals, key=lambda s: s["frame"])
    note = f"# {os.path.basename(path)}"
    if extra:
        note += ", after " + ", ".join(extra)
    if tail:
        # The rest of a run opens with its own comments; the braking frames, if any, are said.
        note = "# braking frames before what follows: " + ", ".join(extra) if extra else None
    print(f"{os.path.basename(path)}: {what} at frame {arrival['frame']}, hit points "
          f"{' / '.join(str(s['player']['hp']) for s in arrivals)}", flush=True)
    # The rest of a run is its end: kept whole, as it was written to end.
    kept = extra + piece if tail else cut(extra + piece, arrival["frame"] - start)
    return lines + ([note] if note else []) + kept


# What each event flag of the game marks, for the milestone that sees it set.
FLAG_NAMES = {
    0: 'the chest "宝" of stage 3 opened', 1: "the treasure taken",
    2: 'the chest "00" of stage 0 opened', 3: 'the chest "01" of stage 2 opened',
    4: 'the chest "02" of stage 1 opened', 5: 'the chest "ﾀ1" of stage 7 opened',
    6: "the elder's trade", 7: 'the chest "ﾀ3" of stage 9 opened',
    8: 'the chest "ﾀ1" of stage 14 opened', 9: "the girl's trade",
    10: 'the chest "ﾀ4" of stage 9 opened', 11: 'the chest "ﾀ4" of stage 16 opened',
    12: 'the chest "ﾀ5" of stage 16 opened', 13: "the gentleman's trade for the sword",
    14: 'the chest "ﾀ5" of stage 7 opened',
}
SWORD_ITEM = 7


def milestones(trace):
    """One line per event of the run's trace: a game begun, each stage first reached, each boss
    beaten, each event flag set (with the items held then), the first sword stroke that reaches
    an enemy, each return to the title and continue, the game clear and the title after it."""
    out = []
    scene = next(s["frame"] for s in trace if s["tasks"] == ["game_scene_task"])
    first = trace[scene - 1]
    out.append((scene, "a game begun", ["only game_scene_task", f"stage {first['stage']}",
                                        f"easy_mode = {first['easy_mode']}",
                                        f"hp = {first['player']['hp']}"]))
    seen = {first["stage"]}
    in_game = True
    sword_shown = False
    cleared = False
    for i, s in enumerate(trace[scene:], start=scene):
        stage = s["stage"]
        before = trace[i - 1]
        for k, (old, new) in enumerate(zip(before["event_flags"], s["event_flags"])):
            if old == 0 and new != 0:
                # A trade shows in what was given as well as in what was got.
                earlier = trace[max(0, i - 300)]["items"]
                held = [f"item[{n}] = {c}" for n, c in enumerate(s["items"])
                        if c or earlier[n]]
                out.append((s["frame"], FLAG_NAMES.get(k, f"flag {k} set"),
                            [f"stage {stage}", f"flag[{k}] = {new}"] + held))
        if not sword_shown and s["items"][SWORD_ITEM] and i + 1 < len(trace):
            hurt = {e["slot"]: e["hp"] for e in trace[i + 1]["enemies"] if e["kind"] < 200}
            if any(e["slot"] in hurt and hurt[e["slot"]] < e["hp"] for e in s["enemies"]):
                sword_shown = True
                out.append((s["frame"], "the sword's stroke reaches an enemy",
                            [f"stage {stage}", f"item[{SWORD_ITEM}] = 1", "struck_enemies > 0"]))
        if s["tasks"] and s["tasks"][-1] == "game_clear_task":
            cleared = True
        if s["tasks"] == ["title_task"] and in_game:
            in_game = False
            if not cleared:
                out.append((s["frame"], "back on the title in the middle of the game",
                            ["only title_task"]))
        if s["tasks"] == ["game_scene_task"] and not in_game:
            in_game = True
            held = [f"item[{n}] = {c}" for n, c in enumerate(s["items"]) if c]
            out.append((s["frame"], "the game continued from its save",
                        ["only game_scene_task", f"stage {stage}", f"hp = {s['player']['hp']}"] +
                        held))
        if stage in seen or s["tasks"] != ["game_scene_task"]:
            continue
        seen.add(stage)
        if stage - 1 in BOSS_ROOMS:
            last = max(t["frame"] for t in trace if t["stage"] == stage - 1)
            out.append((last, f"boss {BOSS_ROOMS[stage - 1]} beaten, leaving its room",
                        [f"stage {stage - 1}", "boss_defeated = 1", "hp > 0"]))
        out.append((s["frame"], f"stage {stage} reached",
                     [f"stage {stage}", "only game_scene_task", "hp > 0"]))
    clear = next((s for s in trace if s["tasks"] and s["tasks"][-1] == "game_clear_task"), None)
    if clear:
        flags = [f"flag[{k}] = 1" for k, v in enumerate(clear["event_flags"]) if v]
        out.append((clear["frame"], "the game cleared",
                    ["top game_clear_task", f"stage {clear['stage']}", "hp > 0"] + flags))
        title = next((s for s in trace[clear["frame"]:] if s["tasks"] == ["title_task"]), None)
        if title:
            out.append((title["frame"], "back on the title", ["only title_task"]))
    return [f"# milestone {f} {name}: {', '.join(checks)}" for f, name, checks in sorted(out)]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--sim", default="build/morvik-sim")
    ap.add_argument("--data", help="the data/ folder (default: beside the runner)")
    ap.add_argument("--seeds", default="1,97", help="every join must hold with each")
    ap.add_argument("--prefix", help="the run's start, played before the first piece")
    ap.add_argument("--out")
    ap.add_argument("--milestones-of", help="print the milestones of this run and stop")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--milestones", action="store_true")
    ap.add_argument("--tail", help="RUN:LINE: after the pieces, the rest of an earlier run from "
                    "its line LINE on (a stretch's first comment line), its comments kept: a run "
                    "whose first stages changed keeps the rest as it was, joined anew")
    ap.add_argument("pieces", nargs="*")
    args = ap.parse_args()
    sim = os.path.abspath(args.sim)
    data = os.path.abspath(args.data or os.path.join(os.path.dirname(sim), "data"))
    runners = [Runner(sim, data, int(seed)) for seed in args.seeds.split(",")]
    if args.milestones_of:
        print("\n".join(milestones(runners[0].play(script_lines(args.milestones_of), trace=True))))
        return
    if not (args.prefix and args.out and args.pieces):
        sys.exit("give --prefix, --out and the pieces, or --milestones-of")
    # The prefix keeps its comments (the start of an earlier run keeps the notes on its pieces),
    # but not the milestones of the run it came from.
    lines = [l.strip() for l in open(args.prefix, encoding="utf-8")
             if l.strip() and not l.startswith("# milestone")]
    for path in args.pieces:
        chained = add_piece(runners, lines, path, args.jobs)
        if chained is None:
            with open(args.out + ".partial", "w", encoding="utf-8") as f:
                f.write("\n".join(lines) + "\n")
            sys.exit(f"{path}: not reached from frame {frames(lines) + 1}, even with brakes; "
                     f"the run so far is in {args.out}.partial")
        lines = chained
    if args.tail:
        chained = add_piece(runners, lines, args.tail, args.jobs, tail=tail_of(args.tail))
        if chained is None:
            sys.exit(f"{args.tail}: not reached from frame {frames(lines) + 1}, even with brakes")
        lines = chained
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    if args.milestones:
        print("\n".join(milestones(runners[0].play(lines, trace=True))))


if __name__ == "__main__":
    main()
