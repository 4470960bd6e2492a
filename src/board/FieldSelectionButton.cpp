/*
 * Builds a button whose normal, pressed and disabled states share one picture, so a press changes
 * nothing on screen, and sizes it from that picture with 60 as fallback.
 */
#include "FieldSelectionButton.h"

#include "MenuServices.h"

FieldSelectionButton::FieldSelectionButton(unsigned id, KEOButtonListener* owner, const std::string& image, int x,
                                           int y)
    : KEOWidgetButton(id, owner) {
    KEOSurface* picture = MenuServices::Image(image);
    imageNormal = picture;
    imagePressed = picture;
    imageDisabled = picture;
    Resize(x, y, MenuServices::ImageWidth(picture, 60), MenuServices::ImageHeight(picture, 60));
}

FieldSelectionButton::~FieldSelectionButton() {}
