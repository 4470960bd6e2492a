#!/usr/bin/env bash
# CI: a few dozen matches of 3, 4 and 5 seats through the real board and its client, headless and
# undrawn, with the copies of the board and of the computer players compared after every exchange.
# They run in the plain Release build, where a match takes seconds; the build folder is the one of
# tools/ci/release.sh, built here when it is missing or stale (only the simulation tool).
#
#   bash tools/ci/board-matches.sh
#   (BUILD_DIR: the build folder, build-release by default; JOBS: parallel build jobs, all cores by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
BUILD=${BUILD_DIR:-build-release}
JOBS=${JOBS:-$(nproc)}
cmake --preset release -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target quillabee_simulate
start=$(date +%s)
ctest --test-dir "$BUILD" --output-on-failure -R '^simulate\.board_matches_many$'
echo "board matches: $(($(date +%s) - start)) s"
