#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
exec "$BUILD/bin/quillabee" "$@"
