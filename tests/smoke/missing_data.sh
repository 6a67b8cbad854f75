#!/bin/sh
# The real game in a real window under a virtual X server, with an empty data/ folder beside
# it: it opens its window, a new game starts and plays (the hero walks and jumps), Esc quits
# with exit code 0, and standard error names each missing file once, however often the game
# asked for it.
#
#   missing_data.sh BINARY BUILD_DIR
#
# Needs xvfb-run (xvfb) and xdotool. The game runs from a copy in BUILD_DIR/smoke-missing/game/
# with an empty data/ and its own save/; its output is left in BUILD_DIR/smoke-missing/game.log.
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 BINARY BUILD_DIR" >&2
  exit 2
fi
binary=$1
build_dir=$2

for tool in xvfb-run xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "missing data smoke test: $tool is missing (packages: xvfb xdotool)" >&2
    exit 1
  fi
done

out_dir=$build_dir/smoke-missing
lib=$(cd "$(dirname "$0")" && pwd)/window_lib.sh
rm -rf "$out_dir"
mkdir -p "$out_dir/game/save" "$out_dir/game/data"
cp "$binary" "$out_dir/game/morvik" || exit 1

inner=$(cat <<'INNER'
set -u
game_dir=$1
out_dir=$2
. "$3"
game=""
fail() {
  echo "missing data smoke test: $*" >&2
  [ -n "$game" ] && kill "$game" 2>/dev/null
  exit 1
}

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$game_dir/morvik" >"$out_dir/game.log" 2>&1 &
game=$!
wait_for_window "a start with no data"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

# はじめから, NormalMode, then a walk to the right with a jump on the way.
hold_key z
hold_key z
sleep 1
hold_key Right 1.5
hold_key z 0.5
hold_key Right 1
kill -0 "$game" 2>/dev/null || fail "the game ended on its own"
hold_key Escape
expect_exit_zero "Esc"
INNER
)

xvfb-run -a -s "-screen 0 1280x720x24" sh -c "$inner" sh "$out_dir/game" "$out_dir" "$lib" || {
  echo "---- game.log" >&2
  cat "$out_dir/game.log" >&2
  exit 1
}

log=$out_dir/game.log
notes=$(grep -c '^morvik: data/.* is missing; going on without it$' "$log")
repeated=$(grep '^morvik: ' "$log" | sort | uniq -d)
# The stage's tiles are loaded only when play has started: the walk really happened.
if [ "$notes" -lt 10 ] || [ -n "$repeated" ] || ! grep -q '^morvik: data/image/zimen.bmp ' "$log"; then
  echo "missing data smoke test: standard error should name each missing file once" \
    "(named: $notes; more than once: ${repeated:-none})" >&2
  cat "$log" >&2
  exit 1
fi
echo "missing data smoke test: the game played and quit with no data/, naming $notes files once each"
