#!/usr/bin/env bash
# Builds the launch benchmark in Release and runs it: the game's first main-menu frame, its peak
# memory and its empty frame against a bare SDL + GLES 1.1 + OpenAL program. The figures are
# printed for the log; the stage fails only when the benchmark cannot take them.
set -euo pipefail
cd "$(dirname "$0")/../.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
BUILD=${BUILD_DIR:-build-bench}
cmake --preset bench -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"${JOBS:-6}" --target bench_launch
"$BUILD/bin/bench_launch" --runs "${RUNS:-5}" --frames "${FRAMES:-200}"
