/*
 * Turns a screen id into a newly made panel, which the caller owns until a host takes it. The
 * public overloads differ only in the extra object they pass on, and they share one switch that
 * receives the missing ones as null pointers. That switch builds the front end's screens itself
 * and forwards the match's panels to a second switch, which first checks that the board has a
 * match.
 */
#include "app/ScreenFactory.h"

#include "board/Board.h"
#include "board/controls/MenuInGame.h"
#include "board/match/GameClient.h"
#include "board/money/MenuBarn.h"
#include "board/money/MenuBuy.h"
#include "board/money/MenuMoneyAction.h"
#include "menus/DialogConfirm.h"
#include "menus/MenuGameOver.h"
#include "menus/MenuGameSetup.h"
#include "menus/MenuMain.h"
#include "scene/SceneHost.h"
#include "sidemenus/DialogShopConfirm.h"
#include "sidemenus/MenuInstructions.h"
#include "sidemenus/MenuOptions.h"
#include "sidemenus/MenuProfile.h"
#include "sidemenus/MenuShop.h"

namespace {

// The match's panels carry a widget name of their own beside the name they are registered under.
std::unique_ptr<KEOMenuBase> Named(std::unique_ptr<KEOMenuBase> panel, const char* widgetName) {
    // The panel must not be null here, so callers pass a freshly made one.
    panel->SetName(widgetName);
    return panel;
}

}  // namespace

std::unique_ptr<KEOMenuBase> ScreenFactory::Make(ScreenId id, SceneHost& host) {
    return MakeWith(id, host, nullptr, nullptr);
}

std::unique_ptr<KEOMenuBase> ScreenFactory::Make(ScreenId id, SceneHost& host, Board& board) {
    return MakeWith(id, host, &board, nullptr);
}

std::unique_ptr<KEOMenuBase> ScreenFactory::Make(ScreenId id, SceneHost& host, MenuShop& shop) {
    return MakeWith(id, host, nullptr, &shop);
}

// A null from Make goes on to AddMenu unchecked, as in the other two overloads.
KEOMenuBase* ScreenFactory::Register(ScreenId id, SceneHost& host) { return host.AddMenu(id, Make(id, host)); }

KEOMenuBase* ScreenFactory::Register(ScreenId id, SceneHost& host, Board& board) {
    return host.AddMenu(id, Make(id, host, board));
}

KEOMenuBase* ScreenFactory::Register(ScreenId id, SceneHost& host, MenuShop& shop) {
    return host.AddMenu(id, Make(id, host, shop));
}

// At most one of board and shop is set, depending on the overload called. An id whose object is
// absent gives null before anything is dereferenced.
std::unique_ptr<KEOMenuBase> ScreenFactory::MakeWith(ScreenId id, SceneHost& host, Board* board, MenuShop* shop) {
    switch (id) {
        case ScreenId::MAIN_MENU: return std::make_unique<MenuMain>(host);
        case ScreenId::GAME_SETUP: return std::make_unique<MenuGameSetup>(host);
        case ScreenId::SHOP: return std::make_unique<MenuShop>(host);
        case ScreenId::PROFILE: return std::make_unique<MenuProfile>(host);
        case ScreenId::OPTIONS: return std::make_unique<MenuOptions>(host);
        case ScreenId::MANUAL: return std::make_unique<MenuInstructions>(host);
        case ScreenId::SHOP_CONFIRM:
            if (!shop) return nullptr;
            return std::make_unique<DialogShopConfirm>(host, shop);
        // The front end's dialog asks for the setup screen and the profile; the match's answers
        // the board and its money actions.
        case ScreenId::CONFIRM_DIALOG:
            // One id stands for two dialogs, and the board decides between them. With a board that
            // has no match the result is null, not the front end's dialog.
            if (!board) return std::make_unique<DialogConfirm>(host);
            return MakeMatchPanel(id, host, *board);
        case ScreenId::IN_GAME_MENU:
        case ScreenId::BARN:
        case ScreenId::BUY:
        case ScreenId::MONEY_ACTION:
        case ScreenId::GAME_OVER:
            if (!board) return nullptr;
            return MakeMatchPanel(id, host, *board);
    }
    return nullptr;
}

std::unique_ptr<KEOMenuBase> ScreenFactory::MakeMatchPanel(ScreenId id, SceneHost& host, Board& board) {
    // This check has to stay ahead of the lines below, which dereference the game data for every
    // id, even for panels that do not use it.
    if (!board.IsMatchMade()) return nullptr;
    GameData& data = *board.GetGameData();
    MoneyActions& actions = board.GetMoneyActions();
    switch (id) {
        case ScreenId::BUY: return std::make_unique<MenuBuy>(host, &board, &actions);
        case ScreenId::CONFIRM_DIALOG: return std::make_unique<DialogConfirm>(host, &board, &actions);
        case ScreenId::MONEY_ACTION:
            return Named(std::make_unique<MenuMoneyAction>(data, actions, *board.GetLayout(), board.GetGates(), board,
                                                           board, host),
                         "MenuMoneyAction");
        case ScreenId::BARN:
            return Named(std::make_unique<MenuBarn>(data, *board.GetGameClient(), actions, board, host), "MenuBarn");
        case ScreenId::GAME_OVER: return Named(std::make_unique<MenuGameOver>(host, &board), "MenuGameOver");
        case ScreenId::IN_GAME_MENU: return Named(std::make_unique<MenuInGame>(&board, &host), "MenuInGame");
        // MakeWith forwards just the six ids handled above. A new match panel therefore needs a
        // case in both switches, or it comes out as null.
        default: return nullptr;
    }
}
