#ifndef KEOWIDGETTEXTBOX_H
#define KEOWIDGETTEXTBOX_H

#include <string>

#include "ui/KEOWidget.h"

class KEOFont;

// A block of word-wrapped text at a fixed width, sized to the height its text needs and kept in
// an off-screen buffer.
class KEOWidgetTextBox : public KEOWidget {
public:
    // The font is not owned.
    KEOWidgetTextBox(KEOFont* font, int wrapWidth, std::string text);

    void DrawSurface(KEOGraphics* g) override;
    void Draw(KEOGraphics* g) override;

    // Stores the text, measures it and resizes the box to (0, 0, wrapWidth, height); callers
    // move the box afterwards.
    void SetText(std::string value);
    const std::string& GetText() const { return text; }
    int GetTextHeight() const { return textHeight; }
    int GetWrapWidth() const { return wrapWidth; }

    // Counts lines exactly as KEOGraphics::DrawTextWrapped draws them; 0 without a font.
    static int MeasureWrappedHeight(KEOFont* font, const std::string& text, int wrapWidth);

    std::string text;
    int wrapWidth;
    int textHeight;
    KEOFont* font;

private:
    void UpdateTextHeight();
};

#endif
