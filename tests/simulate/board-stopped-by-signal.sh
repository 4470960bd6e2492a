#!/usr/bin/env bash
# A run of board matches stopped by SIGTERM in the middle of a match ends cleanly: it reports
# what it played, exits with 143 and leaves no crash or sanitizer report.
#   board-stopped-by-signal.sh <quillabee_simulate>
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tool" --board --matches 20 --seed 1 --verbose >"$work/out" 2>"$work/err" &
pid=$!
# The game logs its catalogue once its window, and with it the signal handling, is up; the
# first match is then under way a few seconds later.
for _ in $(seq 1 1200); do
    grep -q 'Start loading resources' "$work/out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
sleep 4
kill -TERM "$pid"
wait "$pid"
status=$?

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
[ "$status" -eq 143 ] || fail "exit status $status, expected 143"
grep -q 'stopped by a quit request after' "$work/out" || fail "the cut-short match is not reported"
grep -q 'the run was cut short' "$work/out" || fail "the run is not reported as cut short"
if grep -Eq 'AddressSanitizer|LeakSanitizer|runtime error|Segmentation fault|Aborted' "$work/err" "$work/out"; then
    fail "a crash or sanitizer report"
fi
if [ "$failed" -ne 0 ]; then
    echo "--- last lines of standard output"
    grep -v '^\[' "$work/out" | grep . | tail -20
    echo "--- standard error"
    tail -40 "$work/err"
    exit 1
fi
grep -E "board match|cut short" "$work/out" | tail -3
