#!/usr/bin/env bash
# Runs the include-order check on a fixture tree whose includes all follow the order and expects
# it to pass.
set -u
check="$1"
fixture="$2"
if ! report="$(bash "$check" "$fixture")"; then
    echo "The check rejected a tree whose includes follow the order:"
    echo "$report"
    exit 1
fi
