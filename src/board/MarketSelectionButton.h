#ifndef MARKETSELECTIONBUTTON_H
#define MARKETSELECTIONBUTTON_H

#include <string>

#include "KEOWidgetButton.h"

// A drop target over one stall place of the zoo shown, offered while a stall may go there.
class MarketSelectionButton : public KEOWidgetButton {
public:
    // The button takes the size of its picture.
    MarketSelectionButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x, int y);
    ~MarketSelectionButton() override;
};

#endif
