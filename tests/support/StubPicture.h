#ifndef STUBPICTURE_H
#define STUBPICTURE_H

#include <string>

#include "gfx/KEOSurface.h"

// A picture that needs no file and no renderer: it never makes a drawing context and loads and
// frees at no cost, recording only whether it is loaded, so tests can check which picture a caller
// gets and when it is held.
class StubPicture : public KEOSurface {
public:
    // A catalogue picture under id, not loaded until the catalogue loads it.
    explicit StubPicture(const std::string& id) : KEOSurface(id, id) {}
    // A picture of a given size under id, loaded as far as its users can tell.
    StubPicture(const std::string& id, unsigned w, unsigned h) : KEOSurface(id, "") {
        width = w;
        height = h;
        loaded = true;
    }
    // A picture of a given size outside the catalogue, as the renderer makes for drawing into.
    StubPicture(unsigned w, unsigned h) : KEOSurface(w, h, 32, true) {}

    // The name a recording renderer logs it by, so a picture made where a freed one stood is
    // never taken for the freed one.
    std::string label;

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
