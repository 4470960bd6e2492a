#!/usr/bin/env bash
# CI: every fuzz target for a bounded time, from its seed corpus in fuzz/corpus, with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer. A crash, a leak, a hang or an
# input that runs out of memory fails the stage; the input is kept under the build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-25}
cmake --preset fuzz -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"${JOBS:-$(nproc)}" --target fuzzers
export ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
for target in catalogue pvr texture font font_file properties message ogg_effect; do
  # The run adds what it finds to a copy, so the seeds in the repository stay as they are.
  work="$BUILD/fuzz-work/$target"
  artifacts="$BUILD/fuzz-artifacts/$target/"
  rm -rf "$work" && mkdir -p "$work" "$artifacts"
  echo "fuzz: $target for ${SECONDS_EACH}s"
  if ! "$BUILD/bin/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
         -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts" \
         "$work" "fuzz/corpus/$target" 2>"$BUILD/fuzz-$target.log"; then
    echo "fuzz: $target FAILED; see $BUILD/fuzz-$target.log and $artifacts"
    tail -n 60 "$BUILD/fuzz-$target.log"
    status=1
  else
    grep -E "stat::number_of_executed_units" "$BUILD/fuzz-$target.log" || true
  fi
done
exit $status
