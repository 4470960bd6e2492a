#ifndef BARNBUTTON_H
#define BARNBUTTON_H

#include "ui/KEOWidgetButton.h"
#include "rules/Pad.h"

class KEOGraphics;
class ZooData;

// The barn of a zoo page: an invisible touch area over the barn of the background with small
// icons of the first five pads in the barn.
class BarnButton : public KEOWidgetButton {
public:
    static const int ICON_COUNT = 5;

    BarnButton(unsigned id, KEOButtonListener* listener);
    ~BarnButton() override;

    void Update() override;
    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;

    // Copies the first pads of the zoo's barn; the others are cleared. Null keeps the icons.
    void UpdateBarnInfo(const ZooData* zoo);
    const Pad& GetIcon(int index) const { return pads[index]; }

private:
    Pad pads[ICON_COUNT];
};

#endif
