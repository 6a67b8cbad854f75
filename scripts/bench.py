#!/usr/bin/env python3
"""Runs the game's benchmarks and prints one line each.

    scripts/bench.py [--build BUILD_DIR] [--runs 5] [--no-window]

- the busiest frames (bench/, Google Benchmark, processor time): boss 3 at its busiest, boss 3
  with the shot table full, the frame a stage change builds the next stage on; each with its
  share of a 60 Hz frame;
- stages 16 and 17 played through by their replays in the runner: the mean frame's processor
  time, to tell the busier designed stage;
- start-up to the first frame, headless (morvik-sim --frames 1, the whole process) and in a
  window under Xvfb (until the window shows);
- peak memory (VmHWM) headless over stage 17's replay, and in the window playing stage 16's.

Timings are medians of --runs runs: the machine may be shared. Never part of the test suite.
"""
import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FRAME_US = 1e6 / 60
HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def line(name, figure, command):
    print(f"{name:<34} {figure:<34} {command}")


def replay_args(path):
    for text in open(path, encoding="utf-8"):
        if text.startswith("# args:"):
            return text[len("# args:"):].split()
    return []


def google_benchmarks(build, runs):
    binary = os.path.join(build, "morvik_bench")
    command = [binary, "--benchmark_filter=Boss3|StageChange", "--benchmark_format=json",
               f"--benchmark_repetitions={runs}", "--benchmark_report_aggregates_only=true"]
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    for b in json.loads(out)["benchmarks"]:
        # One run gives no aggregates: that run is the figure.
        if b.get("aggregate_name", "median" if runs == 1 else "") != "median":
            continue
        # Processor time: on a shared machine the wall clock also counts the others' work.
        us = b["cpu_time"] * {"us": 1, "ms": 1000, "ns": 0.001}[b["time_unit"]]
        name = b["run_name"].replace("BM_", "")
        extra = f", {int(b['bullets'])} bullets" if "bullets" in b else ""
        line(name, f"{us:8.1f} us = {us / FRAME_US * 100:5.2f}% of a frame{extra}",
             f"{os.path.relpath(binary, HERE)} --benchmark_filter={name}")


def child_cpu_seconds(command):
    """Processor time (user and system) that running the command takes."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = subprocess.run(command, capture_output=True, text=True, check=True).stdout
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime), out


def stage_replays(build, runs):
    # Processor time a frame: the run less its start-up (the same run stopped after one frame),
    # over its frames. The runner's own --bench figure is wall time, which on a shared machine
    # also counts the others' work.
    sim = os.path.join(build, "morvik-sim")
    for stage in (16, 17):
        replay = os.path.join(HERE, "tests", "replays", f"stage{stage}_left_to_right.txt")
        command = [sim, "--input", replay, *replay_args(replay), "--bench"]
        figures = []
        frames = 0
        for _ in range(runs):
            whole, out = child_cpu_seconds(command)
            start_up, _ = child_cpu_seconds(command + ["--frames", "1"])
            words = out.split()
            frames = int(words[words.index("frames") + 1])
            figures.append((whole - start_up) / (frames - 1) * 1e6)
        us = statistics.median(figures)
        line(f"stage {stage} replay ({frames} frames)",
             f"{us:8.1f} us = {us / FRAME_US * 100:5.2f}% of a frame",
             " ".join(os.path.relpath(c, HERE) if c.startswith("/") else c for c in command))


def headless_start_up(build, runs):
    sim = os.path.join(build, "morvik-sim")
    times = []
    for _ in range(runs):
        t0 = time.monotonic()
        subprocess.run([sim, "--frames", "1"], check=True, stdout=subprocess.DEVNULL)
        times.append(time.monotonic() - t0)
    line("start-up to first frame, headless", f"{statistics.median(times) * 1000:8.1f} ms",
         f"{os.path.relpath(sim, HERE)} --frames 1")


def headless_peak(build):
    sim = os.path.join(build, "morvik-sim")
    replay = os.path.join(HERE, "tests", "replays", "stage17_left_to_right.txt")
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    subprocess.run([sim, "--input", replay, *replay_args(replay)], check=True,
                   stdout=subprocess.DEVNULL)
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    # ru_maxrss of the children is the largest any one of them reached; the ones before were
    # start-up runs, smaller than this one.
    line("peak memory (VmHWM), headless", f"{max(peak, before) / 1024:8.1f} MiB",
         f"{os.path.relpath(sim, HERE)} --input {os.path.relpath(replay, HERE)} ...")


def vm_hwm(pid):
    for text in open(f"/proc/{pid}/status"):
        if text.startswith("VmHWM:"):
            return int(text.split()[1])
    return 0


def window_figures(build, runs):
    game_dir = tempfile.mkdtemp()
    try:
        shutil.copy(os.path.join(build, "morvik"), game_dir)
        os.symlink(os.path.abspath(os.path.join(build, "data")), os.path.join(game_dir, "data"))
        os.mkdir(os.path.join(game_dir, "save"))
        game = os.path.join(game_dir, "morvik")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        times = []
        for _ in range(runs):
            t0 = time.monotonic()
            p = subprocess.Popen([game, "--window"], env=env, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
            shown = None
            while time.monotonic() - t0 < 30:
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Morvik$"],
                                       capture_output=True, text=True).stdout.strip()
                if found:
                    shown = time.monotonic() - t0
                    break
                time.sleep(0.01)
            p.terminate()
            p.wait()
            if shown is not None:
                times.append(shown)
        if times:
            line("start-up to window shown", f"{statistics.median(times) * 1000:8.1f} ms",
                 "morvik --window (under Xvfb, polled every 10 ms)")
        replay = os.path.join(HERE, "tests", "replays", "stage16_left_to_right.txt")
        p = subprocess.Popen([game, "--window", "--replay", replay], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(20)
        peak = vm_hwm(p.pid)
        p.terminate()
        p.wait()
        line("peak memory (VmHWM), window", f"{peak / 1024:8.1f} MiB",
             f"morvik --window --replay {os.path.relpath(replay, HERE)} (20 s)")
    finally:
        shutil.rmtree(game_dir)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(HERE, "build"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--no-window", action="store_true")
    parser.add_argument("--window-only", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    if args.window_only:
        window_figures(build, args.runs)
        return 0
    google_benchmarks(build, args.runs)
    stage_replays(build, args.runs)
    headless_start_up(build, args.runs)
    headless_peak(build)
    if not args.no_window:
        sys.stdout.flush()
        subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", sys.executable,
                        os.path.abspath(__file__), "--build", build, "--runs", str(args.runs),
                        "--window-only"], check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
