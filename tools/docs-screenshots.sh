#!/usr/bin/env bash
# Takes the menu screenshots under docs/menus/ and the board's notices, event animations, zoo
# overview, the tutorial's boxes and the manual under docs/ through the real game, in English and
# German: a new player's profile through the walkthrough script, and a seasoned player's (a long
# name, an eight-digit star count) on the main menu and the setup screen. The game-over screens
# come from the game-over test's captures, run once per language.
#   bash tools/docs-screenshots.sh [BUILD_DIR]   (default build-dev; needs quillabee_driver, test_menus)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-dev}
out=docs/menus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null

# Runs tests/scripts/NAME.script (NAME_de.script in German) with a fresh profile; its screenshots
# land in $work/NAME-LANG.
run_script() {
    local name=$1 lang=$2 script="tests/scripts/$1.script"
    [ "$lang" = de ] && script="tests/scripts/${name}_de.script"
    mkdir -p "$work/$name-home-$lang"
    XDG_DATA_HOME="$work/$name-home-$lang" LANGUAGE=$lang "$build/bin/quillabee_driver" \
        --script "$script" --out "$work/$name-$lang" >/dev/null
}

# The seed fixes the main menu's animal, so that the picture is the same on every run.
cat > "$work/seasoned.script" <<'SCRIPT'
seed 5
wait 1000
screenshot main-menu.png
tap 382 32
wait 800
screenshot setup.png
quit
SCRIPT

for lang in en de; do
    home="$work/home-$lang"
    mkdir -p "$home"
    XDG_DATA_HOME="$home" LANGUAGE=$lang "$build/bin/quillabee_driver" \
        --script tests/scripts/walkthrough.script --out "$work/new-$lang" >/dev/null
    for shot in main-menu setup too-few-players tutorial-question loading; do
        cp "$work/new-$lang/$shot.png" "$out/$shot-$lang.png"
    done

    seasoned="$work/seasoned-$lang"
    mkdir -p "$seasoned/quillabee"
    printf '%s\n' "PlayerName_0 = Maximiliane Alexandra von Wiesenthal" "PlayerStars = 12345678" \
        "MedalsGold = 12" "MedalsSilver = 7" "MedalsBronce = 30" "IsPlayerMale = true" \
        "PlayerState_1 = 2" "PlayerState_2 = 1" "PlayerState_3 = 2" "PlayerState_4 = 1" \
        "Bought_Slot4 = true" "Bought_Slot5 = true" > "$seasoned/quillabee/GameSetup.profile"
    XDG_DATA_HOME="$seasoned" LANGUAGE=$lang "$build/bin/quillabee_driver" \
        --script "$work/seasoned.script" --out "$work/seasoned-out-$lang" >/dev/null
    cp "$work/seasoned-out-$lang/main-menu.png" "$out/main-menu-long-name-$lang.png"
    cp "$work/seasoned-out-$lang/setup.png" "$out/setup-all-seats-$lang.png"

    # The board's notices in a seeded match: a few of them go under docs/.
    run_script board_notices "$lang"
    for shot in new-round thought-bubble bubble-growing-up barn-deduction-changed loading-tiles-leave; do
        cp "$work/board_notices-$lang/$shot.png" "docs/board-notices-$shot-$lang.png"
    done

    # The event animations of the owner's first truck in a seeded match: its coin and its clouds.
    run_script board_events "$lang"
    cp "$work/board_events-$lang/truck-coin.png" "docs/board-events-coin-$lang.png"
    cp "$work/board_events-$lang/placed-2.png" "docs/board-events-clouds-$lang.png"

    # The zoo overview at the start of a match, then with its barns and visitor points.
    run_script overview "$lang"
    cp "$work/overview-$lang/overview.png" "docs/zoo-overview-$lang.png"
    cp "$work/overview-$lang/overview-barns-visitors.png" "docs/zoo-overview-barns-$lang.png"

    # The tutorial's first game: its boxes and floating texts.
    run_script tutorial "$lang"
    for shot in welcome place-animals market-take money-menu last-page; do
        cp "$work/tutorial-$lang/tutorial-$shot.png" "docs/tutorial-$shot-$lang.png"
    done

    # The manual from the main menu, chapter by chapter, and over the paused match.
    run_script manual "$lang"
    for shot in chapter1-top chapter1-trucks chapter1-money-actions chapter1-last-text chapter2-top \
        chapter2-last-text chapter3-top chapter3-last-text; do
        cp "$work/manual-$lang/manual-$lang-$shot.png" "docs/manual/$lang-$shot.png"
    done
    run_script pause_menu "$lang"
    cp "$work/pause_menu-$lang/pause-help.png" "docs/pause-manual-$lang.png"

    LANGUAGE=$lang "$build/bin/test_menus" --gtest_filter='SeededMatches/GameOverMatchTest.*/5Players' >/dev/null
    cp "$build/test-captures/game-over-5-players.png" "$out/game-over-bonus-$lang.png"
done
echo "screenshots in $out"
