#ifndef COINBUTTON_H
#define COINBUTTON_H

#include <string>

#include "KEOWidgetButton.h"

// The money-action button: the coin card under the draw pile that opens the money actions.
class CoinButton : public KEOWidgetButton {
public:
    // The button takes the size of its picture.
    CoinButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x, int y);
    ~CoinButton() override;
};

#endif
