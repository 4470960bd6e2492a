#ifndef CATALOGUEPICTURE_H
#define CATALOGUEPICTURE_H

#include "gfx/KEOSurface.h"

#include <string>

// A catalogue image without pixels: it loads and frees at no cost and records whether it is
// loaded, so tests can check which picture a caller gets and when it is held.
class CataloguePicture : public KEOSurface {
public:
    explicit CataloguePicture(const std::string& id) : KEOSurface(id, id) {}

    bool Load() override { return loaded = true; }
    void Free() override { loaded = false; }

    bool InitializeContext() override { return false; }
    bool MakeCurrentContext() override { return false; }
    void DisplayContext() override {}
    void ReleaseContext() override {}
    void DestroyContext() override {}
    TKEORect<int> GetContextBounds() override { return GetBounds(); }
};

#endif
