/*
 * Builds surfaces from a file name, an XML element or given dimensions; the first two start with
 * zero size and depth.
 */
#include "gfx/KEOSurface.h"

#include "gfx/KEOGraphics.h"
#include "core/KEOMemory.h"

KEOSurface::KEOSurface(const std::string& id, const std::string& filename)
    : KEOResource(id, filename, KEO_RESOURCE_TYPE_IMAGE), width(0), height(0), bitsPerPixel(0), hasAlpha(false) {}

KEOSurface::KEOSurface(TiXmlElement* element)
    : KEOResource(element, KEO_RESOURCE_TYPE_IMAGE), width(0), height(0), bitsPerPixel(0), hasAlpha(false) {}

KEOSurface::KEOSurface(unsigned w, unsigned h, unsigned char bpp, bool alpha)
    : KEOResource("", "", KEO_RESOURCE_TYPE_IMAGE), width(w), height(h), bitsPerPixel(bpp), hasAlpha(alpha) {}

KEOSurface::~KEOSurface() {}

TKEORect<int> KEOSurface::GetBounds() const {
    return TKEORect<int>(0, 0, static_cast<int>(width), static_cast<int>(height));
}

// The new object selects this surface and begins rendering at once if a shared renderer exists, so
// drawing is under way before the caller's first call.
KEOGraphics* KEOSurface::GetGraphics() { return KEONEW KEOGraphics(this); }
