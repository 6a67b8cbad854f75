#!/bin/sh
# The real game in a real window under a virtual X server: the window opens, the title is
# drawn (the window is not one flat colour), the options menu switches to full screen and back
# with the picture whole and letterboxed, the game still answers its keys, and Esc quits with
# exit code 0. A second start with a settings file asking for full screen opens full screen.
# First, with no display at all, the game says so and exits with -1. Then, on a 1920x1080
# display, a first start opens the window at 2x, crisp (every pixel a 2x2 square), full screen
# shows 2x centred on black, 1x chosen in the options menu applies at once and is kept for the
# next start, and config.dat keeps its bytes.
#
#   window_smoke.sh BINARY BUILD_DIR
#
# Full screen is the window manager's work, as on a player's desktop: the test runs openbox in
# the virtual X server. Without openbox the window part still runs, and the test then ends
# with exit code 77 (skipped) rather than pass without having tried full screen.
#
# Needs xvfb-run (xvfb), xdotool, xwd, xwininfo (x11-apps, x11-utils), openbox and python3
# (scripts/setup.sh installs them all). The game runs from a copy in BUILD_DIR/smoke/game/
# (data/ linked, its own save/), so the build's own settings are left alone. Leaves the window's
# pictures in BUILD_DIR/smoke/*.png and the game's output in BUILD_DIR/smoke/game.log.
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 BINARY BUILD_DIR" >&2
  exit 2
fi
binary=$1
build_dir=$2

for tool in xvfb-run xdotool xwd xwininfo python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window smoke test: $tool is missing (packages: xvfb xdotool x11-apps x11-utils python3)" >&2
    exit 1
  fi
done

out_dir=$build_dir/smoke
mkdir -p "$out_dir"
rm -f "$out_dir"/*.xwd "$out_dir"/*.png "$out_dir/game.log"
rm -rf "$out_dir/game"
mkdir -p "$out_dir/game/save"
cp "$binary" "$out_dir/game/morvik" || exit 1
ln -s "$(cd "$build_dir" && pwd)/data" "$out_dir/game/data"

checker=$(cd "$(dirname "$0")" && pwd)/xwd_check.py
lib=$(cd "$(dirname "$0")" && pwd)/window_lib.sh

# With no display at all, SDL would fall back to an invisible offscreen window and the game
# would run on unseen: it must exit with -1 and one line saying so.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  timeout 30 "$binary" >"$out_dir/no_display.log" 2>&1
code=$?
# (The display libraries SDL tries may add lines of their own.)
if [ "$code" -ne 255 ] || [ "$(grep -c '^morvik:' "$out_dir/no_display.log")" -ne 1 ] ||
  ! grep -qx 'morvik: no display was found' "$out_dir/no_display.log"; then
  echo "window smoke test: with no display the game ended with $code (124: still running)," \
    "saying: $(cat "$out_dir/no_display.log")" >&2
  exit 1
fi

# Everything below runs inside the virtual X server's session.
inner=$(cat <<'INNER'
set -u
game_dir=$1
out_dir=$2
have_wm=$3
checker=$4
part=$5
screen_w=$6
screen_h=$7
. "$8"
game=""

# Leaves what the screen showed at the failure in failure.png.
fail() {
  echo "window smoke test: $*" >&2
  xwd -silent -root >"$out_dir/failure.xwd" 2>/dev/null &&
    python3 "$checker" "$out_dir/failure.xwd" "$out_dir/failure.png" >/dev/null 2>&1
  [ -n "$game" ] && kill "$game" 2>/dev/null
  exit 1
}

# In a sanitizer build, memory errors still end the game with a failure; leaks are not
# looked for here: the X, GL and D-Bus libraries behind a real window leave some at exit
# that are not the game's. The unit tests look for leaks in the game's own code.
start_game() {
  echo "---- $1" >>"$out_dir/game.log"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
    "$game_dir/morvik" >>"$out_dir/game.log" 2>&1 &
  game=$!
  wait_for_window "$1"
  timeout 5 xdotool windowfocus --sync "$window" >/dev/null 2>&1
}

# SDL may put a new window in the place of the first (for the renderer it settles on, or for
# a switch): look it up again when the one known has gone. Empty while none is shown.
refresh_window() {
  if [ -z "$window" ] || ! xwininfo -id "$window" >/dev/null 2>&1; then
    window=$(xdotool search --onlyvisible --name '^Morvik$' 2>/dev/null | head -n 1)
  fi
}

# Given no window, xwininfo and xwd would wait for a click on one.
size() {
  if [ -z "$window" ]; then
    echo none
    return
  fi
  xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Waits up to 10 seconds for the window to take the size W x H.
expect_size() {
  for _ in $(seq 1 100); do
    refresh_window
    [ "$(size)" = "$1" ] && return 0
    kill -0 "$game" 2>/dev/null || fail "the game ended on its own (see $out_dir/game.log)"
    sleep 0.1
  done
  fail "the window is $(size), not $1, $2"
}

# Waits up to 30 seconds (sanitizer builds start slowly) for a picture that passes
# xwd_check.py with the given options; saves it as NAME.png.
expect_drawn() {
  name=$1
  shift
  for _ in $(seq 1 60); do
    kill -0 "$game" 2>/dev/null || fail "the game ended on its own (see $out_dir/game.log)"
    # The window manager maps and unmaps the window while it takes it over: try again.
    refresh_window
    if [ -z "$window" ] || ! xwd -silent -id "$window" >"$out_dir/$name.xwd" 2>/dev/null; then
      sleep 0.5
      continue
    fi
    python3 "$checker" "$out_dir/$name.xwd" "$out_dir/$name.png" "$@" >/dev/null &&
      return 0
    sleep 0.5
  done
  [ -s "$out_dir/$name.xwd" ] || fail "$name: could not take the window's picture"
  python3 "$checker" "$out_dir/$name.xwd" "$out_dir/$name.png" "$@" >&2
  fail "$name: the picture is not whole (see $out_dir/$name.png)"
}

# A key held long enough for the game's once-a-frame look at the keyboard to see it, sent to
# the game's window: after a switch to or from full screen the focus may have gone elsewhere
# (a key sent then went nowhere, and the game, inactive, stood still).
press() {
  refresh_window
  [ -n "$window" ] && timeout 5 xdotool windowfocus --sync "$window" >/dev/null 2>&1
  hold_key "$1"
}

if [ "$have_wm" = yes ]; then
  # Openbox runs its start-up command once it has taken over the screen and manages new
  # windows. Before that a window mapped in between can stay unmapped for good: on a loaded
  # machine that took longer than any fixed wait, and the game's window never showed.
  rm -f "$out_dir/wm_ready"
  openbox --sm-disable --startup "touch '$out_dir/wm_ready'" >"$out_dir/openbox.log" 2>&1 &
  for _ in $(seq 1 300); do
    [ -e "$out_dir/wm_ready" ] && break
    sleep 0.1
  done
  [ -e "$out_dir/wm_ready" ] ||
    fail "openbox did not start within 30 seconds (see $out_dir/openbox.log)"
fi

if [ "$part" = 2x ]; then
  # Music on, so that a rewrite of config.dat with other values would show.
  config='\000\000\000\000\377\000\000\000\377\000\000\000'
  printf "$config" >"$game_dir/save/config.dat"
  rm -f "$game_dir/save/display.txt"
  start_game "a first start on a 1920x1080 display"
  expect_size 1280x960 "a first start: the largest whole multiple that fits"
  expect_drawn window_2x --scale 2
  press Down
  press Down
  press z
  if [ "$have_wm" = yes ]; then
    press Right
    expect_size ${screen_w}x$screen_h "full screen chosen in the options menu"
    expect_drawn full_screen_2x --scale 2
    press Left
    expect_size 1280x960 "the window at 2x again"
  fi
  # Down to the window size; one smaller.
  press Down
  press Down
  press Down
  press Down
  press Left
  expect_size 640x480 "1x chosen in the options menu"
  expect_drawn window_1x --scale 1
  press x
  press Escape
  expect_exit_zero Esc
  grep -qx 'window_scale 1' "$game_dir/save/display.txt" ||
    fail "save/display.txt does not keep 1x: $(cat "$game_dir/save/display.txt")"
  printf "$config" | cmp -s - "$game_dir/save/config.dat" ||
    fail "save/config.dat changed: $(od -An -tu1 "$game_dir/save/config.dat")"
  start_game "1x kept in save/display.txt"
  expect_size 640x480 "the next start with 1x kept"
  press Escape
  expect_exit_zero Esc
  echo "window smoke test: 2x window and full screen drawn crisp, 1x chosen and kept"
  exit 0
fi

# No settings file: a window with the title drawn.
rm -f "$game_dir/save/config.dat"
start_game "no settings file"
expect_size 640x480 "a window at start-up"
expect_drawn window
if [ "$have_wm" != yes ]; then
  press Escape
  expect_exit_zero Esc
  echo "window smoke test: window drawn, Esc quit with exit code 0; full screen not tried" \
    "(openbox is missing)"
  touch "$out_dir/full_screen_not_tried"
  exit 0
fi
# 設定, then full screen on the menu's first line: at once, letterboxed.
press Down
press Down
press z
press Right
expect_size ${screen_w}x$screen_h "full screen chosen in the options menu"
expect_drawn full_screen --scale 1
# And back to the window, still answering: cancel the menu, Esc on the title.
press Left
expect_size 640x480 "the window chosen again"
expect_drawn window_again
press x
press Escape
expect_exit_zero Esc

# The menu's cancel saved the settings: window again. A 2 there means full screen.
printf '\002\000\000\000\000\000\000\000\377\000\000\000' >"$game_dir/save/config.dat"
start_game "full_screen 2 in the settings file"
expect_size ${screen_w}x$screen_h "full_screen 2 in save/config.dat"
expect_drawn started_full_screen --scale 1
press Escape
expect_exit_zero Esc
echo "window smoke test: window and full screen drawn whole, Esc quit with exit code 0"
INNER
)

have_wm=no
command -v openbox >/dev/null 2>&1 && have_wm=yes
# A screen wider than 4:3, so that full screen shows the letterbox's bars. On a machine busy
# with other tests each step of the run may take seconds (it took over three minutes in all),
# so the bound is wide: it is there to end a run that hangs, not to time one.
rm -f "$out_dir/full_screen_not_tried"
timeout 600 xvfb-run -a -s "-screen 0 1280x720x24" \
  sh -c "$inner" window_smoke "$out_dir/game" "$out_dir" "$have_wm" "$checker" base 1280 720 "$lib" ||
  exit 1
# A display where 2x fits.
timeout 600 xvfb-run -a -s "-screen 0 1920x1080x24" \
  sh -c "$inner" window_smoke "$out_dir/game" "$out_dir" "$have_wm" "$checker" 2x 1920 1080 "$lib" ||
  exit 1
[ -e "$out_dir/full_screen_not_tried" ] && exit 77
exit 0
