#!/usr/bin/env bash
# Builds the game's Debian package in build-package/ (morvik_VERSION_ARCH.deb): the game, the
# runner, data/, the desktop entry, icons and metadata, depending on exactly the libraries the
# programs link. Install it with: sudo apt install ./build-package/morvik_*.deb
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build-package
"$here/scripts/setup.sh" --game "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)"
cd "$build"
cpack -G DEB
