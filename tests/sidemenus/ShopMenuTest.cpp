/*
 * Drives the shop menu and its confirmation dialog with taps on a launched application, then
 * compares stars, seat states, widget looks and saved values. A typical purchase goes through
 * OpenWithStars, TapItem, TapAnswer and WaitForDialogToGo; the two waiting steps let the slide
 * animations end, since a menu in motion treats presses differently. Seat 4 costs 10000 stars and
 * seat 5 costs 20000, and the star amounts in the tests are chosen around these prices. The game
 * setup is shared by the steps of one test, so stars and bought items carry over from one step to
 * the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "sidemenus/DialogShopConfirm.h"
#include "harness/KEOSDLHarness.h"
#include "scene/SceneAssets.h"
#include "sidemenus/MenuShop.h"
#include "rules/QGameSetup.h"
#include "SideMenuFixture.h"
#include "sidemenus/WidgetButtonShop.h"
#include "ZooTestHelpers.h"

namespace {

// Seats are indexed from zero, which is why seat 4 is saved under PlayerState_3 and seat 5 under
// PlayerState_4.
const unsigned short SEAT_4 = 3;
const unsigned short SEAT_5 = 4;

class ShopMenuTest : public SideMenuFixture {
protected:
    void TearDown() override {
        SideMenuFixture::TearDown();
        // The environment belongs to the whole process, so a language set by one test would
        // otherwise reach the tests that run after it.
        unsetenv("LANGUAGE");
    }
    MenuShop* Shop() const { return dynamic_cast<MenuShop*>(Menu("Shop")); }
    DialogShopConfirm* Dialog() const { return dynamic_cast<DialogShopConfirm*>(Menu("ShopConfirm")); }
    WidgetButtonShop* Item(unsigned id) const { return Shop()->GetItemButton(id); }
    void OpenWithStars(int stars) {
        Setup()->SetStars(stars);
        OpenFromMain("Shop", SHOP_X, SHOP_Y);
    }
    // Taps an item and waits until the dialog it may open has slid in.
    void TapItem(unsigned id) {
        TapWidget(Item(id));
        harness->Wait(DialogShopConfirm::SLIDE_MILLIS + 50);
    }
    void TapAnswer(unsigned id) { TapWidget(FindButton(Dialog(), id)); }
    void WaitForDialogToGo() { harness->Wait(DialogShopConfirm::CLOSE_MILLIS + 50); }
    // Starts the application anew in the given language. An ASSERT in a helper leaves just the
    // helper, so callers wrap this in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Relaunch(const char* language) {
        setenv("LANGUAGE", language, 1);
        // The old harness must be gone before the next is built. A single reset(new ...) would
        // construct the second while the first still exists.
        harness.reset();
        harness.reset(new KEOSDLHarness());
        ASSERT_TRUE(LaunchToMainMenu());
    }
};

// The cases sit on both sides of each price: 9999 leaves seat 4 disabled and 10000 enables it,
// while 19999 and 20000 do the same for seat 5. The last case shows that a bought seat stays
// enabled even with no stars.
TEST_F(ShopMenuTest, AnItemCanBeTouchedWhenItsStarsAreThereOrItIsBought) {
    struct Case {
        int stars;
        bool seat4Bought;
        bool seat4Disabled;
        bool seat5Disabled;
    } cases[] = {
        {0, false, true, true},      {9999, false, true, true},    {10000, false, false, true},
        {19999, false, false, true}, {20000, false, false, false}, {0, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + (c.seat4Bought ? " with seat 4 bought" : ""));
        // Written in each pass, false included, so that no case inherits the purchase state of the
        // one before.
        Setup()->SetShopItemBought(QGameSetup::SHOP_ITEM_SLOT4, c.seat4Bought);
        OpenWithStars(c.stars);
        EXPECT_EQ(c.seat4Disabled, Item(MenuShop::BUTTON_SEAT_4)->GetDisabled());
        EXPECT_EQ(c.seat5Disabled, Item(MenuShop::BUTTON_SEAT_5)->GetDisabled());
        EXPECT_EQ(c.seat4Bought, Item(MenuShop::BUTTON_SEAT_4)->isBought);
        EXPECT_EQ(SceneAssets::Image("shop_bar_closed.png"), Item(MenuShop::BUTTON_SEAT_5)->imageDisabled);
        if (c.seat5Disabled) {
            // A disabled item takes no touch: no dialog.
            TapItem(MenuShop::BUTTON_SEAT_5);
            EXPECT_FALSE(Dialog()->IsOpen());
        }
        // The next pass opens the shop from the main menu again, so this one has to end there.
        TapBack(Shop());
        ExpectBackAtMain("Shop");
    }
}

TEST_F(ShopMenuTest, BuyingSpendsTheStarsOpensTheSeatAndSavesAtOnce) {
    // Enough for either seat but not for both: 25000 - 10000 leaves 15000, which is short of the
    // 20000 for seat 5.
    OpenWithStars(25000);
    TapItem(MenuShop::BUTTON_SEAT_4);
    ASSERT_TRUE(Dialog()->IsOpen());
    EXPECT_EQ(Dialog(), keoWidgetManager->GetModalWidget());
    EXPECT_EQ(Item(MenuShop::BUTTON_SEAT_4)->GetText(), Dialog()->GetItemName());
    EXPECT_EQ("10000x", Dialog()->GetPriceText());
    // While the dialog is shown, the shop's own buttons take no touch.
    TapWidget(FindChild(Shop(), 58));
    TapWidget(Item(MenuShop::BUTTON_SEAT_5));
    EXPECT_EQ(KEO_MENU_OPEN, Shop()->GetMenuState());
    // An unchanged price proves that the tap on seat 5 did not replace the question about seat 4.
    EXPECT_EQ(10000, Dialog()->GetItemPrice());

    TapAnswer(DialogShopConfirm::BUTTON_BUY);
    EXPECT_EQ(15000, Setup()->GetStars());
    // Read before the dialog has left, so the saving must happen on the press itself and not when
    // the dialog or the shop closes.
    EXPECT_EQ("15000", SavedValue("PlayerStars"));
    EXPECT_EQ("true", SavedValue("Bought_Slot4"));
    EXPECT_EQ("0", SavedValue("PlayerState_3"));
    EXPECT_EQ(PLAYERSTATE_CLOSED, Setup()->GetPlayerState(SEAT_5));
    EXPECT_TRUE(Item(MenuShop::BUTTON_SEAT_4)->isBought);
    EXPECT_FALSE(Item(MenuShop::BUTTON_SEAT_4)->GetDisabled());
    EXPECT_TRUE(Item(MenuShop::BUTTON_SEAT_5)->GetDisabled()) << "15000 stars do not reach seat 5";
    WaitForDialogToGo();
    EXPECT_FALSE(Dialog()->IsOpen());
    EXPECT_EQ(KEO_MENU_OPEN, Shop()->GetMenuState()) << "the shop stays open";
    EXPECT_EQ(Shop(), keoWidgetManager->GetFocus());
    EXPECT_FALSE(Item(MenuShop::BUTTON_SEAT_4)->IsPressed()) << "the item bar looks normal again";

    // A bought item only refuses.
    TapItem(MenuShop::BUTTON_SEAT_4);
    EXPECT_FALSE(Dialog()->IsOpen());
    TapBack(Shop());
    ExpectBackAtMain("Shop");
}

// 30000 stars would cover a second charge of 10000, so a repeated purchase would show as 10000
// left instead of 20000.
TEST_F(ShopMenuTest, ASecondBuyWhileTheDialogLeavesChargesOnce) {
    OpenWithStars(30000);
    TapItem(MenuShop::BUTTON_SEAT_4);
    TapAnswer(DialogShopConfirm::BUTTON_BUY);
    // Long enough for the dialog to start closing and short enough that it is still on its way
    // out, which the next line confirms.
    harness->Wait(50);
    ASSERT_EQ(KEO_MENU_CLOSING, Dialog()->GetMenuState());
    TapAnswer(DialogShopConfirm::BUTTON_BUY);
    // Calling the shop directly bypasses the touch handling of the buttons. The shop itself has to
    // take these late answers without acting on them.
    EXPECT_TRUE(Shop()->ButtonPress(DialogShopConfirm::BUTTON_BUY));
    EXPECT_TRUE(Shop()->ButtonPress(DialogShopConfirm::BUTTON_CANCEL));
    WaitForDialogToGo();
    EXPECT_EQ(20000, Setup()->GetStars());
    EXPECT_EQ("20000", SavedValue("PlayerStars"));
    EXPECT_FALSE(Setup()->IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT5));
    // The stars left buy seat 5, leaving none.
    TapItem(MenuShop::BUTTON_SEAT_5);
    EXPECT_EQ("20000x", Dialog()->GetPriceText());
    TapAnswer(DialogShopConfirm::BUTTON_BUY);
    WaitForDialogToGo();
    // The price may use up the last star: 20000 - 20000 is 0, and the purchase still counts.
    EXPECT_EQ(0, Setup()->GetStars());
    EXPECT_EQ("0", SavedValue("PlayerState_4"));
}

TEST_F(ShopMenuTest, StarsThatRunShortBeforeBuyBuyNothingAndNeverGoBelowZero) {
    OpenWithStars(10000);
    TapItem(MenuShop::BUTTON_SEAT_4);
    ASSERT_TRUE(Dialog()->IsOpen());
    // Lowers the stars behind the open dialog. The item was affordable when tapped, so the
    // purchase has to compare the price again: 4000 - 10000 would fall below zero.
    Setup()->SetStars(4000);
    TapAnswer(DialogShopConfirm::BUTTON_BUY);
    WaitForDialogToGo();
    EXPECT_EQ(4000, Setup()->GetStars());
    EXPECT_FALSE(Setup()->IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT4));
    EXPECT_EQ(PLAYERSTATE_CLOSED, Setup()->GetPlayerState(SEAT_4));
    EXPECT_FALSE(Item(MenuShop::BUTTON_SEAT_4)->isBought);
}

TEST_F(ShopMenuTest, CancelBuysNothingAndPressesWhileSlidingDoNothing) {
    Setup()->SetStars(20000);
    // Opened by a bare tap instead of OpenWithStars, so that the test can catch the shop while it
    // is still sliding in.
    harness->Tap(SHOP_X, SHOP_Y);
    harness->Wait(100);
    ASSERT_EQ(KEO_MENU_OPENING, Shop()->GetMenuState());
    EXPECT_FALSE(Shop()->ButtonPress(MenuShop::BUTTON_SEAT_4));
    EXPECT_FALSE(Shop()->ButtonPress(58));
    EXPECT_FALSE(Dialog()->IsOpen());
    harness->Wait(SLIDE);
    TapItem(MenuShop::BUTTON_SEAT_5);
    TapAnswer(DialogShopConfirm::BUTTON_CANCEL);
    // This buy comes while the cancelled dialog is leaving. The 20000 stars would pay for seat 5,
    // so the first answer alone must be what prevents the sale.
    TapAnswer(DialogShopConfirm::BUTTON_BUY);
    WaitForDialogToGo();
    EXPECT_FALSE(Dialog()->IsOpen());
    EXPECT_EQ(20000, Setup()->GetStars());
    EXPECT_FALSE(Setup()->IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT5));
    EXPECT_FALSE(Item(MenuShop::BUTTON_SEAT_5)->IsPressed()) << "the item bar looks normal again";
    // The next question shows fresh buttons and the latest item.
    TapItem(MenuShop::BUTTON_SEAT_4);
    EXPECT_EQ("10000x", Dialog()->GetPriceText());
    // Two buttons and no more: those of the earlier question must not pile up when the dialog is
    // shown again.
    EXPECT_EQ(2u, Dialog()->children.size());
}

TEST_F(ShopMenuTest, WithoutItsConfirmationDialogTheShopSellsNothing) {
    OpenWithStars(25000);
    // Detaches the dialog from the shop only. It can still be looked up as a menu, so Dialog()
    // below remains usable.
    const std::string log = zootest::CaptureLog([&] { Shop()->SetConfirmDialog(nullptr); });
    EXPECT_NE(std::string::npos, log.find("Without its confirmation dialog the shop sells nothing."));
    TapItem(MenuShop::BUTTON_SEAT_4);
    EXPECT_FALSE(Dialog()->IsOpen());
    EXPECT_TRUE(Shop()->ButtonPress(DialogShopConfirm::BUTTON_BUY));
    EXPECT_EQ(25000, Setup()->GetStars());
    EXPECT_FALSE(Setup()->IsShopItemBought(QGameSetup::SHOP_ITEM_SLOT4));
    TapBack(Shop());
    ExpectBackAtMain("Shop");
}

TEST_F(ShopMenuTest, ABoughtSeatStaysBoughtAfterRestartingInTheOtherLanguage) {
    setenv("LANGUAGE", "en", 1);
    // Calls the base version directly, which just drops the harness, so the application can be
    // launched in English without running the fixture's full teardown in the middle of the test.
    HeadlessApp::TearDown();
    harness.reset(new KEOSDLHarness());
    ASSERT_TRUE(LaunchToMainMenu());
    OpenWithStars(25000);
    TapItem(MenuShop::BUTTON_SEAT_4);
    TapAnswer(DialogShopConfirm::BUTTON_BUY);
    WaitForDialogToGo();
    ASSERT_EQ(15000, Setup()->GetStars());

    ASSERT_NO_FATAL_FAILURE(Relaunch("de"));
    OpenFromMain("Shop", SHOP_X, SHOP_Y);
    EXPECT_EQ(SceneAssets::Text("GameSetup.Slot4.Name"), Item(MenuShop::BUTTON_SEAT_4)->GetText());
    EXPECT_TRUE(Item(MenuShop::BUTTON_SEAT_4)->isBought);
    TapItem(MenuShop::BUTTON_SEAT_4);
    EXPECT_FALSE(Dialog()->IsOpen()) << "a bought seat is not offered again";
    EXPECT_EQ(15000, Setup()->GetStars());
    EXPECT_EQ(PLAYERSTATE_OFF, Setup()->GetPlayerState(SEAT_4));
    // The record does not depend on the language of the texts.
    EXPECT_EQ("true", SavedValue("Bought_Slot4"));
    // A key built from the translated name would lose the purchase after a change of language, so
    // no such key may exist.
    EXPECT_EQ("<missing>", SavedValue("Bought_" + SceneAssets::Text("GameSetup.Slot4.Name")));
}

}  // namespace
