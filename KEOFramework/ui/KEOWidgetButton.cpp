/*
 * Passes touches on to the listener and paints the button. MouseEnter and MouseLeave switch the
 * pressed state and report only a change, while MouseDown and MouseUp return the listener's
 * answer. Changes of state or text made here mark the button dirty, so that DrawAll repaints a
 * buffered one through DrawSurface before Draw copies its surface; an unbuffered one is painted
 * directly.
 */
#include "ui/KEOWidgetButton.h"

#include "ui/KEOButtonListener.h"
#include "gfx/KEOFont.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEOSurface.h"

KEOWidgetButton::KEOWidgetButton(unsigned buttonId, KEOButtonListener* buttonListener)
    : KEOWidget(buttonId),
      alignment(KEO_ALIGN_CENTER),
      listener(buttonListener),
      imageNormal(nullptr),
      imagePressed(nullptr),
      imageDisabled(nullptr),
      pressed(false),
      mouseVisible(true) {}

int KEOWidgetButton::GetType() const { return KEO_WIDGET_TYPE_BUTTON; }

void KEOWidgetButton::MouseEnter() {
    if (pressed) return;
    pressed = true;
    MarkDirty();
    // Last: the listener may delete the button.
    if (listener) listener->ButtonMouseEnter(id);
}

void KEOWidgetButton::MouseLeave() {
    if (!pressed) return;
    pressed = false;
    MarkDirty();
    if (listener) listener->ButtonMouseLeave(id);
}

bool KEOWidgetButton::MouseDown() { return listener ? listener->ButtonPress(id) : false; }

bool KEOWidgetButton::MouseUp() { return listener ? listener->ButtonDepress(id) : false; }

void KEOWidgetButton::SetText(std::string value) {
    text = value;
    MarkDirty();
}

void KEOWidgetButton::FocusLost() {
    MouseLeave();
    hasFocus = false;
}

void KEOWidgetButton::Draw(KEOGraphics* g) {
    if (!g) return;
    if (buffered) {
        if (buffer) g->DrawImage(buffer, 0, 0);
    } else {
        DrawSurface(g);
    }
}

KEOSurface* KEOWidgetButton::GetCurrentImage() const {
    // Disabled wins over pressed; with no image set for the state, DrawSurface paints the text
    // alone.
    if (disabled) return imageDisabled;
    return pressed ? imagePressed : imageNormal;
}

void KEOWidgetButton::DrawSurface(KEOGraphics* g) {
    if (!g) return;
    KEOSurface* image = GetCurrentImage();
    if (image) g->DrawImage(image, 0, 0);
    DrawText(g);
}

void KEOWidgetButton::DrawText(KEOGraphics* g) {
    KEOFont* font = g->GetFont();
    if (text.empty() || !font) return;
    g->DrawText(text, GetTextPosition(font));
}

TKEOPoint<int> KEOWidgetButton::GetTextPosition(KEOFont* font) const {
    if (!font) return TKEOPoint<int>();
    int textWidth = font->GetStringWidth(text);
    // Height 41 and font height 20 give 20 - 10 = 10.
    int ty = height / 2 - font->GetHeight() / 2;
    int tx = 0;
    switch (alignment) {
        case KEO_ALIGN_LEFT: tx = 0; break;
        // Text wider than the button starts left of it: 100 - 120 = -20.
        case KEO_ALIGN_RIGHT: tx = width - textWidth; break;
        // Also the starting point for KEO_ALIGN_OFFSET, which then replaces coordinates one by
        // one: an offset of (5, -1) sets x to 5 and keeps y centred.
        default: tx = width / 2 - textWidth / 2; break;
    }
    if (alignment == KEO_ALIGN_OFFSET) {
        if (textOffset.x != -1) tx = textOffset.x;
        if (textOffset.y != -1) ty = textOffset.y;
    }
    return TKEOPoint<int>(tx, ty);
}
