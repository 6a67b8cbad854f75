# What the smoke tests that drive the real game in a virtual X server share, sourced inside the
# server's session. The test defines fail MESSAGE (which ends it), sets out_dir (the game's
# output is in $out_dir/game.log) and keeps the running game's process id in $game.

# The game's window, by its title, within 30 seconds, into $window. $1 says which start it was.
wait_for_window() {
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --onlyvisible --name '^Morvik$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -0 "$game" 2>/dev/null ||
      fail "the game ended before its window opened ($1; see $out_dir/game.log)"
    sleep 0.1
  done
  fail "no window titled Morvik appeared ($1)"
}

# A key held for $2 seconds (0.2 by default: long enough for the game's once-a-frame look at the
# keyboard), then $3 seconds (0.2) for the game to act on it.
hold_key() {
  xdotool keydown "$1"
  sleep "${2:-0.2}"
  xdotool keyup "$1"
  sleep "${3:-0.2}"
}

# The game must end within 10 seconds, with exit code 0. $1 says what should have ended it.
expect_exit_zero() {
  for _ in $(seq 1 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "$1 did not end the game within 10 seconds"
  wait "$game"
  code=$?
  game=""
  [ "$code" -eq 0 ] || fail "the game ended with exit code $code instead of 0 ($1)"
}
