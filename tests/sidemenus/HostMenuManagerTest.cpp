#include <gtest/gtest.h>

#include <memory>

#include "scene/AbsentHost.h"
#include "scene/MenuSlide.h"
#include "sidemenus/SideMenuKit.h"
#include "ui/KEOMenuBase.h"
#include "ui/KEOMenuManager.h"
#include "ui/KEOWidgetManager.h"

namespace {

// A host with a menu manager of its own, or with none at all, and a game clock the test sets.
class OwnMenusHost : public AbsentHost {
public:
    KEOMenuManager* GetMenuManager() const override { return menus; }
    unsigned GetGameClock() const override { return clock; }
    KEOMenuManager* menus = nullptr;
    unsigned clock = 1000;
};

// The same menu names registered twice: with the host's own manager and with the process-wide
// one, so a screen that still reached past its host would be seen moving the wrong menu.
class HostMenuManagerTest : public testing::Test {
protected:
    void SetUp() override {
        previousMenus = keoMenuManager;
        previousWidgets = keoWidgetManager;
        keoMenuManager = &shared;
        // The menus open outside any widget tree.
        keoWidgetManager = nullptr;
        host.menus = &own;
        for (auto* pair : {&main, &shop}) {
            pair->own.reset(new KEOMenuBase());
            pair->shared.reset(new KEOMenuBase());
        }
        ASSERT_TRUE(own.AddMenu("Main", main.own.get()));
        ASSERT_TRUE(own.AddMenu("Shop", shop.own.get()));
        ASSERT_TRUE(shared.AddMenu("Main", main.shared.get()));
        ASSERT_TRUE(shared.AddMenu("Shop", shop.shared.get()));
    }

    void TearDown() override {
        for (auto* pair : {&main, &shop}) {
            pair->own.reset();
            pair->shared.reset();
        }
        keoMenuManager = previousMenus;
        keoWidgetManager = previousWidgets;
    }

    // The shop open in both managers and closing since now, with no time left to wait.
    void CloseShopAtOnce() {
        own.Open("Shop", false, 0);
        shared.Open("Shop", false, 0);
        MenuSlide::StartClosing(shop.own.get(), host);
    }

    struct Pair {
        std::unique_ptr<KEOMenuBase> own;
        std::unique_ptr<KEOMenuBase> shared;
    };

    KEOMenuManager own;
    KEOMenuManager shared;
    OwnMenusHost host;
    Pair main;
    Pair shop;
    KEOMenuManager* previousMenus = nullptr;
    KEOWidgetManager* previousWidgets = nullptr;
};

TEST_F(HostMenuManagerTest, AClosingSlideLeavesTheHostsManagerOnly) {
    CloseShopAtOnce();
    EXPECT_TRUE(MenuSlide::Step(shop.own.get(), 0, host));
    EXPECT_FALSE(own.IsOpen("Shop"));
    EXPECT_EQ(KEO_MENU_CLOSED, shop.own->GetMenuState());
    EXPECT_TRUE(shared.IsOpen("Shop")) << "the process-wide manager was asked";
}

// The slide's time is the host's game clock: the menu leaves once its close time has run on it.
TEST_F(HostMenuManagerTest, AClosingSlideLeavesOnTheHostsClock) {
    CloseShopAtOnce();
    host.clock += 299;
    EXPECT_FALSE(MenuSlide::Step(shop.own.get(), 300, host));
    EXPECT_TRUE(own.IsOpen("Shop"));
    host.clock += 1;
    EXPECT_TRUE(MenuSlide::Step(shop.own.get(), 300, host));
    EXPECT_FALSE(own.IsOpen("Shop"));
}

TEST_F(HostMenuManagerTest, AClosingSlideOfAHostWithoutMenusStillEnds) {
    CloseShopAtOnce();
    host.menus = nullptr;
    EXPECT_TRUE(MenuSlide::Step(shop.own.get(), 0, host));
    EXPECT_EQ(KEO_MENU_CLOSED, shop.own->GetMenuState());
    EXPECT_TRUE(own.IsOpen("Shop"));
    EXPECT_TRUE(shared.IsOpen("Shop"));
}

TEST_F(HostMenuManagerTest, AHandOverOpensTheMenuOfTheHostsManager) {
    SideMenuKit::HandOver(host, ScreenId::MAIN_MENU, false);
    EXPECT_TRUE(own.IsOpen("Main"));
    EXPECT_FALSE(shared.IsOpen("Main")) << "the process-wide manager was asked";
}

TEST_F(HostMenuManagerTest, AHandOverOfAHostWithoutMenusOpensNothing) {
    host.menus = nullptr;
    SideMenuKit::HandOver(host, ScreenId::MAIN_MENU, false);
    EXPECT_FALSE(own.IsOpen("Main"));
    EXPECT_FALSE(shared.IsOpen("Main"));
}

}  // namespace
