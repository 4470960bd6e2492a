#ifndef KEOFONTCHARINFO_H
#define KEOFONTCHARINFO_H

#include "gfx/TKEOHashMap.h"
#include "core/TKEOPoint.h"
#include "core/TKEORect.h"

// One glyph of a bitmap font: where it lies on the page, where it is drawn relative to the pen,
// how far the pen moves after it, and the extra movement before particular following characters.
class KEOFontCharInfo {
public:
    KEOFontCharInfo() : xAdvance(0) {}

    int GetKerning(int next) const;
    void SetKerning(int next, int amount) { kerning[next] = amount; }

    TKEORect<int> rect;
    TKEOPoint<int> offset;
    int xAdvance;
    TKEOHashMap<int, int> kerning;
};

#endif
