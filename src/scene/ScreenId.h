#ifndef SCREENID_H
#define SCREENID_H

#include <array>

// Every screen of the game that the menu manager keeps: the front end's, the match's panels and
// the dialogs. Screens open, close and find one another by these; the menu manager keeps each
// under its name (ScreenName).
enum class ScreenId {
    MAIN_MENU,
    GAME_SETUP,
    OPTIONS,
    PROFILE,
    SHOP,
    SHOP_CONFIRM,
    MANUAL,
    IN_GAME_MENU,
    BARN,
    BUY,
    MONEY_ACTION,
    CONFIRM_DIALOG,
    GAME_OVER,
};

// Every screen, in the order above.
extern const std::array<ScreenId, 13> ALL_SCREENS;

// The name the screen is registered under.
const char* ScreenName(ScreenId id);

#endif
