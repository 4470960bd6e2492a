#ifndef BIGBUTTON_H
#define BIGBUTTON_H

#include "ui/KEOWidgetButton.h"
#include "rules/Pad.h"

class ControlsHost;
class KEOGraphics;
class KEOSurface;
class SceneHost;

// The big draw button: the draw pile with the count of pads left on its display (a red stone
// when fewer than 16 are left), the button face, greyed while drawing is not open, and the card
// of the pad drawn last lying on it until it is put onto a truck. A fresh card turns over: the
// pile spins backwards as it shrinks, then the card's face spins forwards as it grows.
class BigButton : public KEOWidgetButton {
public:
    static const int FEW_PADS_LEFT = 16;
    // Each of the two phases of the turn-over.
    static const unsigned TURN_PHASE_MS = 300;
    // The right edge of the pads-left figure and its top, on the button's display.
    static const int FIGURE_RIGHT = 55;
    static const int FIGURE_Y = -13;

    // The host hears when a card has turned over; without one the card only turns. The turn runs on
    // the screen's clock, the shared one without a screen.
    BigButton(unsigned id, KEOButtonListener* listener, ControlsHost* host = nullptr, SceneHost* screen = nullptr);
    ~BigButton() override;

    void Update() override;
    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;

    void SetPadsLeft(int count) { padsLeft = count; }
    int GetPadsLeft() const { return padsLeft; }
    // Lays the drawn pad's card on the button and turns it over.
    void SetUncovered(const Pad& pad);
    void ClearUncovered(bool keepCard);
    bool HasUncovered() const { return uncovered; }
    bool IsTurning() const { return animating; }
    const Pad& GetUncoveredPad() const { return uncoveredPad; }
    // The card's face with its gender mark, composed once per drawn pad; it is also the picture
    // that follows the finger while the card is dragged.
    KEOSurface* GetCardSurface() const { return cardSurface; }

private:
    void ComposeCard(const Pad& pad);
    void DrawFace(KEOGraphics* g, KEOSurface* face, int x, int y) const;

    unsigned Now() const;

    ControlsHost* host;
    SceneHost* screen;
    int padsLeft;
    bool uncovered;
    Pad uncoveredPad;
    KEOSurface* cardSurface;
    bool animating;
    bool firstPhase;
    unsigned animStart;
    unsigned angle;
    float scale;
};

#endif
