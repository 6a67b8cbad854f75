#!/usr/bin/env bash
# Builds everything and runs the whole test suite, then runs it again under AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$here/build" && ctest --output-on-failure -j2)

"$here/scripts/setup.sh" "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DMORVIK_SANITIZE=ON
(cd "$here/build-sanitize" && UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j2)
