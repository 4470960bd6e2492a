#ifndef FIELDSELECTIONBUTTON_H
#define FIELDSELECTIONBUTTON_H

#include <string>

#include "KEOWidgetButton.h"

// A drop target over one enclosure of the zoo shown, offered while a pad may go there.
class FieldSelectionButton : public KEOWidgetButton {
public:
    // The button takes the size of its picture.
    FieldSelectionButton(unsigned id, KEOButtonListener* listener, const std::string& image, int x, int y);
    ~FieldSelectionButton() override;
};

#endif
