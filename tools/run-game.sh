#!/usr/bin/env bash
# Sets up a fresh machine, builds the game and its bundle (nothing else) and starts it in a window.
#   (BUILD_DIR: the build folder, build by default; JOBS: parallel jobs, all cores by default)
set -euo pipefail
cd "$(dirname "$0")/.."
# Without a display the game could open no window and would refuse only after the set-up and the
# build, so the script says so at once, in the game's words. A video driver named in
# SDL_VIDEODRIVER other than the desktop's (offscreen or dummy for a headless run) is the game's
# own to try.
driver=${SDL_VIDEODRIVER:-}
case "${driver,,}" in
    "" | x11 | wayland)
        if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
            echo "Quillabee cannot start: no window could be opened (no display was found: neither DISPLAY" \
                 "nor WAYLAND_DISPLAY is set). The game needs a graphical desktop: start it from a desktop" \
                 "session, or set DISPLAY or WAYLAND_DISPLAY to one." >&2
            exit 1
        fi
        ;;
esac
bash tools/install-deps.sh
BUILD=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
cmake --preset game -B "$BUILD" >/dev/null
cmake --build "$BUILD" -j"$JOBS" --target quillabee bundle
exec "$BUILD/bin/quillabee" "$@"
