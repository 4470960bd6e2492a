#include "app/ScreenFactory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "app/QuillabeeApplication.h"
#include "menus/DialogConfirm.h"
#include "menus/MenuGameSetup.h"
#include "menus/MenuMain.h"
#include "scene/AbsentHost.h"
#include "SetupTestApp.h"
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
    KEOMenuManager* GetMenuManager() const override { return &menus; }
    mutable KEOMenuManager menus;
};

template <typename Screen>
bool Is(KEOMenuBase* screen) {
    return dynamic_cast<Screen*>(screen) != nullptr;
}

// What the factory makes of each screen; null where the board or the shop makes it.
struct Made {
    ScreenId id;
    bool (*is)(KEOMenuBase*);
};

const Made MADE[] = {
    {ScreenId::MAIN_MENU, Is<MenuMain>},
    {ScreenId::GAME_SETUP, Is<MenuGameSetup>},
    {ScreenId::CONFIRM_DIALOG, Is<DialogConfirm>},
    {ScreenId::SHOP, Is<MenuShop>},
    {ScreenId::PROFILE, Is<MenuProfile>},
    {ScreenId::OPTIONS, Is<MenuOptions>},
    {ScreenId::MANUAL, Is<MenuInstructions>},
    {ScreenId::SHOP_CONFIRM, nullptr},
    {ScreenId::IN_GAME_MENU, nullptr},
    {ScreenId::BARN, nullptr},
    {ScreenId::BUY, nullptr},
    {ScreenId::MONEY_ACTION, nullptr},
    {ScreenId::GAME_OVER, nullptr},
};

class ScreenFactoryTest : public SetupTestApp {
protected:
    void SetUp() override {
        SetupTestApp::SetUp();
        ASSERT_TRUE(LaunchToMainMenu());
    }

    // The game's menu manager holds exactly these screens, each under its name.
    void ExpectRegistered(std::initializer_list<ScreenId> screens) const {
        for (ScreenId id : screens) EXPECT_NE(nullptr, App()->GetMenu(id)) << ScreenName(id) << " is missing";
        EXPECT_EQ(screens.size(), App()->GetMenuManager()->GetMenuCount()) << "registered: " << OpenMenus();
    }
};

TEST_F(ScreenFactoryTest, TheFactoryMakesEachScreenThatNeedsOnlyItsHost) {
    ASSERT_EQ(ALL_SCREENS.size(), sizeof(MADE) / sizeof(MADE[0]));
    for (const Made& made : MADE) {
        OwnMenusHost host;
        std::unique_ptr<KEOMenuBase> screen = ScreenFactory::Make(made.id, host);
        if (made.is) {
            EXPECT_TRUE(made.is(screen.get())) << ScreenName(made.id);
        } else {
            EXPECT_EQ(nullptr, screen) << ScreenName(made.id);
        }
        // The shop registers its confirmation with the host it was made with.
        EXPECT_EQ(made.id == ScreenId::SHOP, host.GetMenu(ScreenId::SHOP_CONFIRM) != nullptr) << ScreenName(made.id);
        screen.reset();
        host.menus.DeleteAll();
    }
}

TEST_F(ScreenFactoryTest, TheFrontEndRegistersItsScreens) {
    ExpectRegistered({ScreenId::MAIN_MENU, ScreenId::GAME_SETUP, ScreenId::CONFIRM_DIALOG, ScreenId::SHOP,
                      ScreenId::SHOP_CONFIRM, ScreenId::PROFILE, ScreenId::OPTIONS, ScreenId::MANUAL});
}

TEST_F(ScreenFactoryTest, AMatchRegistersItsPanelsAndThePauseMenusSideMenus) {
    StartMatchFromMainMenu(2);
    ExpectRegistered({ScreenId::IN_GAME_MENU, ScreenId::BARN, ScreenId::BUY, ScreenId::MONEY_ACTION,
                      ScreenId::CONFIRM_DIALOG, ScreenId::GAME_OVER, ScreenId::MANUAL, ScreenId::OPTIONS});
}

}  // namespace
