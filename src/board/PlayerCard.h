#ifndef PLAYERCARD_H
#define PLAYERCARD_H

#include "KEOWidgetButton.h"

class KEOGraphics;

// The touch area of one card of the player strip; the strip draws the card itself.
class PlayerCard : public KEOWidgetButton {
public:
    PlayerCard(unsigned id, KEOButtonListener* listener);
    ~PlayerCard() override;

    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;
};

#endif
