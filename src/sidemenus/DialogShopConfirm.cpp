/*
 * Asks for a decision before a purchase and leaves the answer to the listener. PrepareDialog fills
 * in the texts, Open builds the two buttons and slides the panel in, StartClose hands the focus
 * back to the shop and slides the panel out, and Update lets MenuSlide time the closing. Close
 * asks for the dialog's removal.
 */
#include "sidemenus/DialogShopConfirm.h"

#include "gfx/KEOGraphics.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetButton.h"
#include "ui/KEOWidgetManager.h"
#include "scene/SceneAssets.h"
#include "scene/MenuSlide.h"
#include "scene/SceneHost.h"
#include "sidemenus/SideMenuKit.h"

#include <cstdio>
#include <utility>

DialogShopConfirm::DialogShopConfirm(SceneHost& dialogHost, KEOButtonListener* answerListener)
    : KEOMenuBase(), itemPrice(0), listener(answerListener), host(dialogHost) {
    modal = true;
    Resize(0, 0, 480, 320);
}

DialogShopConfirm::~DialogShopConfirm() {}

void DialogShopConfirm::PrepareDialog(std::string name, int price) {
    itemPrice = price;
    itemName = std::move(name);
    // Room for every 32-bit price: at most 11 characters, the x and the end mark make 13.
    char text[24];
    std::snprintf(text, sizeof(text), "%dx", price);
    priceText = text;
}

void DialogShopConfirm::AddAnswerButton(unsigned buttonId, const char* textKey, int buttonX) {
    KEOWidgetButton* button =
        SideMenuKit::MakeButton(buttonId, listener, "dialog_button.png", "dialog_button_hi.png", buttonX, 170);
    button->SetText(SceneAssets::Text(textKey));
    AddWidget(button);
}

void DialogShopConfirm::Open(unsigned mode) {
    (void)mode;
    AddAnswerButton(BUTTON_CANCEL, "Buy.CancelButton", 150);
    AddAnswerButton(BUTTON_BUY, "Buy.BuyButton", 265);
    SideMenuKit::Slide(this, -480, 0, 0, 0, SLIDE_MILLIS);
    KEOMenuBase::Open(0);
}

void DialogShopConfirm::StartClose() {
    MenuSlide::StartClosing(this, host);
    KEOMenuBase* shop = host.GetMenu(ScreenId::SHOP);
    KEOWidgetManager* widgets = host.GetWidgetManager();
    // The focus moves only if both the shop and a widget manager exist; the dialog slides out
    // either way.
    if (shop && widgets) widgets->SetFocus(shop);
    SideMenuKit::Slide(this, 0, 0, 480, 0, SLIDE_MILLIS);
}

void DialogShopConfirm::Update() {
    KEOMenuBase::Update();
    // The 400 ms handed over are twice the 200 of the slide, which leaves the panel time to get
    // off the screen.
    MenuSlide::Step(this, CLOSE_MILLIS, host);
}

void DialogShopConfirm::Close() {
    KEOMenuBase::Close();
    SetRemoveRequest(true, true);
}

void DialogShopConfirm::Draw(KEOGraphics* g) {
    if (!g || menuState == KEO_MENU_CLOSED) return;
    KEOSurface* panel = SceneAssets::Image("startscreen_textfield.png");
    if (panel) g->DrawImage(panel, 120, 40);
    g->DrawText(itemName, 190, 80);
    g->DrawText(priceText, 240, 110);
}
