#include "app/ScreenFactory.h"

#include "menus/DialogConfirm.h"
#include "menus/MenuGameSetup.h"
#include "menus/MenuMain.h"
#include "scene/SceneHost.h"
#include "sidemenus/MenuInstructions.h"
#include "sidemenus/MenuOptions.h"
#include "sidemenus/MenuProfile.h"
#include "sidemenus/MenuShop.h"

std::unique_ptr<KEOMenuBase> ScreenFactory::Make(ScreenId id, SceneHost& host) {
    switch (id) {
        case ScreenId::MAIN_MENU: return std::make_unique<MenuMain>(host);
        case ScreenId::GAME_SETUP: return std::make_unique<MenuGameSetup>(host);
        case ScreenId::CONFIRM_DIALOG: return std::make_unique<DialogConfirm>(host);
        case ScreenId::SHOP: return std::make_unique<MenuShop>(host);
        case ScreenId::PROFILE: return std::make_unique<MenuProfile>(host);
        case ScreenId::OPTIONS: return std::make_unique<MenuOptions>(host);
        case ScreenId::MANUAL: return std::make_unique<MenuInstructions>(host);
        case ScreenId::SHOP_CONFIRM:
        case ScreenId::IN_GAME_MENU:
        case ScreenId::BARN:
        case ScreenId::BUY:
        case ScreenId::MONEY_ACTION:
        case ScreenId::GAME_OVER: return nullptr;
    }
    return nullptr;
}

KEOMenuBase* ScreenFactory::Register(ScreenId id, SceneHost& host) { return host.AddMenu(id, Make(id, host)); }
