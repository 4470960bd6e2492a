#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and its bundle (nothing else) and starts it in a window.
#   (BUILD_DIR: the build folder, build by default; JOBS: parallel jobs, all cores by default)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
BUILD=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKEO_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target quillabee bundle
exec "$BUILD/bin/quillabee" "$@"
