#!/usr/bin/env bash
# CI: the house format and the checks of .clang-tidy. Fails on any C++ file of the tree that
# clang-format would change, and on any finding of the checks that .clang-tidy lists, in every
# translation unit of the Release build (its compile_commands.json) that is a file of the tree.
#
#   bash tools/ci/lint.sh [format|tidy]    (both by default)
#   (BUILD_DIR: the Release build folder, build-release by default, configured when it is missing;
#    JOBS: clang-tidy runs in parallel, all cores by default)
#
# The files the format check reads, to format them all:  bash tools/ci/lint.sh --list | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD=${BUILD_DIR:-build-release}
JOBS=${JOBS:-$(nproc)}
# Left out of the format check: the fixture trees of the layering check, whose files are its input.
FORMAT_SKIP='^tests/layers/fixtures/'

format_files() { git ls-files '*.h' '*.cpp' | grep -v -E "$FORMAT_SKIP"; }

require() {
    command -v "$1" >/dev/null || { echo "lint: $1 is missing (bash tools/install-deps.sh installs it)"; exit 1; }
}

check_format() {
    require clang-format
    local start=$SECONDS files output unformatted rc=0
    mapfile -t files < <(format_files)
    # One run after another: the reports of parallel runs would mix their lines (a few seconds).
    output=$(printf '%s\n' "${files[@]}" | xargs -n 100 clang-format --dry-run -Werror 2>&1) || rc=$?
    unformatted=$(sed -n -E 's/^([^:]+):[0-9]+:[0-9]+: (warning|error): .*/\1/p' <<<"$output" | sort -u)
    if [ -n "$unformatted" ]; then
        echo "lint: $(wc -l <<<"$unformatted") of ${#files[@]} files differ from .clang-format (clang-format -i FILE):"
        sed 's/^/  /' <<<"$unformatted"
        return 1
    fi
    if [ "$rc" != 0 ]; then
        echo "lint: clang-format failed:"
        echo "$output"
        return 1
    fi
    echo "lint: ${#files[@]} files formatted as .clang-format says ($((SECONDS - start)) s)"
}

# Each unit's output goes to a file of its own, so that parallel runs do not mix their lines.
tidy_unit() {
    local build="$1" logs="$2" unit="$3"
    local log="$logs/${unit//\//_}"
    clang-tidy -p "$build" --quiet --warnings-as-errors='*' --extra-arg=-Wno-error "$unit" >"$log.log" 2>&1 ||
        mv "$log.log" "$log.failed"
}
export -f tidy_unit

check_tidy() {
    require clang-tidy
    local start=$SECONDS
    [ -f "$BUILD/compile_commands.json" ] ||
        cmake --preset release -B "$BUILD" >/dev/null
    local srcdir units
    srcdir=$(sed -n 's/^Quillabee_SOURCE_DIR:STATIC=//p' "$BUILD/CMakeCache.txt")
    # The translation units that are files of the tree, by their path in it (none is generated today).
    mapfile -t units < <(sed -n -E 's/^ *"file": "(.*)",?$/\1/p' "$BUILD/compile_commands.json" |
                         sed "s#^$srcdir/##" | sort -u | grep -F -x -f <(git ls-files '*.cpp' '*.c'))
    local logs findings failed
    logs=$(mktemp -d)
    printf '%s\n' "${units[@]}" | xargs -P "$JOBS" -I{} bash -c 'tidy_unit "$@"' _ "$BUILD" "$logs" {}
    # The compiler's own warnings are the build's business (-Werror there): .clang-tidy leaves them out.
    findings=$(cat "$logs"/* /dev/null | grep -E '^/.*: (warning|error): ' | sed "s#^$srcdir/##" | sort -u || true)
    failed=$(find "$logs" -name '*.failed' | wc -l)
    if [ -n "$findings" ] || [ "$failed" -gt 0 ]; then
        echo "lint: $failed translation unit(s) fail .clang-tidy (clang-tidy -p $BUILD FILE shows the context):"
        if [ -n "$findings" ]; then echo "$findings"; else cat "$logs"/*.failed; fi
        rm -rf "$logs"
        return 1
    fi
    rm -rf "$logs"
    echo "lint: ${#units[@]} translation units pass .clang-tidy ($((SECONDS - start)) s, $JOBS jobs)"
}

status=0
case "${1:-all}" in
    --list) format_files ;;
    format) check_format || status=1 ;;
    tidy) check_tidy || status=1 ;;
    all)
        check_format || status=1
        check_tidy || status=1
        ;;
    *)
        echo "usage: bash tools/ci/lint.sh [format|tidy|--list]"
        exit 2
        ;;
esac
exit "$status"
