#ifndef DRIVERDEMOPAINT_H
#define DRIVERDEMOPAINT_H

#include "core/TKEORect.h"

class KEOColor;
class KEOGraphics;

// Solid shapes for the demo scene, in the coordinates of the drawing interface (its translation
// applies, as it does to pictures). The interface's colour and opacity are as before afterwards,
// so pictures drawn next are not tinted.
class DriverDemoPaint {
public:
    static void Fill(KEOGraphics* g, const TKEORect<int>& rect, const KEOColor& color);
    // A frame one pixel wide along the inside of rect.
    static void Outline(KEOGraphics* g, const TKEORect<int>& rect, const KEOColor& color);
};

#endif
