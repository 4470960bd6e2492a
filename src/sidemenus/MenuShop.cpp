/*
 * Sells two extra seats for the stars kept in the game setup. Open builds one button per entry of
 * ITEMS and slides the menu in. A press on an unbought item makes AskToBuy note it in offeredItem
 * and open the dialog, whose Buy and Cancel ids are answered by the same ButtonPress. Buy then
 * changes the profile, saves it and has ApplyAffordability work out again which buttons are
 * disabled. The dialog has to be set before the first press, because AskToBuy does nothing without
 * it.
 */
#include "sidemenus/MenuShop.h"

#include "sidemenus/DialogShopConfirm.h"
#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOLogger.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneHost.h"
#include "scene/SceneAssets.h"
#include "scene/MenuSlide.h"
#include "rules/QGameSetup.h"
#include "sidemenus/SideMenuKit.h"
#include "sidemenus/WidgetButtonShop.h"

#include <cstdio>

// The order here is the order of the rows from top to bottom. The last value is the seat's index
// counted from zero, so seat 4 is stored as 3.
const MenuShop::Item MenuShop::ITEMS[2] = {
    {BUTTON_SEAT_4, QGameSetup::SHOP_ITEM_SLOT4, "GameSetup.Slot4.Name", 10000, "shop_player_4.png",
     "shop_player_4_closed.png", 3},
    {BUTTON_SEAT_5, QGameSetup::SHOP_ITEM_SLOT5, "GameSetup.Slot5.Name", 20000, "shop_player_5.png",
     "shop_player_5_closed.png", 4},
};

namespace {

const int FIRST_ITEM_Y = 63;
// The second row therefore starts at 63 + 43 = 106.
const int ITEM_SPACING = 43;
const char* const SOUND_OPEN_DIALOG = "SFX_28_Menu_Down";
const char* const SOUND_CANCEL = "SFX_29_Menu_Up";
const char* const SOUND_BUY = "SFX_41_Spend_Coin";
const char* const SOUND_FAIL = "SFX_05_Button_Fail";

std::string Decimal(int value) {
    // Enough for a 32-bit int, which takes at most 11 characters with its sign, plus the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

}  // namespace

MenuShop::MenuShop(SceneHost& screenHost)
    : KEOMenuBase(),
      confirmDialog(nullptr),
      gameSetup(screenHost.GetGameSetup()),
      backgroundImage(nullptr),
      itemSeat4(nullptr),
      itemSeat5(nullptr),
      offeredItem(nullptr),
      host(screenHost) {
    Resize(0, 0, 480, 320);
}

// The dialog belongs to the menu manager.
MenuShop::~MenuShop() {}

void MenuShop::SetConfirmDialog(DialogShopConfirm* dialog) {
    confirmDialog = dialog;
    if (!confirmDialog) KEO_LOG_ERROR("Without its confirmation dialog the shop sells nothing.");
}

// Exactly the price is enough: with 10000 stars seat 4 is enabled, with 9999 it is not. A bought
// item stays enabled at any balance, so that a press on it can still be answered with the fail
// sound.
bool MenuShop::IsDisabledFor(const Item& item, int stars, bool bought) { return !bought && stars < item.price; }

// Returns the pointer member itself, so that Open can assign through it. An id other than
// BUTTON_SEAT_4 lands on itemSeat5, so a third entry in ITEMS would overwrite that pointer unless
// it gets a member and a branch of its own.
WidgetButtonShop*& MenuShop::ButtonOf(const Item& item) {
    return item.buttonId == BUTTON_SEAT_4 ? itemSeat4 : itemSeat5;
}

WidgetButtonShop* MenuShop::GetItemButton(unsigned buttonId) const {
    if (buttonId == BUTTON_SEAT_4) return itemSeat4;
    if (buttonId == BUTTON_SEAT_5) return itemSeat5;
    return nullptr;
}

WidgetButtonShop* MenuShop::AddItemButton(const Item& item, int itemY) {
    WidgetButtonShop* button = new WidgetButtonShop(item.buttonId, this);
    button->SetText(SceneAssets::Text(item.nameKey));
    button->alignment = KEO_ALIGN_OFFSET;
    button->textOffset = TKEOPoint<int>(75, -1);
    button->imageNormal = SceneAssets::Image("shop_bar.png");
    button->imagePressed = SceneAssets::Image("shop_bar_hi.png");
    button->imageDisabled = SceneAssets::Image("shop_bar_closed.png");
    button->itemImage = SceneAssets::Image(item.imageBought);
    button->itemImageClosed = SceneAssets::Image(item.imageClosed);
    button->priceText = Decimal(item.price);
    // Read from the profile once for each opening; after that Buy has to keep the flag in step
    // with the profile.
    button->isBought = gameSetup && gameSetup->IsShopItemBought(item.profileItem);
    button->Resize(26, itemY, SceneAssets::ImageWidth(button->imageNormal, 428),
                   SceneAssets::ImageHeight(button->imageNormal, 40));
    AddWidget(button);
    return button;
}

// Has to run after a change to the stars or to a button's isBought, since it reads both. With
// 25000 stars both seats are enabled; buying seat 4 leaves 15000, which is less than 20000, so
// seat 5 becomes disabled while seat 4 stays enabled. Without a game setup the balance counts as
// 0.
void MenuShop::ApplyAffordability() {
    const int stars = gameSetup ? gameSetup->GetStars() : 0;
    for (const Item& item : ITEMS) {
        WidgetButtonShop* button = ButtonOf(item);
        if (!button) continue;
        button->SetDisabled(IsDisabledFor(item, stars, button->isBought));
        button->MarkDirty();
    }
}

void MenuShop::Open(unsigned mode) {
    (void)mode;
    backgroundImage = SceneAssets::Image("gamescreen.png");
    SideMenuKit::AddBackButton(this, this);
    int itemY = FIRST_ITEM_Y;
    for (const Item& item : ITEMS) {
        ButtonOf(item) = AddItemButton(item, itemY);
        itemY += ITEM_SPACING;
    }
    ApplyAffordability();
    offeredItem = nullptr;
    // The menu is 320 high, so it starts exactly one height above its place.
    SideMenuKit::Slide(this, 0, -320, 0, 0, SLIDE_IN_MILLIS);
    KEOMenuBase::Open(0);
}

bool MenuShop::ButtonPress(unsigned buttonId) {
    // Outside the open state a press is refused, so the back button cannot start a second close
    // during the slide out.
    if (menuState != KEO_MENU_OPEN) return false;
    if (buttonId == SideMenuKit::BUTTON_BACK) {
        host.PlaySound(SideMenuKit::SOUND_CLICK);
        StartClose();
        return true;
    }
    if (buttonId == DialogShopConfirm::BUTTON_CANCEL) {
        // Only the first answer counts: the dialog is still touchable while it slides out.
        if (!confirmDialog || !confirmDialog->IsTakingAnswers()) return true;
        host.PlaySound(SOUND_CANCEL);
        offeredItem = nullptr;
        confirmDialog->StartClose();
        return true;
    }
    if (buttonId == DialogShopConfirm::BUTTON_BUY) {
        Buy();
        return true;
    }
    for (const Item& item : ITEMS) {
        if (item.buttonId != buttonId) continue;
        WidgetButtonShop* button = ButtonOf(item);
        if (button && button->isBought) {
            host.PlaySound(SOUND_FAIL);
        } else {
            // The stars are not compared on this path; the button's disabled state and the second
            // check in Buy do that.
            AskToBuy(item);
        }
        return true;
    }
    return false;
}

void MenuShop::AskToBuy(const Item& item) {
    // A dialog that is already open keeps its item, so another press cannot swap what is being
    // offered.
    if (!confirmDialog || !host.GetMenuManager() || host.IsMenuOpen(ScreenId::SHOP_CONFIRM)) return;
    host.PlaySound(SOUND_OPEN_DIALOG);
    // Points into the static ITEMS table, so it stays valid however long the dialog is open.
    offeredItem = &item;
    confirmDialog->PrepareDialog(SceneAssets::Text(item.nameKey), item.price);
    host.OpenMenu(ScreenId::SHOP_CONFIRM, false, 0);
    if (KEOWidgetManager* widgets = host.GetWidgetManager()) widgets->SetFocus(confirmDialog);
}

// One purchase per question: a second Buy while the dialog slides out finds no offered item, and
// the stars are checked again, so they are never spent twice or below zero.
void MenuShop::Buy() {
    if (!confirmDialog || !confirmDialog->IsTakingAnswers() || !offeredItem || !gameSetup) return;
    const Item& item = *offeredItem;
    // Cleared before the outcome is known, so a refused purchase also uses up the question. The
    // reference taken above refers to the table entry and is still good.
    offeredItem = nullptr;
    const int stars = gameSetup->GetStars();
    if (gameSetup->IsShopItemBought(item.profileItem) || stars < item.price) {
        KEO_LOG_WARN("Shop item %s not bought: %s.", item.profileItem,
                     stars < item.price ? "too few stars" : "bought already");
        host.PlaySound(SOUND_FAIL);
        confirmDialog->StartClose();
        return;
    }
    host.PlaySound(SOUND_BUY);
    WidgetButtonShop* button = ButtonOf(item);
    // The button's own flag must be set before ApplyAffordability below; otherwise the item just
    // bought could be disabled for lack of stars.
    if (button) button->isBought = true;
    gameSetup->SetShopItemBought(item.profileItem, true);
    gameSetup->SetPlayerState(item.seat, PLAYERSTATE_OFF);
    gameSetup->SetStars(stars - item.price);
    ApplyAffordability();
    // A purchase that cannot be written still holds for this run; the player is told it will
    // not be kept, in the words of every other failed save.
    host.SaveProfile(gameSetup);
    confirmDialog->StartClose();
}

void MenuShop::StartClose() {
    MenuSlide::StartClosing(this, host);
    // Update passes the same duration to MenuSlide::Step, whose result triggers the handover to
    // the main menu; change both together.
    SideMenuKit::Slide(this, 0, 0, 0, -320, SLIDE_OUT_MILLIS);
}

void MenuShop::Update() {
    KEOMenuBase::Update();
    if (MenuSlide::Step(this, SLIDE_OUT_MILLIS, host)) SideMenuKit::HandOver(host, ScreenId::MAIN_MENU, false);
}

void MenuShop::Close() {
    KEOMenuBase::Close();
    SetRemoveRequest(true, true);
    // Open makes new buttons each time, so the old pointers are dropped with the removal request,
    // and GetItemButton returns null until then.
    itemSeat4 = itemSeat5 = nullptr;
    offeredItem = nullptr;
}

void MenuShop::Draw(KEOGraphics* g) {
    if (!g || menuState == KEO_MENU_CLOSED) return;
    if (backgroundImage) g->DrawImage(backgroundImage, 7, 6);
    KEOSurface* panel = SceneAssets::Image("shop_points.png");
    if (panel) g->DrawImage(panel, 312, 14);
    const std::string stars = Decimal(gameSetup ? gameSetup->GetStars() : 0);
    KEOFont* font = g->GetFont();
    const int width = font ? font->GetStringWidth(stars) : 0;
    // Right-aligned to x = 400, so the number grows to the left and the star at 405 stays put: a
    // text 50 wide starts at 350.
    g->DrawText(stars, 400 - width, 20);
    KEOSurface* star = SceneAssets::Image("star.png");
    if (star) g->DrawImage(star, 405, 20);
}
