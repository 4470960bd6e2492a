#ifndef MENUSHOP_H
#define MENUSHOP_H

#include <string>

#include "ui/KEOMenuBase.h"

class SceneHost;
class DialogShopConfirm;
class KEOGraphics;
class KEOSurface;
class QGameSetup;
class WidgetButtonShop;

// The star shop, registered as "Shop": the owner's stars open seat 4 (10000 stars) and seat 5
// (20000 stars). An item that is not bought asks first through "ShopConfirm", the dialog that is
// registered after the shop and handed to it; Buy spends the stars, opens the seat in the game
// setup and saves the profile at once. It slides down from the top and hands back to "Main".
class MenuShop : public KEOMenuBase {
public:
    static const unsigned BUTTON_SEAT_4 = 109;
    static const unsigned BUTTON_SEAT_5 = 110;
    static const unsigned SLIDE_IN_MILLIS = 500;
    static const unsigned SLIDE_OUT_MILLIS = 400;

    // One thing the shop sells: the seat it opens and how the profile and the screen name it.
    struct Item {
        unsigned buttonId;
        // The language-independent name of the purchase in the profile.
        const char* profileItem;
        const char* nameKey;
        int price;
        const char* imageBought;
        const char* imageClosed;
        unsigned short seat;
    };
    static const Item ITEMS[2];

    // The game setup is the host's.
    explicit MenuShop(SceneHost& host);
    ~MenuShop() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;
    bool ButtonPress(unsigned id) override;

    // The registered dialog that asks before a purchase; without one the shop sells nothing.
    void SetConfirmDialog(DialogShopConfirm* dialog);
    DialogShopConfirm* GetConfirmDialog() const { return confirmDialog; }
    WidgetButtonShop* GetItemButton(unsigned id) const;
    // An item's button is disabled while the stars do not reach its price and it is not bought.
    static bool IsDisabledFor(const Item& item, int stars, bool bought);

private:
    WidgetButtonShop* AddItemButton(const Item& item, int y);
    void ApplyAffordability();
    void AskToBuy(const Item& item);
    void Buy();
    WidgetButtonShop*& ButtonOf(const Item& item);

    DialogShopConfirm* confirmDialog;
    QGameSetup* gameSetup;
    KEOSurface* backgroundImage;
    WidgetButtonShop* itemSeat4;
    WidgetButtonShop* itemSeat5;
    // The item the open dialog offers; null while no purchase is asked.
    const Item* offeredItem;
    SceneHost& host;
};

#endif
