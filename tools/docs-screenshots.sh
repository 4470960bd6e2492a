#!/usr/bin/env bash
# Takes every picture under docs/ again through the real game, in English and German: the menus
# under docs/menus/ (a new player's profile through the walkthrough script, and a seasoned
# player's, with a long name and an eight-digit star count, on the main menu and the setup
# screen), the side menus and the shop, the board's first round, notices, event animations,
# taken truck, pause menu and zoo overview, the tutorial's boxes and the manual from the driver
# scripts; the game-over screens and the money-action screens from their tests' captures; the
# gallery's scenes and the framework's demo scene.
#   bash tools/docs-screenshots.sh [BUILD_DIR]
#   (default build-dev, the preset dev: cmake --preset dev && cmake --build build-dev;
#    needs quillabee_driver, quillabee_gallery, test_menus, test_board)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-dev}
out=docs/menus
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

# Runs tests/scripts/NAME.script (NAME_de.script in German) with a fresh profile, or with the
# script's own profile beside it (NAME.profile, NAME_de.profile) as CTest runs it; its
# screenshots land in $work/NAME-LANG.
run_script() {
    local name=$1 lang=$2 stem=$1
    [ "$lang" = de ] && stem="${name}_de"
    local home="$work/$name-home-$lang"
    mkdir -p "$home/quillabee"
    if [ -f "tests/scripts/$stem.profile" ]; then
        cp "tests/scripts/$stem.profile" "$home/quillabee/GameSetup.profile"
    fi
    XDG_DATA_HOME="$home" LANGUAGE=$lang "$build/bin/quillabee_driver" \
        --script "tests/scripts/$stem.script" --out "$work/$name-$lang" >/dev/null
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

# Back from the options, the main menu's encyclopedia shows the next animal's page.
cat > "$work/encyclopedia.script" <<'SCRIPT'
seed 5
wait 1000
tap 382 122
wait 600
tap 38 280
wait 1200
screenshot encyclopedia.png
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

    mkdir -p "$work/encyclopedia-home-$lang"
    XDG_DATA_HOME="$work/encyclopedia-home-$lang" LANGUAGE=$lang "$build/bin/quillabee_driver" \
        --script "$work/encyclopedia.script" --out "$work/encyclopedia-$lang" >/dev/null
    cp "$work/encyclopedia-$lang/encyclopedia.png" "docs/screen-encyclopedia-$lang.png"

    # The options, the profile and the shop as a player reaches them from the main menu.
    run_script side_menus "$lang"
    cp "$work/side_menus-$lang/options.png" "docs/screen-options-$lang.png"
    cp "$work/side_menus-$lang/profile.png" "docs/screen-profile-$lang.png"
    run_script shop "$lang"
    cp "$work/shop-$lang/shop.png" "docs/screen-shop-$lang.png"
    cp "$work/shop-$lang/shop-confirm.png" "docs/screen-shop-confirm-$lang.png"
    bought=shop-bought
    [ "$lang" = de ] && bought=shop-both-bought
    cp "$work/shop-$lang/$bought.png" "docs/screen-shop-bought-$lang.png"

    # A seeded match from the setup screen: the owner's truck taken, and the board after the
    # first round.
    run_script board_match "$lang"
    cp "$work/board_match-$lang/truck-taken.png" "docs/board-truck-taken-$lang.png"
    cp "$work/board_match-$lang/after-first-round.png" "docs/board-first-round-$lang.png"

    # A pad picked up from the taken truck's bar over the lit fields.
    run_script truck_unload "$lang"
    cp "$work/truck_unload-$lang/truck-pad-dragged.png" "docs/truck-pad-dragged-$lang.png"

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
    cp "$work/pause_menu-$lang/pause.png" "docs/pause-menu-$lang.png"
    cp "$work/pause_menu-$lang/pause-help.png" "docs/pause-manual-$lang.png"

    XDG_DATA_HOME="$work/test-home" LANGUAGE=$lang "$build/bin/test_menus" --gtest_filter='SeededMatches/GameOverMatchTest.*/5Players' >/dev/null
    cp "$build/test-captures/game-over-5-players.png" "$out/game-over-bonus-$lang.png"
done

# The money-action menu and the barn panel of a release; the test draws both languages itself.
XDG_DATA_HOME="$work/test-home" "$build/bin/test_board" --gtest_filter='Languages/MoneyActionScreensTest.TheMenuShowsEveryRowAndTheBarnPanelItsPads/*' \
    >/dev/null
for lang in en de; do
    cp "$build/test-captures/money-action-menu-$lang.png" "docs/money-action-menu-$lang.png"
    cp "$build/test-captures/barn-panel-$lang.png" "docs/barn-panel-$lang.png"
done

# The gallery's scenes of the bundle, and the framework's demo scene.
XDG_DATA_HOME="$work/gallery-home" "$build/bin/quillabee_gallery" --out "$work/gallery" >/dev/null
for scene in pictures fonts animations; do
    cp "$work/gallery/gallery-$scene.png" "docs/screen-$scene.png"
done
XDG_DATA_HOME="$work/demo-home" "$build/bin/quillabee_driver" --demo --script tests/scripts/demo_scene.script \
    --out "$work/demo" >/dev/null
cp "$work/demo/scene.png" docs/demo-scene.png
echo "screenshots in docs/ and $out"
