#ifndef TRUCKSLOTBUTTON_H
#define TRUCKSLOTBUTTON_H

#include "ui/KEOWidgetButton.h"
#include "rules/Pad.h"

class KEOButtonListener;
class KEOGraphics;
class KEOSurface;

// A small buffered button that shows one pad: its icon with the gender mark composed into a
// picture of its own, and over it, when set, a selection frame and a greyed layer.
class TruckSlotButton : public KEOWidgetButton {
public:
    TruckSlotButton(unsigned id, KEOButtonListener* listener);
    // Frees the composed picture through the renderer.
    ~TruckSlotButton() override;

    void Update() override;
    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;

    // Composes image and, for gender 1 or 2, its mark into the button's own picture, made at the
    // image's size on the first call. A surface drawn into starts out cleared, so nothing of an
    // earlier pad (a mark behind a transparent part) survives into a reused slot.
    void SetPadImage(KEOSurface* image, ANIMAL_GENDER gender);
    void SetSelected(bool value) { selected = value; }
    bool IsSelected() const { return selected; }
    void EnableDisabledLayer(bool value) { disabledLayer = value; }
    void TruckUpdated(bool flag);

    KEOSurface* GetPadPicture() const { return padPicture; }

    bool selected;
    bool disabledLayer;
    bool truckUpdated;
    // Set by the owner; not owned.
    KEOSurface* selectedImage;
    KEOSurface* disabledImage;

private:
    KEOSurface* padPicture;
};

#endif
