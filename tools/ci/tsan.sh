#!/usr/bin/env bash
# CI: the framework's core and audio tests under ThreadSanitizer. The music streamer is the one
# thread besides the main one; a data race anywhere it reaches fails the stage.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${BUILD_DIR:-build-tsan}
cmake -S . -B "$BUILD" -DKEO_TSAN=ON -DKEO_BUILD_BENCH=OFF -DKEO_BUILD_FUZZ=OFF \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target test_core test_audio
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export XDG_DATA_HOME="$PWD/$BUILD/test-home"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tools/ci/tsan.supp"
status=0
for test in test_core test_audio; do
  echo "tsan: $test"
  "$BUILD/bin/$test" --gtest_brief=1 || status=1
done
exit $status
