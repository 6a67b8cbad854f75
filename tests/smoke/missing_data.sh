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
rm -rf "$out_dir"
mkdir -p "$out_dir/game/save" "$out_dir/game/data"
cp "$binary" "$out_dir/game/morvik" || exit 1

inner=$(cat <<'INNER'
set -u
game_dir=$1
out_dir=$2
fail() {
  echo "missing data smoke test: $*" >&2
  [ -n "$game" ] && kill "$game" 2>/dev/null
  exit 1
}
press() {
  xdotool keydown "$1"
  sleep "${2:-0.2}"
  xdotool keyup "$1"
  sleep 0.2
}

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$game_dir/morvik" >"$out_dir/game.log" 2>&1 &
game=$!
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name '^Morvik$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Morvik appeared"
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 1

# はじめから, NormalMode, then a walk to the right with a jump on the way.
press z
press z
sleep 1
press Right 1.5
press z 0.5
press Right 1
kill -0 "$game" 2>/dev/null || fail "the game ended on its own"
press Escape
for _ in $(seq 1 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "Esc did not end the game within 10 seconds"
wait "$game"
code=$?
game=""
[ "$code" -eq 0 ] || fail "the game ended with exit code $code instead of 0"
INNER
)

xvfb-run -a -s "-screen 0 1280x720x24" sh -c "$inner" sh "$out_dir/game" "$out_dir" || {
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
