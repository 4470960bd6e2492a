#!/usr/bin/env bash
# Runs the include-order check on a fixture tree and expects it to fail with exactly the report
# in the fixture's expected.txt (in any order).
set -u
check="$1"
fixture="$2"
report="$(bash "$check" "$fixture")"
status=$?
if [ "$status" -eq 0 ]; then
    echo "The check accepted a tree with upward includes:"
    echo "$report"
    exit 1
fi
if ! diff <(sort "$fixture/expected.txt") <(echo "$report" | sort); then
    echo "The check's report differs from $fixture/expected.txt (< expected, > reported)."
    exit 1
fi
