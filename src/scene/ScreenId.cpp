/*
 * Lists the screens and maps each one to the name the menu manager knows it by. The switch has no
 * default, so a compiler that checks enum switches can point out a screen without a name; the
 * empty string is returned only for a value outside the enumerators.
 */
#include "scene/ScreenId.h"

// The size is fixed at 13 here and in the header. With fewer entries the array would still
// compile, and its tail would hold the zero value, MAIN_MENU.
const std::array<ScreenId, 13> ALL_SCREENS = {
    ScreenId::MAIN_MENU,    ScreenId::GAME_SETUP,     ScreenId::OPTIONS,      ScreenId::PROFILE, ScreenId::SHOP,
    ScreenId::SHOP_CONFIRM, ScreenId::MANUAL,         ScreenId::IN_GAME_MENU, ScreenId::BARN,    ScreenId::BUY,
    ScreenId::MONEY_ACTION, ScreenId::CONFIRM_DIALOG, ScreenId::GAME_OVER,
};

const char* ScreenName(ScreenId id) {
    switch (id) {
        case ScreenId::MAIN_MENU: return "Main";
        case ScreenId::GAME_SETUP: return "GameSetup";
        case ScreenId::OPTIONS: return "Options";
        case ScreenId::PROFILE: return "Profile";
        case ScreenId::SHOP: return "Shop";
        case ScreenId::SHOP_CONFIRM: return "ShopConfirm";
        case ScreenId::MANUAL: return "Instructions";
        case ScreenId::IN_GAME_MENU: return "InGame";
        case ScreenId::BARN: return "Barn";
        case ScreenId::BUY: return "Buy";
        case ScreenId::MONEY_ACTION: return "MoneyAction";
        case ScreenId::CONFIRM_DIALOG: return "DialogConfirm";
        case ScreenId::GAME_OVER: return "GameOver";
    }
    return "";
}
