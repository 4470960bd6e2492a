#!/usr/bin/env bash
# Fails when a library of the game (or the framework) includes a header of a library above it, or
# when a part of the board includes a header of a part of the board above it. The compiler already
# refuses most upward includes between libraries, since a library sees only the folders of the
# libraries it links; this check also catches an upward link added to the build itself, and the
# board's parts, which share one library, have only this check to keep them in order.
#
#   bash tools/ci/check-layers.sh [ROOT]    (ROOT: the source tree, the repository by default)
set -uo pipefail

root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}"

# Each layer, lowest first, and the layers whose headers it may include besides its own. The
# harness is for tests and tools only: no layer of the game may include it.
layers=(KEOFramework KEOFramework/harness src/rules src/ai src/scene src/menus src/sidemenus src/tutorial
        src/board src/app)
declare -A below=(
    [KEOFramework]=""
    [KEOFramework/harness]="KEOFramework"
    [src/rules]="KEOFramework"
    [src/ai]="src/rules KEOFramework"
    [src/scene]="src/rules KEOFramework"
    [src/menus]="src/scene src/rules KEOFramework"
    [src/sidemenus]="src/menus src/scene src/rules KEOFramework"
    [src/tutorial]="src/menus src/scene src/rules KEOFramework"
    [src/board]="src/tutorial src/menus src/scene src/ai src/rules KEOFramework"
    [src/app]="src/board src/tutorial src/sidemenus src/menus src/scene src/ai src/rules KEOFramework"
)

# The files of a layer; the framework's own files leave out the harness.
layer_files() {
    local layer="$1"
    shift
    [ -d "$root/$layer" ] || return 0
    if [ "$layer" = KEOFramework ]; then
        find "$root/$layer" -path "$root/KEOFramework/harness" -prune -o -type f "$@" -print
    else
        find "$root/$layer" -type f "$@" -print
    fi
}

# Which layers own a header of each name.
declare -A owners=()
for layer in "${layers[@]}"; do
    while IFS= read -r header; do
        name="$(basename "$header")"
        owners[$name]="${owners[$name]:-} $layer"
    done < <(layer_files "$layer" -name '*.h')
done

# The layer of a header named from the root of the game or of the framework ("board/Board.h",
# "ui/KEOWidget.h"): the deepest layer whose folder holds it. Empty when no such file exists.
rooted_owner() {
    local included="$1" base path layer best=""
    case "$included" in */*) ;; *) return 0 ;; esac
    for base in src KEOFramework; do
        path="$base/$included"
        [ -f "$root/$path" ] || continue
        for layer in "${layers[@]}"; do
            case "$path" in "$layer"/*) best="$layer" ;; esac
        done
    done
    echo "$best"
}

violations=0
for layer in "${layers[@]}"; do
    allowed=" $layer ${below[$layer]} "
    while IFS= read -r file; do
        while IFS=: read -r line included; do
            name="$(basename "$included")"
            found="$(rooted_owner "$included")"
            [ -n "$found" ] || found="${owners[$name]:-}"
            [ -n "$found" ] || continue
            ok=0
            for owner in $found; do
                case "$allowed" in *" $owner "*) ok=1 ;; esac
            done
            if [ "$ok" = 0 ]; then
                echo "${file#"$root"/}:$line: $layer includes \"$included\" of$(printf ' %s' $found)"
                violations=$((violations + 1))
            fi
        done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
                 sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1:\2/')
    done < <(layer_files "$layer" \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \))
done

# The parts of the board, lowest first: each folder of src/board is one part, and Board (Board.h
# and Board.cpp at the top) is the last. A part may include the headers of its own group and of the
# groups before it. Every part must have its place here, and no other file stands at the top.
board="src/board"
board_order=(
    "seat"
    "controls"
    "trucks"
    "layout"
    "zoo"
    "moves"
    "money"
    "events"
    "match"
    "tutorial"
    "Board"
)
declare -A board_rank=()
for rank in "${!board_order[@]}"; do
    for part in ${board_order[$rank]}; do board_rank[$part]=$rank; done
done

# The part of a path inside the board ("zoo/ZooPager.h" -> zoo, "Board.cpp" -> Board).
board_part() {
    local path="$1" name
    case "$path" in
        */*) echo "${path%%/*}" ;;
        *) name="${path%.*}" && echo "$name" ;;
    esac
}

# The path inside the board of the header a board file includes: named from the root of the game
# ("board/zoo/ZooPager.h"), from the including file's folder ("../zoo/ZooPager.h"), or by its name
# alone when the board holds a header of that name. Empty when the header is not the board's.
declare -A board_headers=()
if [ -d "$root/$board" ]; then
    while IFS= read -r header; do
        board_headers[$(basename "$header")]="${header#"$root/$board"/}"
    done < <(find "$root/$board" -type f -name '*.h' | sort -r)
fi
board_header() {
    local file="$1" included="$2" path
    case "$included" in
        board/*)
            # Resolved as the compiler does, so "board/zoo/../Board.h" counts as the board's own.
            [ -f "$root/src/$included" ] || return 0
            path="$(realpath -m "$root/src/$included")"
            case "$path" in "$board_root"/*) echo "${path#"$board_root"/}" ;; esac
            return 0
            ;;
    esac
    path="$(dirname "$file")/$included"
    if [ -f "$path" ]; then
        path="$(realpath -m "$path")"
        case "$path" in "$board_root"/*) echo "${path#"$board_root"/}" ;; esac
        return 0
    fi
    case "$included" in */*) return 0 ;; esac
    echo "${board_headers[$included]:-}"
}

board_violations=0
if [ -d "$root/$board" ]; then
    board_root="$(realpath -m "$root/$board")"
    while IFS= read -r file; do
        from="$(board_part "${file#"$root/$board"/}")"
        if [ -z "${board_rank[$from]:-}" ]; then
            echo "${file#"$root"/}: $board/$from has no place in the order of the board's parts"
            board_violations=$((board_violations + 1))
            continue
        fi
        while IFS=: read -r line included; do
            header="$(board_header "$file" "$included")"
            [ -n "$header" ] || continue
            to="$(board_part "$header")"
            [ "$to" != "$from" ] || continue
            if [ -z "${board_rank[$to]:-}" ] || [ "${board_rank[$to]}" -gt "${board_rank[$from]}" ]; then
                echo "${file#"$root"/}:$line: $board/$from includes \"$included\" of $board/$to"
                board_violations=$((board_violations + 1))
            fi
        done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
                 sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1:\2/')
    done < <(find "$root/$board" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' \) | sort)
fi

if [ "$violations" -gt 0 ]; then
    echo "$violations include(s) against the order of the libraries."
fi
if [ "$board_violations" -gt 0 ]; then
    echo "$board_violations include(s) or file(s) against the order of the board's parts."
fi
if [ "$violations" -gt 0 ] || [ "$board_violations" -gt 0 ]; then
    exit 1
fi
echo "Every include follows the order of the libraries and of the board's parts."
