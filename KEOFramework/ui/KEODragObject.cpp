/*
 * Deletes the pick rectangle it was given but leaves the surface alone, and places the picture by
 * its centre.
 */
#include "ui/KEODragObject.h"

#include "gfx/KEOSurface.h"

KEODragObject::KEODragObject(unsigned short id, TKEORect<int>* rect) : surface(nullptr), pickRect(rect), objectId(id) {}

KEODragObject::~KEODragObject() { delete pickRect; }

int KEODragObject::GetSurfaceWidth() const { return surface ? static_cast<int>(surface->GetWidth()) : 0; }

int KEODragObject::GetSurfaceHeight() const { return surface ? static_cast<int>(surface->GetHeight()) : 0; }

void KEODragObject::CentreOn(int px, int py) {
    // A picture 65 wide centred on 100 starts at 68 (100 - 32).
    position.x = px - GetSurfaceWidth() / 2;
    position.y = py - GetSurfaceHeight() / 2;
}
