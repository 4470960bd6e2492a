/*
 * Measures text by the width of its words and draws it wrapped into a buffer. SetText runs the
 * sequence of measuring, resizing and marking dirty; DrawSurface renders the text and Draw only
 * copies the buffer.
 */
#include "ui/KEOWidgetTextBox.h"

#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEOSurface.h"

namespace {
const char* const WRAP_DELIMITERS = " \t\n";
}

KEOWidgetTextBox::KEOWidgetTextBox(KEOFont* textFont, int width, std::string value)
    : KEOWidget(0), wrapWidth(width), textHeight(0), font(textFont) {
    buffered = true;
    SetText(value);
}

void KEOWidgetTextBox::SetText(std::string value) {
    text = value;
    // Must precede Resize, which uses the new height.
    UpdateTextHeight();
    Resize(0, 0, wrapWidth, textHeight);
    MarkDirty();
}

void KEOWidgetTextBox::UpdateTextHeight() { textHeight = MeasureWrappedHeight(font, text, wrapWidth); }

int KEOWidgetTextBox::MeasureWrappedHeight(KEOFont* font, const std::string& text, int wrapWidth) {
    if (!font) return 0;
    const int lineHeight = font->GetHeight() + font->GetLineSpacing();
    size_t lineStart = 0;
    size_t searchFrom = 0;
    int lines = 0;
    for (;;) {
        size_t d = text.find_first_of(WRAP_DELIMITERS, searchFrom);
        bool found = d != std::string::npos;
        size_t end = found ? d : text.size();
        // A word that already starts its line stays there and overflows; breaking again would
        // never end.
        if (searchFrom > lineStart && font->GetStringWidth(text.substr(lineStart, end - lineStart)) > wrapWidth) {
            // The word is measured again as the start of the new line. At 10 per character and a
            // width of 50, "ab cd" fits exactly and "ef" wraps, giving two lines.
            ++lines;
            lineStart = searchFrom;
            continue;
        }
        if (!found) break;
        if (text[d] == '\n') {
            ++lines;
            lineStart = d + 1;
        }
        searchFrom = d + 1;
    }
    // The last line has not been counted yet, so empty text is one line high.
    return (lines + 1) * lineHeight;
}

void KEOWidgetTextBox::DrawSurface(KEOGraphics* g) {
    if (!g || !font) return;
    g->SetFont(font);
    // A negative width would turn into a huge unsigned one.
    g->DrawTextWrapped(text, 0, 0, static_cast<unsigned>(wrapWidth > 0 ? wrapWidth : 0));
}

void KEOWidgetTextBox::Draw(KEOGraphics* g) {
    if (g && buffer) g->DrawImage(buffer, 0, 0);
}
