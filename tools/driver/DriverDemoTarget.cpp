/*
 * Turns drag and drop calls into two flags, hovered and loaded, from which Draw picks the lamp
 * colour and decides whether the cargo shows. The first accepted drop sets loaded and nothing here
 * clears it, so later drops are refused.
 */
#include "DriverDemoTarget.h"

#include "DriverDemoPaint.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEOSurface.h"

namespace {
const KEOColor LAMP_WAITING(90, 90, 90, 255);
const KEOColor LAMP_HOVERED(255, 220, 0, 255);
const KEOColor LAMP_LOADED(0, 200, 0, 255);
// Where the cargo's top left sits on the truck picture: on the box behind the cab.
const int CARGO_X = 50;
// Negative, so the cargo starts 14 pixels above the widget's top edge.
const int CARGO_Y = -14;
}  // namespace

DriverDemoTarget::DriverDemoTarget(unsigned targetId, unsigned short acceptedObjectId, KEOSurface* truckPicture,
                                   KEOSurface* cargoPicture)
    : KEOWidget(targetId),
      acceptedId(acceptedObjectId),
      truck(truckPicture),
      cargo(cargoPicture),
      hovered(false),
      loaded(false) {}

bool DriverDemoTarget::ObjectDropped(unsigned short objectId) {
    if (loaded || objectId != acceptedId) return false;
    loaded = true;
    hovered = false;
    // Last: the callback may change the widget tree.
    if (onAccept) onAccept(objectId);
    return true;
}

// The same test as in ObjectDropped, so the lamp lights only for a drop that would be taken.
void DriverDemoTarget::OnDragEnter(unsigned objectId) { hovered = !loaded && objectId == acceptedId; }

void DriverDemoTarget::OnDragLeave(unsigned) { hovered = false; }

void DriverDemoTarget::Draw(KEOGraphics* g) {
    if (!g) return;
    if (truck) g->DrawImage(truck, 0, 0);
    if (loaded && cargo) g->DrawImage(cargo, CARGO_X, CARGO_Y);
    const KEOColor& lamp = loaded ? LAMP_LOADED : hovered ? LAMP_HOVERED : LAMP_WAITING;
    DriverDemoPaint::Fill(g, TKEORect<int>(0, height - LAMP_HEIGHT, width, LAMP_HEIGHT), lamp);
}
