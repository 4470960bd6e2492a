/*
 * Points a button's normal, pressed and disabled pictures at one surface the caller owns.
 */
#include "board/controls/PlayerCard.h"

PlayerCard::PlayerCard(unsigned id, KEOButtonListener* owner) : KEOWidgetButton(id, owner) {}

PlayerCard::~PlayerCard() {}

void PlayerCard::SetCardImage(KEOSurface* image) {
    imageNormal = image;
    imagePressed = image;
    imageDisabled = image;
}
