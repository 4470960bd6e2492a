#ifndef KEOGRAPHICSSTATE_H
#define KEOGRAPHICSSTATE_H

#include "gfx/KEOColor.h"
#include "core/TKEOPoint.h"
#include "core/TKEORect.h"

class KEOFont;

// The drawing state that KEOGraphics pushes and pops: colour, font, clip rectangle, translation
// and opacity.
class KEOGraphicsState {
public:
    // The default font is the resource "default_font", or null when the catalogue has none.
    KEOGraphicsState();
    KEOGraphicsState(const KEOGraphicsState&) = default;
    KEOGraphicsState& operator=(const KEOGraphicsState&) = default;
    virtual ~KEOGraphicsState() {}

    virtual void RestoreFromState(const KEOGraphicsState& state);

    const KEOColor& GetColor() const { return color; }
    KEOFont* GetFont() const { return font; }
    const TKEORect<int>& GetClipRect() const { return clipRect; }
    const TKEOPoint<int>& GetTranslation() const { return translation; }
    float GetOpacity() const { return opacity; }

    static const char* const DEFAULT_FONT_NAME;

protected:
    KEOColor color;
    KEOFont* font;
    TKEORect<int> clipRect;
    TKEOPoint<int> translation;
    float opacity;
};

#endif
