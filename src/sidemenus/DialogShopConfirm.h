#ifndef DIALOGSHOPCONFIRM_H
#define DIALOGSHOPCONFIRM_H

#include <string>

#include "ui/KEOMenuBase.h"

class KEOButtonListener;
class KEOGraphics;
class SceneHost;

// The modal question before a purchase, registered as "ShopConfirm": the item's name and price
// with Cancel (70) and Buy (71). Both buttons report to the listener given at construction (the
// shop); the dialog itself acts on nothing. It slides in from the left and out to the right.
class DialogShopConfirm : public KEOMenuBase {
public:
    static const unsigned BUTTON_CANCEL = 70;
    static const unsigned BUTTON_BUY = 71;
    static const unsigned SLIDE_MILLIS = 200;
    static const unsigned CLOSE_MILLIS = 400;

    // The host's widget manager gets the focus back to the shop.
    DialogShopConfirm(SceneHost& host, KEOButtonListener* listener);
    ~DialogShopConfirm() override;

    void Update() override;
    void Draw(KEOGraphics* g) override;
    void Open(unsigned mode) override;
    void StartClose() override;
    void Close() override;

    // Called before every opening; the price is shown as "10000x".
    void PrepareDialog(std::string name, int price);
    std::string GetItemName() const { return itemName; }
    int GetItemPrice() const { return itemPrice; }
    const std::string& GetPriceText() const { return priceText; }
    // True while an answer counts: from the opening until the closing starts.
    bool IsTakingAnswers() const { return menuState == KEO_MENU_OPENING || menuState == KEO_MENU_OPEN; }

private:
    void AddAnswerButton(unsigned id, const char* textKey, int x);

    std::string itemName;
    std::string priceText;
    int itemPrice;
    KEOButtonListener* listener;
    SceneHost& host;
};

#endif
