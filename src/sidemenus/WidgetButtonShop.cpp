/*
 * Draws a shop row in one of two states, chosen by isBought on each draw, so changing the flag is
 * enough to switch the picture and drop the price.
 */
#include "sidemenus/WidgetButtonShop.h"

#include "gfx/KEOGraphics.h"
#include "scene/SceneAssets.h"

WidgetButtonShop::WidgetButtonShop(unsigned buttonId, KEOButtonListener* buttonListener)
    : KEOWidgetButton(buttonId, buttonListener), itemImageClosed(nullptr), itemImage(nullptr), isBought(false) {}

WidgetButtonShop::~WidgetButtonShop() {}

void WidgetButtonShop::Draw(KEOGraphics* g) {
    if (!g) return;
    // The bar comes first, because the pictures and the price lie on top of it.
    KEOWidgetButton::Draw(g);
    if (isBought) {
        if (itemImage) g->DrawImage(itemImage, 6, -2);
        return;
    }
    if (itemImageClosed) g->DrawImage(itemImageClosed, 6, -2);
    g->DrawText(priceText, 312, 10);
    KEOSurface* star = SceneAssets::Image("star.png");
    if (star) g->DrawImage(star, 380, 12);
}
