#!/usr/bin/env bash
# The CPU use of the game's real window against a bare SDL program that shows one 640x480
# texture 60 times a second (bench/bare_sdl_present.cpp), on the same virtual display (Xvfb),
# with SDL's OpenGL and software renderers. For each renderer it runs, ROUNDS times in turn,
# the bare program, the game at its title and the game playing a replay, SECONDS each, and
# prints the median share of one core each took (user and system time from /proc/PID/stat),
# and the game's against the bare program's.
#
#   scripts/window_cpu.sh [BUILD_DIR] [SECONDS] [ROUNDS] [REPLAY] [GAME]
#
# BUILD_DIR defaults to build/, SECONDS to 20, ROUNDS to 3, REPLAY to stage 16's way through,
# GAME to BUILD_DIR/morvik (another build's game may be named to compare). Needs xvfb-run.
# The machine may be busy: the three are measured side by side, round after round, so that
# their ratio holds even when the figures themselves move.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
seconds=${2:-20}
rounds=${3:-3}
replay=$(realpath "${4:-$here/tests/replays/stage16_left_to_right.txt}")
game_binary=$(realpath "${5:-$build/morvik}")
bare=$build/bare_sdl_present

if [ -z "${WINDOW_CPU_INSIDE:-}" ]; then
  export WINDOW_CPU_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$build" "$seconds" "$rounds" "$replay" \
    "$game_binary"
fi

# The game runs from a copy with its own empty save/, so the build's settings are left alone.
game_dir=$(mktemp -d)
trap 'rm -rf "$game_dir"' EXIT
cp "$game_binary" "$game_dir/morvik"
ln -s "$build/data" "$game_dir/data"
mkdir "$game_dir/save"

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Runs the command, lets it settle for 3 s (start-up is not the steady state), then prints the
# percentage of one core it used over the next SECONDS.
measure() {
  SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep 3
  local t0 c0 t1 c1
  t0=$(date +%s.%N)
  c0=$(cpu_ticks "$pid")
  sleep "$seconds"
  t1=$(date +%s.%N)
  c1=$(cpu_ticks "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$c0 $c1 $t0 $t1 $ticks" | awk '{printf "%.1f\n", ($2 - $1) / $5 / ($4 - $3) * 100}'
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

printf '%-9s %8s %8s %8s %10s %10s\n' renderer bare title play title/bare play/bare
for driver in opengl software; do
  export SDL_RENDER_DRIVER=$driver
  b="" t="" p=""
  for _ in $(seq 1 "$rounds"); do
    b+="$(measure "$bare")"$'\n'
    t+="$(measure "$game_dir/morvik" --window)"$'\n'
    p+="$(measure "$game_dir/morvik" --window --replay "$replay")"$'\n'
  done
  mb=$(printf '%s' "$b" | median)
  mt=$(printf '%s' "$t" | median)
  mp=$(printf '%s' "$p" | median)
  echo "$driver $mb $mt $mp" |
    awk '{printf "%-9s %7.1f%% %7.1f%% %7.1f%% %9.2fx %9.2fx\n", $1, $2, $3, $4, $3 / $2, $4 / $2}'
done
