#!/bin/sh
# The real game in a real window under a virtual X server: the window opens, the title is
# drawn (the window is not one flat colour), and Esc quits with exit code 0. First, with no
# display at all, the game says so and exits with -1.
#
#   window_smoke.sh BINARY BUILD_DIR
#
# Needs xvfb-run (xvfb), xdotool, xwd (x11-apps) and python3. Leaves the window's picture in
# BUILD_DIR/smoke/window.png and the game's output in BUILD_DIR/smoke/game.log.
set -u

if [ $# -ne 2 ]; then
  echo "usage: $0 BINARY BUILD_DIR" >&2
  exit 2
fi
binary=$1
build_dir=$2

for tool in xvfb-run xdotool xwd python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window smoke test: $tool is missing (packages: xvfb xdotool x11-apps python3)" >&2
    exit 1
  fi
done

out_dir=$build_dir/smoke
mkdir -p "$out_dir"
rm -f "$out_dir/window.xwd" "$out_dir/window.png" "$out_dir/game.log"

# Reads the X window dump, writes it as PNG, and fails when every pixel is one colour.
cat >"$out_dir/xwd_check.py" <<'PYTHON'
"""Reads an X window dump (xwd), writes it as PNG, and fails when every pixel is one colour.

    xwd_check.py WINDOW.xwd OUT.png
"""
import struct
import sys
import zlib


def read_rgb(path):
    """The picture as rows of packed 8-bit RGB."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    colours = fields[19]
    if bits_per_pixel != 32:
        raise SystemExit(f"xwd_check: {bits_per_pixel} bits a pixel; only 32 is read")
    # The byte of each pixel that holds red, green and blue.
    offsets = []
    for mask in masks:
        shift = (mask & -mask).bit_length() - 1
        if mask >> shift != 0xFF or shift % 8:
            raise SystemExit(f"xwd_check: colour mask {mask:#x} is not a whole byte")
        offsets.append(shift // 8 if byte_order == 0 else 3 - shift // 8)
    start = header_size + colours * 12
    rows = []
    for y in range(height):
        at = start + y * bytes_per_line
        line = data[at:at + width * 4]
        rgb = bytearray(width * 3)
        for channel, offset in enumerate(offsets):
            rgb[channel::3] = line[offset::4]
        rows.append(bytes(rgb))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def main():
    width, height, rows = read_rgb(sys.argv[1])
    write_png(sys.argv[2], width, height, rows)
    first = rows[0][:3]
    flat = all(row == first * width for row in rows)
    print(f"xwd_check: {width}x{height}, {'one flat colour' if flat else 'drawn'}")
    return 1 if flat else 0


if __name__ == "__main__":
    sys.exit(main())
PYTHON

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
binary=$1
out_dir=$2

# In a sanitizer build, memory errors still end the game with a failure; leaks are not
# looked for here: the X, GL and D-Bus libraries behind a real window leave some at exit
# that are not the game's. The unit tests look for leaks in the game's own code.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$binary" >"$out_dir/game.log" 2>&1 &
game=$!

fail() {
  echo "window smoke test: $*" >&2
  kill "$game" 2>/dev/null
  exit 1
}

# The window, by its title, within 30 seconds.
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --name '^Morvik$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened (see $out_dir/game.log)"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Morvik appeared"

# The title screen draws once the game has loaded what it shows: give it up to 30 seconds
# (sanitizer builds start slowly).
drawn=""
for _ in $(seq 1 60); do
  kill -0 "$game" 2>/dev/null || fail "the game ended on its own (see $out_dir/game.log)"
  xwd -silent -id "$window" >"$out_dir/window.xwd" || fail "could not take the window's picture"
  if python3 "$out_dir/xwd_check.py" "$out_dir/window.xwd" "$out_dir/window.png" >/dev/null; then
    drawn=yes
    break
  fi
  sleep 0.5
done
[ -n "$drawn" ] || fail "the window shows one flat colour: nothing was drawn"

# Esc, held long enough for the game's once-a-frame look at the keyboard to see it.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool keydown Escape
sleep 0.3
xdotool keyup Escape

for _ in $(seq 1 100); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then
  fail "Esc did not end the game within 10 seconds"
fi
wait "$game"
code=$?
[ "$code" -eq 0 ] || fail "the game ended with exit code $code instead of 0"
echo "window smoke test: window drawn, Esc quit with exit code 0"
INNER
)

exec timeout 90 xvfb-run -a -s "-screen 0 1024x768x24" \
  sh -c "$inner" window_smoke "$binary" "$out_dir"
