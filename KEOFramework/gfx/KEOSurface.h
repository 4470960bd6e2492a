#ifndef KEOSURFACE_H
#define KEOSURFACE_H

#include "core/KEORenderContext.h"
#include "resources/KEOResource.h"
#include "core/TKEORect.h"

#include <string>

class KEOGraphics;
class TiXmlElement;

// A picture the renderer can draw: an image resource, the page of a font, or an off-screen
// picture that can also be drawn into (it is then the renderer's render context).
class KEOSurface : public KEOResource, public KEORenderContext {
public:
    KEOSurface(const std::string& id, const std::string& filename);
    explicit KEOSurface(TiXmlElement* element);
    KEOSurface(unsigned width, unsigned height, unsigned char bitsPerPixel, bool hasAlpha);
    ~KEOSurface() override;

    unsigned GetWidth() const { return width; }
    unsigned GetHeight() const { return height; }
    unsigned char GetBitsPerPixel() const { return bitsPerPixel; }
    bool HasAlpha() const { return hasAlpha; }
    TKEORect<int> GetBounds() const;
    // A new drawing interface whose target is this surface; the caller deletes it, which ends the
    // drawing.
    KEOGraphics* GetGraphics();

protected:
    unsigned width;
    unsigned height;
    unsigned char bitsPerPixel;
    bool hasAlpha;
};

#endif
