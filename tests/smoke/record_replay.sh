#!/bin/sh
# A game recorded in the real window plays back the same in the runner. Under a virtual X
# server, xdotool plays two short games on the real game started with --record:
#   1. from the title through "はじめから" and NormalMode: walk, jump, turn back, Esc;
#   2. through "つづきから" from a save file in the first boss's room: a while in its fire, Esc.
# Each recording must name its seed and language on "# args:" (and nothing that skips the
# title), say where it stopped on "# reaches:", name the save file the second one started from,
# and, played by morvik-sim with the options of its "# args:" line, end in the state the
# window's game ended in ("# ends:": frame, stage, position, hit points, items, event flags).
# In the window, --replay plays the second to its recorded Esc, hands the game to the player
# when a script runs out, and ends at once on Esc.
# First, without a display, --replay refuses what it cannot play with one line and exit 2.
#
#   record_replay.sh GAME RUNNER BUILD_DIR
#
# Needs xvfb-run (xvfb), xdotool and python3. The game runs from a copy in
# BUILD_DIR/record_replay/game/ (data/ linked, its own save/); the recordings, the runner's
# states and the game's output stay in BUILD_DIR/record_replay/.
set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 GAME RUNNER BUILD_DIR" >&2
  exit 2
fi
game_binary=$1
runner=$2
build_dir=$3

for tool in xvfb-run xdotool python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "record/replay test: $tool is missing (packages: xvfb xdotool python3)" >&2
    exit 1
  fi
done

out_dir=$build_dir/record_replay
lib=$(cd "$(dirname "$0")" && pwd)/window_lib.sh
rm -rf "$out_dir"
mkdir -p "$out_dir/game/save"
cp "$game_binary" "$out_dir/game/morvik" || exit 1
data_dir=$(cd "$build_dir" && pwd)/data
ln -s "$data_dir" "$out_dir/game/data"
game=$out_dir/game/morvik

fail() {
  echo "record/replay test: $*" >&2
  exit 1
}

# ---- What --replay refuses: one line naming the problem, exit 2, no window needed.
printf '# args: --seed 7\n10 RIGHT\n3 JUMP\n' >"$out_dir/bad_input.txt"
printf '# args: --seed 7 --stage 3\n10 RIGHT\n' >"$out_dir/bad_args.txt"
printf '0 RIGHT\n' >"$out_dir/bad_count.txt"
while IFS='|' read -r file expected; do
  env -u DISPLAY SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    timeout 30 "$game" --replay "$file" >"$out_dir/refused.out" 2>"$out_dir/refused.err"
  code=$?
  [ "$code" -eq 2 ] || fail "--replay $file ended with $code, not 2"
  [ "$(wc -l <"$out_dir/refused.err")" -eq 1 ] && [ ! -s "$out_dir/refused.out" ] ||
    fail "--replay $file did not say one line: $(cat "$out_dir/refused.out" "$out_dir/refused.err")"
  grep -qF "$expected" "$out_dir/refused.err" ||
    fail "--replay $file said '$(cat "$out_dir/refused.err")', not '$expected'"
done <<EOF
$out_dir/missing.txt|cannot read the replay $out_dir/missing.txt
$out_dir/bad_input.txt|line 3: unknown input 'JUMP'
$out_dir/bad_args.txt|line 1: --stage and --at go together
$out_dir/bad_count.txt|line 1: bad frame count '0'
$out_dir|it is a folder
EOF

# ---- The save file the second game continues from: easy mode (1000 hit points), at the left
# wall of the first boss's room (stage 5), 484 bytes: stage, area, x, y, easy mode, then the
# flags and items all 0.
python3 -c "
import struct, sys
record = struct.pack('<iiffB3x', 5, 1, 45.0, 393.0, 1) + bytes(400) + bytes(64)
open(sys.argv[1], 'wb').write(record)" "$out_dir/save.dat" || fail "could not write the save file"

# Compares a recording's "# ends:" line with the runner's state after playing it.
cat >"$out_dir/compare.py" <<'PYTHON'
"""compare.py RECORDING STATE.json: the recording's "# ends:" state against the runner's."""
import json
import sys

ends = None
for line in open(sys.argv[1], encoding="utf-8"):
    if line.startswith("# ends: "):
        ends = json.loads(line[len("# ends: "):])
if ends is None:
    sys.exit("compare: the recording has no '# ends:' line")
state = json.load(open(sys.argv[2], encoding="utf-8"))
replayed = {"frame": state["frame"], "stage": state["stage"], "x": state["player"]["x"],
            "y": state["player"]["y"], "hp": state["player"]["hp"], "items": state["items"],
            "event_flags": state["event_flags"]}
different = [f"{k}: recorded {ends[k]}, replayed {replayed[k]}" for k in replayed
             if ends[k] != replayed[k]]
if different:
    sys.exit("compare: " + "; ".join(different))
print(f"compare: frame {ends['frame']}, stage {ends['stage']} at {ends['x']}, {ends['y']}, "
      f"hp {ends['hp']}: the same")
PYTHON

# Everything below runs inside the virtual X server's session.
inner=$(cat <<'INNER'
set -u
game_dir=$1
out_dir=$2
. "$3"
game_bin=$game_dir/morvik
game=""

fail() {
  echo "record/replay test: $*" >&2
  [ -n "$game" ] && kill "$game" 2>/dev/null
  exit 1
}

# Starts the game with the given options and waits for its window.
start_game() {
  echo "---- $*" >>"$out_dir/game.log"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
    "$game_bin" "$@" >>"$out_dir/game.log" 2>&1 &
  game=$!
  wait_for_window "$*"
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  # Presses made while the window is still coming up are not seen by the game; a loaded machine
  # or a sanitizer build takes longer to get there.
  sleep 3
}

# A key pressed, with time after it for the game to take it in before the next.
press() {
  hold_key "$1" 0.2 0.4
}

# 1. はじめから, NormalMode, then a walk with a jump and a turn back.
start_game --record "$out_dir/new_game.txt"
started=$(date +%s.%N)
press z
press z
sleep 1
xdotool keydown Right
sleep 1
xdotool keydown z
sleep 0.3
xdotool keyup z
sleep 0.8
xdotool keyup Right
press Left
press Left
sleep 0.5
press Escape
expect_exit_zero "Esc in the game"
# The frames a second this machine runs the game at (slower under a sanitizer), from the first
# game's length: the second game waits for a number of frames, not of seconds.
frames=$(sed -n 's/^# ends: {"frame": \([0-9]*\).*/\1/p' "$out_dir/new_game.txt")
[ -n "$frames" ] || fail "new_game.txt has no '# ends:' line"
wait_s=$(python3 -c "import sys; fps = int(sys.argv[1]) / (float(sys.argv[3]) - float(sys.argv[2]))
print(round(min(60.0, max(6.0, 550 / fps)), 1))" "$frames" "$started" "$(date +%s.%N)")

# 2. つづきから into the boss's room, and about 550 frames in its fire, where the boss's random
# aim decides what the hero's hit points come to.
cp "$out_dir/save.dat" "$game_dir/save/save.dat"
start_game --record "$out_dir/continued.txt"
press Down
press z
sleep "$wait_s"
press Escape
expect_exit_zero "Esc after つづきから"

# The second recording played in the window ends by itself: its last frame holds the Esc
# that ended the recorded game.
frames=$(sed -n 's/^# ends: {"frame": \([0-9]*\).*/\1/p' "$out_dir/continued.txt")
start_game --replay "$out_dir/continued.txt"
for _ in $(seq 1 $(( frames / 6 + 100 ))); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
expect_exit_zero "the recorded Esc played by --replay"

# A script that runs out hands the game to the player, whose Esc then quits as usual.
printf '# args: --new-game normal\n30 RIGHT\n' >"$out_dir/short.txt"
start_game --replay "$out_dir/short.txt"
sleep 2
kill -0 "$game" 2>/dev/null || fail "the game ended when the replay ran out (see $out_dir/game.log)"
press Escape
expect_exit_zero "Esc after the replay ran out"

# Esc ends a replay that has a long way to go.
printf '# args: --new-game normal\n100000\n' >"$out_dir/long.txt"
start_game --replay "$out_dir/long.txt"
press Escape
expect_exit_zero "Esc during --replay"
INNER
)

timeout 180 xvfb-run -a -s "-screen 0 1024x768x24" \
  sh -c "$inner" record_replay "$out_dir/game" "$out_dir" "$lib" || exit 1

# The recordings: their header, then the runner's replay of each against the window's end.
check() {
  recording=$1
  reaches=$2
  [ -s "$recording" ] || fail "no recording $recording"
  args=$(sed -n 's/^# args: //p' "$recording")
  echo "$args" | grep -Eqx -- '--seed [0-9]+ --language (ja|en)' ||
    fail "$recording: '# args: $args' should name the seed and the language, nothing else"
  grep -Eq "^# reaches: $reaches *\$" "$recording" ||
    fail "$recording: $(grep '^# reaches:' "$recording"), not $reaches"
  # shellcheck disable=SC2086 # the options are words
  "$runner" --root "$out_dir/game" --input "$recording" $args --state \
    >"$recording.state.json" || fail "the runner could not play $recording"
  python3 "$out_dir/compare.py" "$recording" "$recording.state.json" ||
    fail "$recording played by the runner ends elsewhere than the recorded game"
}

rm -f "$out_dir/game/save/save.dat"
check "$out_dir/new_game.txt" "stage 0"
grep -q '^# save files:' "$out_dir/new_game.txt" &&
  fail "new_game.txt names save files the game did not start from"
grep -Eq '^[0-9]+ .*RIGHT.*Z|^[0-9]+ .*Z.*RIGHT' "$out_dir/new_game.txt" ||
  fail "new_game.txt holds no jump while walking right"

cp "$out_dir/save.dat" "$out_dir/game/save/save.dat"
check "$out_dir/continued.txt" "stage 5"
grep -q '^# save files:.* save/save.dat' "$out_dir/continued.txt" ||
  fail "continued.txt does not name the save file it started from"
# The boss's fire makes this game depend on its seed: played on two other seeds, its frames
# must go otherwise at least once (the aim of a shot is enough; the end may still come out the
# same), or the comparison above could not have told a wrong seed.
seed=$(sed -n 's/^# args: --seed \([0-9]*\).*/\1/p' "$out_dir/continued.txt")
"$runner" --root "$out_dir/game" --input "$out_dir/continued.txt" --seed "$seed" \
  --trace "$out_dir/own_seed.jsonl" >/dev/null || fail "the runner could not play continued.txt"
differs=no
for other in $(( (seed + 1) % 4294967296 )) $(( (seed + 2) % 4294967296 )); do
  rm -f "$out_dir/other_seed.jsonl"
  "$runner" --root "$out_dir/game" --input "$out_dir/continued.txt" --seed "$other" \
    --trace "$out_dir/other_seed.jsonl" >/dev/null || fail "the runner could not play continued.txt"
  cmp -s "$out_dir/own_seed.jsonl" "$out_dir/other_seed.jsonl" || differs=yes
done
[ "$differs" = yes ] || fail "continued.txt plays the same on other seeds: the boss did not decide"
echo "record/replay test: both recorded games end the same in the runner"
exit 0
