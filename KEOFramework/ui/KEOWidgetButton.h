#ifndef KEOWIDGETBUTTON_H
#define KEOWIDGETBUTTON_H

#include <string>

#include "ui/KEOWidget.h"
#include "core/TKEOPoint.h"

class KEOButtonListener;
class KEOFont;
class KEOSurface;

// Values of KEOWidgetButton::alignment.
enum KEOButtonAlignmentEnum {
    KEO_ALIGN_LEFT = 0,
    KEO_ALIGN_RIGHT = 1,
    KEO_ALIGN_CENTER = 2,
    // Centred, with each coordinate of textOffset that is not -1 replacing the centred one.
    KEO_ALIGN_OFFSET = 3
};

// A touchable widget with a normal, a pressed and a disabled image and a text. It reports
// presses to its listener (not owned) with its own id.
class KEOWidgetButton : public KEOWidget {
public:
    KEOWidgetButton(unsigned id, KEOButtonListener* listener);

    int GetType() const override;
    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;
    void FocusLost() override;

    virtual void MouseEnter();
    virtual void MouseLeave();
    virtual bool MouseUp();
    virtual bool MouseDown();
    virtual void SetText(std::string value);

    const std::string& GetText() const { return text; }
    bool IsPressed() const { return pressed; }
    void SetMouseVisible(bool value) { mouseVisible = value; }
    bool GetMouseVisible() const { return mouseVisible; }
    KEOButtonListener* GetListener() const { return listener; }
    // The image that shows the button's state now: disabled, else pressed, else normal.
    virtual KEOSurface* GetCurrentImage() const;
    // Where the text's pen starts in the button's own coordinates, by the alignment.
    TKEOPoint<int> GetTextPosition(KEOFont* font) const;

    std::string text;
    int alignment;
    TKEOPoint<int> textOffset;
    KEOButtonListener* listener;
    KEOSurface* imageNormal;
    KEOSurface* imagePressed;
    KEOSurface* imageDisabled;
    bool pressed;
    bool mouseVisible;

protected:
    void DrawText(KEOGraphics* g);
};

#endif
