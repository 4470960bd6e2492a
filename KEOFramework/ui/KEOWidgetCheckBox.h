#ifndef KEOWIDGETCHECKBOX_H
#define KEOWIDGETCHECKBOX_H

#include "ui/KEOWidgetButton.h"

class KEOButtonListener;
class KEOSurface;

// A button that toggles its checked flag on every release inside it and shows one of its own
// three images; its text is never drawn.
class KEOWidgetCheckBox : public KEOWidgetButton {
public:
    KEOWidgetCheckBox(unsigned id, KEOButtonListener* listener);

    int GetType() const override;
    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;
    void FocusLost() override;
    // Toggles the flag before the listener hears of the release.
    bool MouseUp() override;
    bool MouseDown() override;
    // Disabled, else checked, else unchecked.
    KEOSurface* GetCurrentImage() const override;

    void SetChecked(bool value) { checked = value; }
    bool IsChecked() const { return checked; }

    bool checked;
    KEOSurface* imageUnchecked;
    KEOSurface* imageChecked;
    // Hides the button's image of the same name: the check box draws only its own three.
    KEOSurface* imageDisabled;
};

#endif
