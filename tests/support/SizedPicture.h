#ifndef SIZEDPICTURE_H
#define SIZEDPICTURE_H

#include <string>

#include "gfx/KEOSurface.h"

// A picture of a given size under a resource id, loaded as far as its users can tell, that needs
// no file and no renderer.
class SizedPicture : public KEOSurface {
public:
    SizedPicture(const std::string& pictureId, unsigned w, unsigned h) : KEOSurface(pictureId, "") {
        width = w;
        height = h;
        loaded = true;
    }
    bool InitializeContext() override { return false; }
    bool MakeCurrentContext() override { return false; }
    void DisplayContext() override {}
    void ReleaseContext() override {}
    void DestroyContext() override {}
    TKEORect<int> GetContextBounds() override { return GetBounds(); }
};

#endif
