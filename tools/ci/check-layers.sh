#!/usr/bin/env bash
# Fails when a library of the game (or the framework) includes a header of a library above it.
# The compiler already refuses most such includes, since a library sees only the folders of the
# libraries it links; this check also catches an upward link added to the build itself.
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

if [ "$violations" -gt 0 ]; then
    echo "$violations include(s) against the order of the libraries."
    exit 1
fi
echo "Every include follows the order of the libraries."
