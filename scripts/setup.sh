#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds into BUILD_DIR.
# Usage: scripts/setup.sh [--game] BUILD_DIR [extra cmake arguments]
#   --game   only what the game needs to be played: its packages, the game and its data.
#            Without it: everything, with the tests, the benchmarks and the tools they run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
game_only=
if [ "${1:-}" = --game ]; then
  game_only=yes
  shift
fi
build=${1:?build folder}
shift

packages=(build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
  fonts-ipafont-gothic libmp3lame-dev)
if [ -z "$game_only" ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps x11-utils openbox python3
    desktop-file-utils appstream
    # The fuzz targets: clang with its libFuzzer runtime.
    clang-16 libclang-rt-16-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Morvik needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -n "$game_only" ]; then
  # The game, the data it reads and its icons; no tests, benchmarks or runner.
  cmake -S "$here" -B "$build" -DMORVIK_TESTS=OFF "$@" >/dev/null
  cmake --build "$build" -j"$(nproc)" --target morvik morvik_icons
else
  cmake -S "$here" -B "$build" "$@" >/dev/null
  cmake --build "$build" -j"$(nproc)"
fi
