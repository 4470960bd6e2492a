/*
 * Extends the render target interface with a window's size, fullscreen flag and orientation, which
 * subclasses maintain.
 */
#ifndef KEOWINDOW_H
#define KEOWINDOW_H

#include "core/KEORenderContext.h"
#include "core/TKEORect.h"

enum KEOWindowOrientationEnum { KEO_WINDOW_LANDSCAPE = 0, KEO_WINDOW_PORTRAIT = 1 };

class KEOWindow : public KEORenderContext {
public:
    /* The size is zero until a subclass fills in the protected fields, so GetBounds gives an empty
       rectangle before that. */
    KEOWindow() : width(0), height(0), fullscreen(false), orientation(KEO_WINDOW_LANDSCAPE) {}

    virtual void Initialize(unsigned width, unsigned height, bool fullscreen, KEOWindowOrientationEnum orientation) = 0;

    unsigned GetWidth() const { return width; }
    unsigned GetHeight() const { return height; }
    bool IsFullscreen() const { return fullscreen; }
    TKEORect<int> GetBounds() const { return TKEORect<int>(0, 0, static_cast<int>(width), static_cast<int>(height)); }

protected:
    unsigned width;
    unsigned height;
    bool fullscreen;
    KEOWindowOrientationEnum orientation;
};

#endif
