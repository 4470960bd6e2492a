#!/usr/bin/env bash
# CI: the plain Release build that players run, warnings as errors, and the whole test suite on
# it, headless, in a build folder of its own.
#
#   bash tools/ci/release.sh [ctest arguments...]
#   (BUILD_DIR: the build folder, build-release by default; JOBS: parallel jobs, all cores by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
BUILD=${BUILD_DIR:-build-release}
JOBS=${JOBS:-$(nproc)}
cmake --preset release -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$JOBS"
ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" "$@"
