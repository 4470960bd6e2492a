/*
 * Checks which screens the factory makes from a host alone, from a host with a board and from a
 * host with a shop, and which of them the running game registers. One table pairs each screen with
 * what it needs and a type check, and the tests walk it both for screens made directly and for
 * those a match has registered. Screens made directly get a host whose own menu manager starts
 * empty, so a count of zero there proves that making a screen does not register it. Registration
 * itself is read from the game's manager, after the launch to the main menu and again after a
 * match starts.
 */
#include "app/ScreenFactory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "app/QuillabeeApplication.h"
#include "board/Board.h"
#include "board/controls/MenuInGame.h"
#include "board/money/MenuBarn.h"
#include "board/money/MenuBuy.h"
#include "board/money/MenuMoneyAction.h"
#include "menus/DialogConfirm.h"
#include "menus/MenuGameOver.h"
#include "menus/MenuGameSetup.h"
#include "menus/MenuMain.h"
#include "scene/AbsentHost.h"
#include "SetupTestApp.h"
#include "sidemenus/DialogShopConfirm.h"
#include "sidemenus/MenuInstructions.h"
#include "sidemenus/MenuOptions.h"
#include "sidemenus/MenuProfile.h"
#include "sidemenus/MenuShop.h"
#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"

namespace {

// A host with a menu manager of its own beside the running game's.
class OwnMenusHost : public AbsentHost {
public:
    // The method is const but hands out a pointer through which menus can be changed, which is why
    // the member is mutable.
    KEOMenuManager* GetMenuManager() const override { return &menus; }
    mutable KEOMenuManager menus;
};

// Each instance is an ordinary function with the same signature, so the table below can store it
// as a pointer. A null screen gives false, since dynamic_cast passes null through, so callers need
// no check of their own first.
template <typename Screen>
bool Is(KEOMenuBase* screen) {
    return dynamic_cast<Screen*>(screen) != nullptr;
}

// What a screen is made from beside its host.
enum class Given { NOTHING, BOARD, SHOP };

const char* GivenName(Given given) {
    switch (given) {
        case Given::NOTHING: return "the host alone";
        case Given::BOARD: return "a board";
        case Given::SHOP: return "a shop";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler that
    // checks enum switches can point out a value added later.
    return "?";
}

// Every screen from what it needs, and its widget name where it has one of its own. The
// confirmation dialog is the front end's without a board and the match's with one.
struct Made {
    ScreenId id;
    Given given;
    bool (*is)(KEOMenuBase*);
    // Null means that the name is not checked for this row.
    const char* widgetName;
};

// There are 14 rows for 13 different screens, because the confirmation dialog appears once for
// each way of making it.
const Made MADE[] = {
    {ScreenId::MAIN_MENU, Given::NOTHING, Is<MenuMain>, nullptr},
    {ScreenId::GAME_SETUP, Given::NOTHING, Is<MenuGameSetup>, nullptr},
    {ScreenId::CONFIRM_DIALOG, Given::NOTHING, Is<DialogConfirm>, nullptr},
    {ScreenId::SHOP, Given::NOTHING, Is<MenuShop>, nullptr},
    {ScreenId::PROFILE, Given::NOTHING, Is<MenuProfile>, nullptr},
    {ScreenId::OPTIONS, Given::NOTHING, Is<MenuOptions>, nullptr},
    {ScreenId::MANUAL, Given::NOTHING, Is<MenuInstructions>, nullptr},
    {ScreenId::SHOP_CONFIRM, Given::SHOP, Is<DialogShopConfirm>, nullptr},
    {ScreenId::BUY, Given::BOARD, Is<MenuBuy>, nullptr},
    {ScreenId::CONFIRM_DIALOG, Given::BOARD, Is<DialogConfirm>, nullptr},
    {ScreenId::MONEY_ACTION, Given::BOARD, Is<MenuMoneyAction>, "MenuMoneyAction"},
    {ScreenId::BARN, Given::BOARD, Is<MenuBarn>, "MenuBarn"},
    {ScreenId::GAME_OVER, Given::BOARD, Is<MenuGameOver>, "MenuGameOver"},
    {ScreenId::IN_GAME_MENU, Given::BOARD, Is<MenuInGame>, "MenuInGame"},
};

// The match's panels, in the order a match registers them.
const ScreenId MATCH_PANELS[] = {ScreenId::BUY,  ScreenId::CONFIRM_DIALOG, ScreenId::MONEY_ACTION,
                                 ScreenId::BARN, ScreenId::GAME_OVER,      ScreenId::IN_GAME_MENU};

class ScreenFactoryTest : public SetupTestApp {
protected:
    void SetUp() override {
        SetupTestApp::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on a
        // running game at its main menu.
        ASSERT_TRUE(LaunchToMainMenu());
    }

    // The game's menu manager holds exactly these screens, each under its name.
    void ExpectRegistered(std::initializer_list<ScreenId> screens) const {
        // Presence and count together make the match exact: the loop finds a screen that is
        // lacking, the count one too many. A screen listed twice would break the count, so each
        // may be named only once.
        for (ScreenId id : screens) EXPECT_NE(nullptr, App()->GetMenu(id)) << ScreenName(id) << " is missing";
        EXPECT_EQ(screens.size(), App()->GetMenuManager()->GetMenuCount()) << "registered: " << OpenMenus();
    }

    // Turns the table's run-time value into a choice between the three overloads of the factory.
    // Board and shop are always passed in, but only the one that the row asks for is used.
    static std::unique_ptr<KEOMenuBase> Make(ScreenId id, Given given, SceneHost& host, Board& board, MenuShop& shop) {
        switch (given) {
            case Given::NOTHING: return ScreenFactory::Make(id, host);
            case Given::BOARD: return ScreenFactory::Make(id, host, board);
            case Given::SHOP: return ScreenFactory::Make(id, host, shop);
        }
        return nullptr;
    }
};

TEST_F(ScreenFactoryTest, EveryScreenIsMadeFromWhatItNeedsAndLeftToItsMakerToRegister) {
    std::set<ScreenId> covered;
    for (const Made& made : MADE) covered.insert(made.id);
    // The set folds the two confirmation rows into one, so the sizes agree only while every screen
    // has a row. A screen added to ALL_SCREENS without one stops the test here.
    ASSERT_EQ(ALL_SCREENS.size(), covered.size());

    StartMatchFromMainMenu(2);
    Board& board = *App()->GetBoard();
    // Declared before the shop, so it is destroyed after it and the shop never outlives its host.
    OwnMenusHost shopHost;
    std::unique_ptr<KEOMenuBase> madeShop = ScreenFactory::Make(ScreenId::SHOP, shopHost);
    MenuShop* shop = dynamic_cast<MenuShop*>(madeShop.get());
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(nullptr, shop->GetConfirmDialog()) << "the dialog is handed to the shop once registered";
    for (const Made& made : MADE) {
        SCOPED_TRACE(std::string(ScreenName(made.id)) + " from " + GivenName(made.given));
        // A new host for each row, so that a screen registered by one row cannot spoil the count
        // of the next.
        OwnMenusHost host;
        std::unique_ptr<KEOMenuBase> screen = Make(made.id, made.given, host, board, *shop);
        EXPECT_TRUE(made.is(screen.get()));
        if (screen && made.widgetName) {
            EXPECT_EQ(made.widgetName, screen->GetName());
        }
        // Counted while the screen is still alive, so a registration that its destructor would
        // undo is still seen.
        EXPECT_EQ(0u, host.menus.GetMenuCount());
        screen.reset();
    }
    EXPECT_EQ(0u, shopHost.menus.GetMenuCount());
}

TEST_F(ScreenFactoryTest, AScreenAskedWithoutWhatItNeedsIsNotMade) {
    StartMatchFromMainMenu(2);
    Board& board = *App()->GetBoard();
    OwnMenusHost host;
    std::unique_ptr<KEOMenuBase> madeShop = ScreenFactory::Make(ScreenId::SHOP, host);
    // The cast to a reference throws std::bad_cast on a wrong type, so the shop needs no null
    // check afterwards.
    MenuShop& shop = dynamic_cast<MenuShop&>(*madeShop);
    // The confirmation dialog is the front end's without a board.
    for (ScreenId panel : MATCH_PANELS) {
        if (panel == ScreenId::CONFIRM_DIALOG) continue;
        SCOPED_TRACE(ScreenName(panel));
        // Neither the host alone nor a shop in place of the board is enough for a match panel.
        EXPECT_EQ(nullptr, ScreenFactory::Make(panel, host));
        EXPECT_EQ(nullptr, ScreenFactory::Make(panel, host, shop));
    }
    EXPECT_EQ(nullptr, ScreenFactory::Make(ScreenId::SHOP_CONFIRM, host));
    EXPECT_EQ(nullptr, ScreenFactory::Make(ScreenId::SHOP_CONFIRM, host, board));
    // Register must refuse as Make does; the count at the end shows that the refused calls left
    // nothing in the manager.
    EXPECT_EQ(nullptr, ScreenFactory::Register(ScreenId::SHOP_CONFIRM, host));
    EXPECT_EQ(nullptr, ScreenFactory::Register(ScreenId::BUY, host, shop));
    EXPECT_EQ(0u, host.menus.GetMenuCount());
}

TEST_F(ScreenFactoryTest, ABoardWithoutItsMatchGivesNoPanels) {
    OwnMenusHost host;
    // Built directly on the host with no match started on it, unlike the running game's board used
    // above. Being handed a board is therefore not enough to get a panel.
    Board unmade(host);
    for (ScreenId panel : MATCH_PANELS)
        EXPECT_EQ(nullptr, ScreenFactory::Make(panel, host, unmade)) << ScreenName(panel);
}

TEST_F(ScreenFactoryTest, TheFrontEndRegistersItsScreensAndHandsTheShopItsConfirmation) {
    ExpectRegistered({ScreenId::MAIN_MENU, ScreenId::GAME_SETUP, ScreenId::CONFIRM_DIALOG, ScreenId::SHOP,
                      ScreenId::SHOP_CONFIRM, ScreenId::PROFILE, ScreenId::OPTIONS, ScreenId::MANUAL});
    MenuShop* shop = dynamic_cast<MenuShop*>(App()->GetMenu(ScreenId::SHOP));
    ASSERT_NE(nullptr, shop);
    // Compares addresses: the shop must hold the very dialog that the manager has registered, not
    // a second one of the same type.
    EXPECT_EQ(App()->GetMenu(ScreenId::SHOP_CONFIRM), shop->GetConfirmDialog());
}

TEST_F(ScreenFactoryTest, AMatchRegistersItsPanelsAndThePauseMenusSideMenus) {
    StartMatchFromMainMenu(2);
    // Six panels and two side menus make eight. As the count must fit too, front-end screens such
    // as the main menu and the shop have to be gone by now.
    ExpectRegistered({ScreenId::IN_GAME_MENU, ScreenId::BARN, ScreenId::BUY, ScreenId::MONEY_ACTION,
                      ScreenId::CONFIRM_DIALOG, ScreenId::GAME_OVER, ScreenId::MANUAL, ScreenId::OPTIONS});
    for (const Made& made : MADE) {
        // Skips the rows made without a board, among them the front end's confirmation dialog,
        // which shares its id with the match's.
        if (made.given != Given::BOARD) continue;
        KEOMenuBase* panel = App()->GetMenu(made.id);
        EXPECT_TRUE(made.is(panel)) << ScreenName(made.id);
        // The type check above does not stop the test on failure, so a missing panel must be kept
        // from the name check.
        if (panel && made.widgetName) {
            EXPECT_EQ(made.widgetName, panel->GetName()) << ScreenName(made.id);
        }
    }
    // The manual and the options are made from the host alone, so the loop passed over them and
    // their types are checked here.
    EXPECT_TRUE(Is<MenuInstructions>(App()->GetMenu(ScreenId::MANUAL)));
    EXPECT_TRUE(Is<MenuOptions>(App()->GetMenu(ScreenId::OPTIONS)));
}

}  // namespace
