#!/bin/sh
# The game as a player installs it. `cmake --install` into a scratch prefix: the installed
# programs answer --version and --help, refuse an unknown option with one line and exit 2, and
# the installed game, started under a virtual X server, draws its title and keeps its settings
# under $XDG_DATA_HOME/morvik/save (created on that first write), reading its data from the
# installed data folder. A portable copy (the program with data/ beside it) still saves beside
# itself. The desktop entry and the AppStream metadata pass their validators when those are
# installed (desktop-file-utils, appstream).
#
#   install.sh BUILD_DIR
#
# Needs xvfb-run (xvfb), xdotool, xwd and python3. Everything it makes stays in
# BUILD_DIR/install_test/.
set -u

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
build_dir=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
out_dir=$build_dir/install_test
rm -rf "$out_dir"
mkdir -p "$out_dir"
prefix=$out_dir/prefix

fail() {
  echo "install test: $*" >&2
  exit 1
}

cmake --install "$build_dir" --prefix "$prefix" >"$out_dir/install.log" 2>&1 ||
  fail "cmake --install failed (see $out_dir/install.log)"
for f in bin/morvik bin/morvik-sim share/morvik/data/image/title.bmp \
  share/applications/org.morvik.Morvik.desktop share/metainfo/org.morvik.Morvik.metainfo.xml \
  share/icons/hicolor/48x48/apps/org.morvik.Morvik.png \
  share/icons/hicolor/scalable/apps/org.morvik.Morvik.svg share/doc/morvik/LICENSE; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/org.morvik.Morvik.desktop" ||
    fail "the desktop entry does not validate"
fi
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.morvik.Morvik.metainfo.xml" \
    >"$out_dir/appstream.log" 2>&1 || fail "the metainfo does not validate: $(cat "$out_dir/appstream.log")"
fi

game=$prefix/bin/morvik
"$game" --version | grep -qx 'morvik [0-9]*\.[0-9]*\.[0-9]*' || fail "--version"
"$game" --help | grep -q -- '--fullscreen' || fail "--help does not list --fullscreen"
"$game" --frobnicate >"$out_dir/unknown.out" 2>"$out_dir/unknown.err"
[ $? -eq 2 ] || fail "an unknown option does not exit with 2"
[ "$(wc -l <"$out_dir/unknown.err")" -eq 1 ] && [ ! -s "$out_dir/unknown.out" ] ||
  fail "an unknown option is not refused in one line: $(cat "$out_dir/unknown.err")"

# From the title into the options ("設定", two lines down) and out again: leaving the options
# writes the settings file.
cat >"$out_dir/options.txt" <<'SCRIPT'
# args: --seed 1
90
1 DOWN
15
1 DOWN
15
1 Z
40
1 X
600
SCRIPT

# Plays the options script with the game at $1 and XDG_DATA_HOME=$2 until $3 appears; the
# window's picture goes to $4.png.
play_until_saved() {
  cat >"$out_dir/play.sh" <<'PLAY'
set -u
game=$1 xdg=$2 saved=$3 shot=$4 script=$5 checker=$6
XDG_DATA_HOME=$xdg SDL_AUDIODRIVER=dummy ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$game" --window --replay "$script" >"$shot.log" 2>&1 &
pid=$!
for _ in $(seq 1 300); do
  [ -e "$saved" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the game ended early" >&2; exit 1; }
  sleep 0.1
done
xwd -root -silent >"$shot.xwd"
kill "$pid"
wait "$pid" 2>/dev/null
[ -e "$saved" ] || { echo "nothing saved at $saved" >&2; exit 1; }
python3 "$checker" "$shot.xwd" "$shot.png" >/dev/null || { echo "nothing drawn" >&2; exit 1; }
PLAY
  timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" sh "$out_dir/play.sh" "$1" "$2" "$3" \
    "$4" "$out_dir/options.txt" "$here/xwd_check.py"
}

xdg=$out_dir/xdg
play_until_saved "$game" "$xdg" "$xdg/morvik/save/config.dat" "$out_dir/installed" ||
  fail "the installed game did not start, draw and save under \$XDG_DATA_HOME"
[ "$(stat -c %a "$xdg/morvik/save")" = 700 ] || fail "the save folder is not private (0700)"
[ ! -e "$prefix/bin/save" ] && [ ! -e "$prefix/share/morvik/save" ] ||
  fail "the installed game saved beside itself"

portable=$out_dir/portable
mkdir -p "$portable"
cp "$game" "$portable/morvik"
cp -r "$prefix/share/morvik/data" "$portable/data"
play_until_saved "$portable/morvik" "$out_dir/xdg2" "$portable/save/config.dat" \
  "$out_dir/portable" || fail "the portable copy did not save beside itself"
[ ! -e "$out_dir/xdg2/morvik" ] || fail "the portable copy saved under \$XDG_DATA_HOME"
echo "install test: installed and portable copies start, draw and save where they should"
