#!/usr/bin/env bash
# CI: ThreadSanitizer on the framework's core and audio tests and on the whole game: a menu tour
# and board matches through the driver with the music playing, and a few matches through the real
# board. The music streamer and the audio and graphics libraries' own threads run beside the main
# one; a data race anywhere the game's code reaches fails the stage.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${BUILD_DIR:-build-tsan}
cmake --preset tsan -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target test_core test_audio quillabee_driver quillabee_simulate bundle
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$PWD/tools/ci/tsan.supp"
OUT="$PWD/$BUILD/tsan-runs"
rm -rf "$OUT"
mkdir -p "$OUT"

# Each run has a profile folder of its own (a new profile, or the one a script keeps beside it)
# and a log; the runs go in parallel and the stage waits for them all.
run() {
  local name=$1
  shift
  local home="$OUT/$name/home"
  mkdir -p "$home/quillabee"
  if [ -f "tests/scripts/$name.profile" ]; then cp "tests/scripts/$name.profile" "$home/quillabee/GameSetup.profile"; fi
  XDG_DATA_HOME="$home" "$@" >"$OUT/$name.log" 2>&1
}

pids=()
names=()
start() {
  run "$@" &
  pids+=($!)
  names+=("$1")
}

start test_core "$BUILD/bin/test_core" --gtest_brief=1
start test_audio "$BUILD/bin/test_audio" --gtest_brief=1
# The menu tour: options, profile, shop and the manual's chapters.
for script in side_menus shop manual; do
  start "$script" "$BUILD/bin/quillabee_driver" --script "tests/scripts/$script.script" --out "$OUT/$script/out"
done
# Board matches with the music at full volume: one played by hand, one paused into the options.
for script in board_match pause_menu; do
  start "$script" "$BUILD/bin/quillabee_driver" --script "tests/scripts/$script.script" --out "$OUT/$script/out"
done
start board_matches "$BUILD/bin/quillabee_simulate" --board --seed 101 --matches 3

status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "tsan: ${names[$i]}: clean"
  else
    echo "tsan: ${names[$i]}: FAILED (log: $OUT/${names[$i]}.log)"
    grep -A30 -m1 "WARNING: ThreadSanitizer" "$OUT/${names[$i]}.log" || tail -20 "$OUT/${names[$i]}.log"
    status=1
  fi
done
exit $status
