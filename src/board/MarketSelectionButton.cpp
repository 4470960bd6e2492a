/*
 * Gives all three button states the same picture and fits the button to it at the given position,
 * passing 60 as the fallback for width and height.
 */
#include "MarketSelectionButton.h"

#include "MenuServices.h"

MarketSelectionButton::MarketSelectionButton(unsigned id, KEOButtonListener* owner, const std::string& image, int x,
                                             int y)
    : KEOWidgetButton(id, owner) {
    KEOSurface* picture = MenuServices::Image(image);
    imageNormal = picture;
    imagePressed = picture;
    imageDisabled = picture;
    Resize(x, y, MenuServices::ImageWidth(picture, 60), MenuServices::ImageHeight(picture, 60));
}

MarketSelectionButton::~MarketSelectionButton() {}
