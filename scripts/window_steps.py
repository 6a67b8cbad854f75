#!/usr/bin/env python3
"""Steps a second of the game in its real window, measured from outside over a minute.

The game records its input (--record) while a key the title ignores (F2) is pressed every
INTERVAL seconds; the recording tells the frame each press began on, the wall clock when each
was sent, and the slope of a line through them is the steps per second. The error of one
press (a frame or two of delivery) shrinks with the length of the run. The bare SDL program
then runs as long on the same display: on a machine too busy to give either of them 60 frames
a second, its rate shows it.

    scripts/window_steps.py [--build BUILD_DIR] [--seconds 60] [--interval 5]

Runs under xvfb-run (xvfb, xdotool) unless DISPLAY is set and --here is given.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time


def press_frames(recording):
    """Frames on which F2 went down, from a recording in the runner's script form."""
    frames, frame, held = [], 0, False
    for line in open(recording, encoding="utf-8", errors="replace"):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        count, _, rest = line.partition(" ")
        now_held = "F2" in rest.split()
        if now_held and not held:
            frames.append(frame)
        held = now_held
        frame += int(count)
    return frames


def slope(xs, ys):
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(here, "build"))
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--interval", type=float, default=5)
    parser.add_argument("--here", action="store_true", help="use the display already set")
    args = parser.parse_args()
    if not args.here:
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable,
                   os.path.abspath(__file__), "--here", "--build", os.path.abspath(args.build),
                   "--seconds", str(args.seconds), "--interval", str(args.interval)]
        return subprocess.call(command)

    with tempfile.TemporaryDirectory() as game_dir:
        shutil.copy(os.path.join(args.build, "morvik"), game_dir)
        os.symlink(os.path.abspath(os.path.join(args.build, "data")), os.path.join(game_dir, "data"))
        os.mkdir(os.path.join(game_dir, "save"))
        recording = os.path.join(game_dir, "run.txt")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        game = subprocess.Popen([os.path.join(game_dir, "morvik"), "--window", "--record", recording],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = ""
        for _ in range(300):
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Morvik$"],
                                    capture_output=True, text=True).stdout.split()
            if window:
                break
            time.sleep(0.1)
        if not window:
            game.kill()
            sys.exit("window_steps: no window titled Morvik appeared")
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], capture_output=True)
        time.sleep(3)
        sent = []
        start = time.monotonic()
        presses = int(args.seconds / args.interval) + 1
        for i in range(presses):
            time.sleep(max(0.0, start + i * args.interval - time.monotonic()))
            sent.append(time.monotonic())
            subprocess.run(["xdotool", "keydown", "F2"])
            time.sleep(0.15)
            subprocess.run(["xdotool", "keyup", "F2"])
        # Held for some frames: the game looks at the keyboard once a frame.
        subprocess.run(["xdotool", "keydown", "Escape"])
        time.sleep(0.3)
        subprocess.run(["xdotool", "keyup", "Escape"])
        try:
            game.wait(timeout=20)
        except subprocess.TimeoutExpired:
            game.kill()
            sys.exit("window_steps: the game did not end on Esc")
        frames = press_frames(recording)
        if len(frames) != len(sent):
            sys.exit(f"window_steps: {len(sent)} presses sent, {len(frames)} recorded")
        rate = slope(sent, frames)
        print(f"steps per second over {sent[-1] - sent[0]:.0f} s: {rate:.3f} "
              f"({(rate / 60 - 1) * 100:+.3f}% from 60)")
    # What the machine and the display allow at this moment: the bare SDL program, which
    # catches up on every late frame, over as long.
    bare = subprocess.run([os.path.join(args.build, "bare_sdl_present"), str(args.seconds)],
                          capture_output=True, text=True)
    said = [line for line in bare.stderr.splitlines() + bare.stdout.splitlines()
            if "a second" in line]
    if said:
        print("bare SDL program, same display: " + said[-1].split("INFO: ")[-1])


if __name__ == "__main__":
    sys.exit(main())
