#!/usr/bin/env bash
# Sets up a fresh machine, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs
# the whole test suite headless.
#   (BUILD_DIR: the build folder, build-test by default; JOBS: parallel jobs, all cores by default)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
BUILD=${BUILD_DIR:-build-test}
JOBS=${JOBS:-$(nproc)}
cmake --preset test -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$JOBS"
log="$BUILD/ctest-output.log"
status=0
ctest --test-dir "$BUILD" --output-on-failure -j"$JOBS" "$@" 2>&1 | tee "$log" || status=$?
# LeakSanitizer's own tracer can crash at a process's exit under heavy load, after the test has
# passed: that is no finding of the test, so only then are the failed tests run once more (a test
# that fails on its own fails again).
if [ "$status" -ne 0 ] && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
    echo "run-tests: LeakSanitizer's tracer crashed above; running the failed tests once more"
    ctest --test-dir "$BUILD" --rerun-failed --output-on-failure -j"$JOBS"
    exit $?
fi
exit "$status"
