#!/usr/bin/env bash
# Builds the event benchmark in Release and runs it: the busiest board frame (a computer move
# with coins, a birth and particles) against the plain board frame, as a ratio. The figures are
# printed for the log; the stage fails only when the benchmark cannot take them.
set -euo pipefail
cd "$(dirname "$0")/../.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
BUILD=${BUILD_DIR:-build-bench}
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT
cmake --preset bench -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"${JOBS:-6}" --target bench_events
XDG_DATA_HOME="$HOME_DIR" "$BUILD/bin/bench_events" "${FRAMES:-300}" | grep -E '^(plain|busiest|ratio)'
