#!/usr/bin/env bash
# Builds the game if needed and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build" -DCMAKE_BUILD_TYPE=Release
exec "$here/build/morvik"
