/*
 * Keeps its own copies of the first barn pads and paints them as a row of small icons, so drawing
 * never reaches into the zoo.
 */
#include "board/controls/BarnButton.h"

#include "gfx/KEOGraphics.h"
#include "scene/ResHelperFuctions.h"
#include "rules/ZooData.h"

BarnButton::BarnButton(unsigned id, KEOButtonListener* owner) : KEOWidgetButton(id, owner) {}

BarnButton::~BarnButton() {}

void BarnButton::Update() { KEOWidgetButton::Update(); }

void BarnButton::DrawSurface(KEOGraphics*) {}

void BarnButton::UpdateBarnInfo(const ZooData* zoo) {
    // Without a zoo there is nothing to show instead: the icons stay as they were.
    if (!zoo) return;
    for (int i = 0; i < ICON_COUNT; ++i) {
        const Pad* pad = zoo->barn.GetPad(static_cast<unsigned short>(i));
        pads[i] = pad ? *pad : Pad();
    }
}

void BarnButton::Draw(KEOGraphics* g) {
    for (int i = 0; i < ICON_COUNT; ++i) {
        if (pads[i].type == PAD_TYPE_NONE) continue;
        Pad pad = pads[i];
        // Icons stand 27 pixels apart: index 0 at x = -40, index 4 at -40 + 108 = 68.
        g->DrawImage(GetSmallSurface(pad), -40 + 27 * i, 65);
    }
}
