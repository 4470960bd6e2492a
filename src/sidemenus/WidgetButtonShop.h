#ifndef WIDGETBUTTONSHOP_H
#define WIDGETBUTTONSHOP_H

#include <string>

#include "ui/KEOWidgetButton.h"

class KEOButtonListener;
class KEOGraphics;
class KEOSurface;

// One item of the shop: the bar with the item's name, the picture of the seat it opens, and,
// while the item is not bought, its price with a star. Presses reach the listener as for any
// button; the shop fills the members after construction.
class WidgetButtonShop : public KEOWidgetButton {
public:
    WidgetButtonShop(unsigned id, KEOButtonListener* listener);
    ~WidgetButtonShop() override;

    void Draw(KEOGraphics* g) override;

    KEOSurface* itemImageClosed;
    KEOSurface* itemImage;
    bool isBought;
    std::string priceText;
};

#endif
