/*
 * Shows one pad in a small button, in two layers. SetPadImage composes icon and gender mark into a
 * picture the button owns, and DrawSurface paints that picture as the buffered content. Draw then
 * puts the buffer on the screen with the frame and the grey layer over it, so those two never
 * become part of the pad's picture.
 */
#include "board/trucks/TruckSlotButton.h"

#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"
#include "resources/KEOResourceManager.h"
#include "gfx/KEOSurface.h"

namespace {

KEOSurface* GenderMark(ANIMAL_GENDER gender) {
    const char* id = gender == ANIMAL_GENDER_MALE     ? "icon_male"
                     : gender == ANIMAL_GENDER_FEMALE ? "icon_female"
                                                      : nullptr;
    // No gender means no mark; a resource that is no surface also ends as null, and SetPadImage
    // skips the mark in both cases.
    if (!id) return nullptr;
    return dynamic_cast<KEOSurface*>(KEOResourceManager::SharedResourceManager()->GetResource(id));
}

}  // namespace

TruckSlotButton::TruckSlotButton(unsigned buttonId, KEOButtonListener* buttonListener)
    : KEOWidgetButton(buttonId, buttonListener),
      selected(false),
      disabledLayer(false),
      truckUpdated(false),
      selectedImage(nullptr),
      disabledImage(nullptr),
      padPicture(nullptr) {
    buffered = true;
}

TruckSlotButton::~TruckSlotButton() {
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    if (padPicture && renderer) renderer->FreeSurface(padPicture);
    padPicture = nullptr;
}

void TruckSlotButton::Update() { KEOWidgetButton::Update(); }

void TruckSlotButton::SetPadImage(KEOSurface* image, ANIMAL_GENDER gender) {
    KEORenderer* renderer = KEORenderer::SharedRenderer();
    if (!padPicture && image && renderer)
        padPicture = renderer->CreateSurface(image->GetWidth(), image->GetHeight(), 32, true);
    if (!padPicture) return;
    KEOGraphics* g = padPicture->GetGraphics();
    if (!g) return;
    if (image) g->DrawImage(image, 0, 0);
    KEOSurface* mark = GenderMark(gender);
    if (mark) g->DrawImage(mark, 0, 0);
    // The graphics object has to be deleted here, once the drawing into the picture is done.
    delete g;
    MarkDirty();
}

void TruckSlotButton::TruckUpdated(bool flag) {
    if (flag == truckUpdated) return;
    truckUpdated = flag;
    MarkDirty();
}

void TruckSlotButton::DrawSurface(KEOGraphics* g) {
    if (g && padPicture) g->DrawImage(padPicture, 0, 0);
}

void TruckSlotButton::Draw(KEOGraphics* g) {
    if (!g) return;
    if (buffer) g->DrawImage(buffer, 0, 0);
    // The frame starts four pixels up and left of the button's own corner.
    if (selected && selectedImage) g->DrawImage(selectedImage, -4, -4);
    if (disabledLayer && disabledImage) g->DrawImage(disabledImage, 0, 0);
}
