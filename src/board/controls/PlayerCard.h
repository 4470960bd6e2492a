#ifndef PLAYERCARD_H
#define PLAYERCARD_H

#include "ui/KEOWidgetButton.h"

class KEOSurface;

// One card of the player strip: a button that shows, in every state, the picture the strip drew
// for it.
class PlayerCard : public KEOWidgetButton {
public:
    PlayerCard(unsigned id, KEOButtonListener* listener);
    ~PlayerCard() override;

    void SetCardImage(KEOSurface* image);
};

#endif
