#ifndef BIGBUTTON_H
#define BIGBUTTON_H

#include "KEOWidgetButton.h"
#include "Pad.h"

class KEOGraphics;

// The big draw button: the draw pile with the count of pads left on its display (a red stone
// when fewer than 16 are left), the button face, greyed while drawing is not open, and the card
// of the pad drawn last lying on it until it is put onto a truck.
class BigButton : public KEOWidgetButton {
public:
    static const int FEW_PADS_LEFT = 16;

    BigButton(unsigned id, KEOButtonListener* listener);
    ~BigButton() override;

    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;

    void SetPadsLeft(int count) { padsLeft = count; }
    int GetPadsLeft() const { return padsLeft; }
    void SetUncovered(const Pad& pad);
    void ClearUncovered(bool keepCard);
    bool HasUncovered() const { return uncovered; }
    const Pad& GetUncoveredPad() const { return uncoveredPad; }

private:
    int padsLeft;
    bool uncovered;
    Pad uncoveredPad;
};

#endif
