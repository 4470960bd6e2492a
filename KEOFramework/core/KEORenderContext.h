#ifndef KEORENDERCONTEXT_H
#define KEORENDERCONTEXT_H

#include "core/TKEORect.h"

// Something the renderer can draw into: the window, or an off-screen surface.
class KEORenderContext {
public:
    virtual ~KEORenderContext() {}

    virtual bool InitializeContext() = 0;
    virtual bool MakeCurrentContext() = 0;
    virtual void DisplayContext() = 0;
    virtual void ReleaseContext() = 0;
    virtual void DestroyContext() = 0;
    virtual TKEORect<int> GetContextBounds() = 0;
};

#endif
