/*
 * Keeps a draggable widget and its place at home in step. The drag object made at construction
 * shares the widget's picture, and Draw works out on each call, from the placed flag and the
 * widget manager's dragged widget, what to leave behind.
 */
#include "DriverDemoPad.h"

#include "DriverDemoPaint.h"
#include "gfx/KEOColor.h"
#include "ui/KEODragObject.h"
#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"
#include "gfx/KEOSurface.h"
#include "ui/KEOWidgetManager.h"

namespace {
const KEOColor HOME_OUTLINE(255, 255, 255, 255);
}

DriverDemoPad::DriverDemoPad(unsigned padId, unsigned short objectId, KEOSurface* padPicture)
    : KEOWidget(padId), picture(padPicture), placed(false) {
    KEODragObject* object = KEONEW KEODragObject(objectId, nullptr);
    object->surface = picture;
    SetDragObject(object);
}

void DriverDemoPad::Draw(KEOGraphics* g) {
    if (!g || placed) return;
    // A pad without a picture gets the outline too.
    if (IsCarried() || !picture) {
        DriverDemoPaint::Outline(g, TKEORect<int>(0, 0, width, height), HOME_OUTLINE);
        return;
    }
    g->DrawImage(picture, 0, 0);
}

void DriverDemoPad::Place() {
    placed = true;
    SetDisabled(true);
}

bool DriverDemoPad::IsCarried() const { return keoWidgetManager && keoWidgetManager->GetDraggedWidget() == this; }
