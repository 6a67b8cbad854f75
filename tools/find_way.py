#!/usr/bin/env python3
"""Finds a way through a stage by a beam search over short input chunks, played by the runner.

Every candidate is a whole input script from the stage's entry point; the runner plays it from
the start (with each seed asked for, keeping the worst) and its final state scores it: progress
toward the goal, hit points kept, and a large bonus once the goal is reached. The best few
scripts of each step, one per distinct state of the hero, are extended by one chunk each (walk,
jump, held jump, double jump, wait, punch, shield, climb) until a script reaches the goal. The
runner is the only judge: nothing of the game's rules is copied here, so a change to a stage or
to the hero is searched against as the game plays it. A run costs about a tenth of a second, most
of it the runner's start, so a stage takes a few thousand runs: minutes, not seconds.

Goals: `right` and `left` (leave the stage through that edge); `stage:N` (stage N reached, for
instance through a door); `boss` (the room's boss beaten, scored by its hit points and the
distance to it); `x:X` (past world x X in the direction of travel). A way that ends in a change of
stage gets the frames the change needs, so that the replay ends with the new stage's scene alone.

`--via X,Y;X,Y...` names places the way must pass first, in order (passed when a step ends within
40 pixels): progress alone leads the search into dead ends that lie toward the goal, such as a
chest's cave beside a lift. `--map N:FILE` searches a draft. `--prefix FILE` goes on from a
script already found (the `.partial` file that a search writes after every step, or the first
part of a way). `--mode title` plays the prefix from the title instead of a new game: the prefix
is then a whole run so far, such as a chained run with its chests and trades, and the way is
searched from where that run stands, enemies and lifts as they are there. `--mode continue --save
FILE` searches from a save file instead (written by tools/make_save.py): a piece that needs an
item in hand, such as a trade, is searched without playing the run up to it. Every run gets a
root of its own, so that a save point passed in one run is not continued in another. `--seeds 1,97` scores
each candidate by its worst seed, as the suite plays every replay with its own seed and that
seed + 96; the script found is played with those at the end.

The first area's replays came from, for example:

    python3 tools/find_way.py --stage 2 --at 32,810 --via "272,681;272,400;352,393" \
        --goal right --reaches "stage 3" --hp-weight 10 --beam 3 \
        --chunks walk,jump,double,hop,wait,back,walkpunch,shield --out stage2.txt
    python3 tools/find_way.py --stage 5 --at 140,394 --via "585,393" --goal boss --seeds 1,97 \
        --chunks walk,back,wait,wait4,punch,bpunch,shield4,bshield,jump,double --out boss.txt
    python3 tools/find_way.py --stage 5 --at 140,394 --prefix boss.txt --goal stage:6 \
        --chunks walk,wait,up,shield4,jump,back --reaches "stage 6" --out exit.txt

Run it with a copy of the runner (and its data/) when the build may relink the runner meanwhile.
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

# One chunk is a list of (frames, keys) lines; "F" and "B" stand for the keys toward and away
# from the goal. A chunk whose first line presses Z starts with one frame without it, so that the
# game sees a fresh press even when the chunk before held Z.
CHUNKS = {
    "walk": [(12, "F")],
    "jump": [(1, "F"), (11, "F Z")],
    "hop": [(1, "F"), (3, "F Z"), (8, "F")],
    "high": [(1, "F"), (15, "F Z"), (8, "F")],
    "double": [(1, "F"), (15, "F Z"), (14, "F"), (1, "F Z"), (9, "F")],
    "air": [(1, "F"), (1, "F Z"), (10, "F")],
    "wait": [(12, "")],
    "back": [(12, "B")],
    "punch": [(1, "X"), (19, "")],
    "walkpunch": [(1, "F X"), (19, "F")],
    "shield": [(12, "DOWN")],
    "fpunch": [(1, "F"), (1, "X"), (18, "")],
    "bpunch": [(1, "B"), (1, "X"), (18, "")],
    "bshield": [(1, "B"), (11, "DOWN")],
    "shield4": [(4, "DOWN")],
    "wait4": [(4, "")],
    "up": [(12, "UP")],
    "down": [(12, "DOWN")],
    "upfwd": [(12, "F UP")],
    # Jump-punches, for bosses that only a hero in the air can reach: the punch near the top.
    "jpunch": [(1, "F"), (11, "F Z"), (1, "F X"), (15, "F")],
    "bjpunch": [(1, "B"), (11, "B Z"), (1, "B X"), (15, "B")],
    "upunch": [(1, ""), (11, "Z"), (1, "X"), (15, "")],
}
DEFAULT_CHUNKS = "walk,jump,hop,high,double,air,wait,back,punch,shield"


def keys_for(text, forward):
    back = "LEFT" if forward == "RIGHT" else "RIGHT"
    words = []
    for w in text.split():
        words.append(forward if w == "F" else back if w == "B" else w)
    return " ".join(words)


def script_text(lines):
    return "".join(f"{n} {k}".rstrip() + "\n" for n, k in lines)


class Runner:
    def __init__(self, args):
        self.sim = args.sim
        # A title-mode search goes on from a whole run played from the title (a chained run
        # with its save point, trades and chests), so no new game is set up.
        self.base = {"title": [], "continue": ["--continue"]}.get(args.mode,
                                                                ["--new-game", args.mode])
        if args.stage is not None:
            self.base += ["--stage", str(args.stage), "--at", args.at]
        for m in args.map or []:
            self.base += ["--map", m]
        self.tmp = tempfile.mkdtemp(prefix="find_way_")
        self.count = 0
        # Every run gets a root of its own: a run that passes a save point writes save.dat, and
        # the next run (or a parallel one) must not continue from it.
        self.data = os.path.abspath(os.path.join(os.path.dirname(args.sim), "data"))
        self.save = args.save

    def run(self, lines, seed):
        self.count += 1
        fd, path = tempfile.mkstemp(dir=self.tmp, suffix=".txt")
        with os.fdopen(fd, "w") as f:
            f.write(script_text(lines))
        frames = sum(n for n, _ in lines)
        root = tempfile.mkdtemp(dir=self.tmp)
        os.makedirs(os.path.join(root, "save"))
        os.symlink(self.data, os.path.join(root, "data"))
        if self.save:
            shutil.copy(self.save, os.path.join(root, "save", "save.dat"))
        out = subprocess.run(
            [self.sim, "--root", root, *self.base, "--seed", str(seed), "--input", path,
             "--frames", str(max(frames, 1)), "--state"], capture_output=True, text=True,
            check=True).stdout
        os.unlink(path)
        shutil.rmtree(root)
        return json.loads(out)


class Goal:
    def __init__(self, text, start_stage, forward):
        self.text = text
        self.start_stage = start_stage
        self.sign = 1 if forward == "RIGHT" else -1
        self.kind, _, value = text.partition(":")
        self.value = float(value) if value else None

    def reached(self, s):
        if self.kind in ("right", "left"):
            return s["stage"] != self.start_stage
        if self.kind == "stage":
            return s["stage"] == int(self.value)
        if self.kind == "x":
            return self.sign * (s["player"]["x"] - self.value) > 0
        if self.kind == "boss":
            return s["boss_defeated"] == 1
        raise SystemExit(f"unknown goal {self.text}")

    def score(self, s, frames, hp_weight, via, passed):
        p = s["player"]
        if p["hp"] <= 0 or s["tasks"] and s["tasks"][0] != "game_scene_task":
            return -1e12
        if passed < len(via):
            wx, wy = via[passed]
            distance = ((p["x"] - wx) ** 2 + (p["y"] - wy) ** 2) ** 0.5
            return -1e7 * (len(via) - passed) - distance + hp_weight * p["hp"]
        if self.reached(s):
            return 1e9 + p["hp"] * 1000 - frames
        if self.kind == "boss":
            bosses = [e for e in s["enemies"] if e["kind"] >= 200]
            if bosses:
                b = bosses[0]
                return -100 * b["hp"] - 0.5 * abs(b["x"] - p["x"]) + hp_weight * p["hp"]
        return self.sign * p["x"] + hp_weight * p["hp"]


def state_key(s):
    p = s["player"]
    return (round(p["x"] / 6), round(p["y"] / 6), p["on_ground"], p["hp"] // 20,
            p["on_ladder"], round(p["vy"]), tuple(s["tasks"]))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--sim", default="build/morvik-sim")
    ap.add_argument("--mode", default="normal", choices=["normal", "easy", "title", "continue"],
                    help="the new game's difficulty; title: the prefix starts at the title; "
                    "continue: from the save file given by --save")
    ap.add_argument("--stage", type=int)
    ap.add_argument("--at", help="X,Y of the entry point")
    ap.add_argument("--goal", required=True)
    ap.add_argument("--toward", choices=["right", "left"],
                    help="direction of travel (default: from the goal)")
    ap.add_argument("--map", action="append")
    ap.add_argument("--via", default="", help="X,Y;X,Y...: places to pass first, in order")
    ap.add_argument("--seeds", default="1", help="every candidate is played with each")
    ap.add_argument("--verify-seeds", default="1,97",
                    help="the found script is played once more with each (the suite's seeds)")
    ap.add_argument("--beam", type=int, default=5)
    ap.add_argument("--chunks", default=DEFAULT_CHUNKS)
    ap.add_argument("--hp-weight", type=float, default=2.0,
                    help="pixels of progress one hit point is worth")
    ap.add_argument("--max-frames", type=int, default=6000,
                    help="longest script; with --mode title, the frames after the prefix")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--prefix")
    ap.add_argument("--save", help="with --mode continue: the save.dat continued (make_save.py)")
    ap.add_argument("--out")
    ap.add_argument("--comment", default="", help="first comment lines of the replay (| splits)")
    ap.add_argument("--reaches", help="the replay's `# reaches:` line (default from the goal)")
    args = ap.parse_args()

    toward = args.toward or ("left" if args.goal == "left" else "right")
    forward = toward.upper()
    seeds = [int(x) for x in args.seeds.split(",")]
    runner = Runner(args)
    start_stage = args.stage if args.stage is not None else 0
    if args.mode == "title" and args.stage is not None:
        sys.exit("--mode title plays its prefix from the title: it takes no --stage")
    goal = Goal(args.goal, start_stage, forward)
    chunks = [c for c in args.chunks.split(",")]
    via = [tuple(float(v) for v in w.split(",")) for w in args.via.split(";") if w]

    prefix = []
    if args.prefix:
        for line in open(args.prefix):
            line = line.split("#")[0].strip()
            if line:
                n, _, keys = line.partition(" ")
                prefix.append((int(n), keys.strip()))

    def advance(passed, state):
        p = state["player"]
        while passed < len(via) and ((p["x"] - via[passed][0]) ** 2 +
                                     (p["y"] - via[passed][1]) ** 2) ** 0.5 <= 40:
            passed += 1
        return passed

    # A node of the search: (score, final state, frames, waypoints passed), script lines.
    def evaluate(lines, passed):
        frames = sum(n for n, _ in lines)
        states = [runner.run(lines, seed) for seed in seeds]
        now = [advance(passed, s) for s in states]
        scores = [goal.score(s, frames, args.hp_weight, via, n) for s, n in zip(states, now)]
        worst = min(range(len(seeds)), key=lambda i: scores[i])
        return scores[worst], states[worst], frames, now[worst]

    beam = [(evaluate(prefix, 0) if prefix else (0.0, None, 0, 0), prefix)]
    if args.mode == "title" and not prefix:
        sys.exit("--mode title needs the run so far as --prefix")
    if args.mode == "continue" and not args.save:
        sys.exit("--mode continue needs --save")
    if args.mode in ("title", "continue"):
        start_stage = (beam[0][0][1] if prefix else runner.run([(1, "")], seeds[0]))["stage"]
        goal.start_stage = start_stage
    pool = concurrent.futures.ThreadPoolExecutor(args.jobs)
    step = 0
    while True:
        step += 1
        candidates = []
        for (_, _, _, passed), lines in beam:
            for name in chunks:
                new = list(lines)
                chunk = CHUNKS[name]
                for n, k in chunk:
                    new.append((n, keys_for(k, forward)))
                candidates.append((name, new, passed))
        results = list(pool.map(lambda c: (evaluate(c[1], c[2]), c[1], c[0]), candidates))
        results.sort(key=lambda r: -r[0][0])
        best = results[0]
        (score, state, frames, _), lines, name = best
        p = state["player"]
        print(f"step {step} frames {frames} best {score:.0f} x {p['x']:.0f} y {p['y']:.0f} "
              f"hp {p['hp']} stage {state['stage']} ({name}) runs {runner.count}", flush=True)
        if args.out:
            # The best script so far, so that a search cut short can go on with --prefix.
            with open(args.out + ".partial", "w") as f:
                f.write(script_text(lines))
        if score >= 1e9:
            break
        # A title-mode prefix is a whole run of thousands of frames: only the way counts.
        limit = args.max_frames + (sum(n for n, _ in prefix) if args.mode == "title" else 0)
        if frames > limit:
            sys.exit("no way found within the frame limit")
        seen = set()
        beam = []
        for (sc, st, fr, pa), ls, _ in results:
            if sc <= -1e11:
                continue
            key = state_key(st) + (pa,)
            if key in seen:
                continue
            seen.add(key)
            beam.append(((sc, st, fr, pa), ls))
            if len(beam) == args.beam:
                break
        if not beam:
            sys.exit("every candidate died")

    # A change of stage finishes on its own: the new stage is built halfway, 50 frames before an
    # edge change ends and 100 before a door's. The replay lasts until the new stage's scene runs
    # alone, as the suite's check wants, and not much longer: enemies near an entry point come.
    if state["tasks"] != ["game_scene_task"]:
        lines = lines + [(60 if goal.kind in ("right", "left") else 110, "")]

    # Merge runs of equal keys so that the replay reads as moves, not as chunks.
    merged = []
    for n, k in lines:
        if merged and merged[-1][1] == k:
            merged[-1] = (merged[-1][0] + n, k)
        else:
            merged.append((n, k))
    header = [f"# {c}" for c in args.comment.split("|") if c]
    run_args = {"title": ["--seed", str(seeds[0])], "continue": ["--continue"]}.get(
        args.mode, ["--new-game", args.mode])
    if args.stage is not None:
        run_args += ["--stage", str(args.stage), "--at", args.at]
    header.append("# args: " + " ".join(run_args))
    reaches = args.reaches
    if reaches is None and args.goal.startswith("stage:"):
        reaches = "stage " + args.goal.split(":")[1]
    if reaches:
        header.append("# reaches: " + reaches)
    text = "\n".join(header) + "\n" + script_text(merged)
    if args.out:
        with open(args.out, "w") as f:
            f.write(text)
    else:
        sys.stdout.write(text)
    print(f"found in {frames} frames, hp {p['hp']}, {runner.count} runs", file=sys.stderr)

    # The suite plays every replay with its own seed and one more; say how it fares with those.
    for seed in [int(x) for x in args.verify_seeds.split(",") if x]:
        final = runner.run(merged, seed)
        fp = final["player"]
        print(f"seed {seed}: stage {final['stage']} tasks {final['tasks']} hp {fp['hp']}",
              file=sys.stderr)


if __name__ == "__main__":
    main()
