#!/usr/bin/env bash
# Builds the game if needed and starts it. The player's build has a folder of its own,
# build-play/, so that it and the test build (build/) never rebuild each other's work.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" --game "$here/build-play" -DCMAKE_BUILD_TYPE=Release
exec "$here/build-play/morvik"
