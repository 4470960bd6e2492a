/*
 * Reuses the button's listener and buffering but picks its image by the checked flag, which
 * MouseUp flips, whatever the listener then answers.
 */
#include "ui/KEOWidgetCheckBox.h"

#include "ui/KEOButtonListener.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEOSurface.h"

KEOWidgetCheckBox::KEOWidgetCheckBox(unsigned boxId, KEOButtonListener* boxListener)
    : KEOWidgetButton(boxId, boxListener),
      checked(false),
      imageUnchecked(nullptr),
      imageChecked(nullptr),
      imageDisabled(nullptr) {}

int KEOWidgetCheckBox::GetType() const { return KEO_WIDGET_TYPE_CHECKBOX; }

bool KEOWidgetCheckBox::MouseDown() { return listener ? listener->ButtonPress(id) : false; }

bool KEOWidgetCheckBox::MouseUp() {
    checked = !checked;
    // Without this a buffered box would go on showing the image painted before the toggle.
    MarkDirty();
    // Comes last, so a listener that asks IsChecked gets the new state.
    return listener ? listener->ButtonDepress(id) : false;
}

void KEOWidgetCheckBox::FocusLost() { hasFocus = false; }

void KEOWidgetCheckBox::Draw(KEOGraphics* g) {
    if (!g) return;
    if (buffered) {
        if (buffer) g->DrawImage(buffer, 0, 0);
    } else {
        DrawSurface(g);
    }
}

KEOSurface* KEOWidgetCheckBox::GetCurrentImage() const {
    if (disabled) return imageDisabled;
    // The pressed flag plays no part, so the image stays the same until the release.
    return checked ? imageChecked : imageUnchecked;
}

void KEOWidgetCheckBox::DrawSurface(KEOGraphics* g) {
    if (!g) return;
    KEOSurface* image = GetCurrentImage();
    if (image) g->DrawImage(image, 0, 0);
}
