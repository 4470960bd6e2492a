/*
 * Paints solid rectangles straight through the renderer; Outline is four calls to Fill.
 */
#include "DriverDemoPaint.h"

#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"
#include "gfx/KEORenderer.h"

namespace {

// The renderer knows nothing of the drawing interface's translation.
TKEORect<int> OnTarget(const KEOGraphics* g, const TKEORect<int>& rect) {
    // A rect at x 5 under a translation of 20 reaches the renderer at 25.
    const TKEOPoint<int>& offset = g->GetTranslation();
    return TKEORect<int>(rect.x + offset.x, rect.y + offset.y, rect.width, rect.height);
}

}  // namespace

void DriverDemoPaint::Fill(KEOGraphics* g, const TKEORect<int>& rect, const KEOColor& color) {
    if (!g || !g->GetRenderer()) return;
    g->PushState();
    g->SetColor(color);
    g->GetRenderer()->RenderFilledRect(OnTarget(g, rect));
    g->PopState();
}

void DriverDemoPaint::Outline(KEOGraphics* g, const TKEORect<int>& rect, const KEOColor& color) {
    // Without this an empty rect would still leave marks: at height 0 the bottom strip would land
    // on rect.y - 1.
    if (rect.width <= 0 || rect.height <= 0) return;
    Fill(g, TKEORect<int>(rect.x, rect.y, rect.width, 1), color);
    // For y 10 and height 5 the bottom row is 14.
    Fill(g, TKEORect<int>(rect.x, rect.y + rect.height - 1, rect.width, 1), color);
    Fill(g, TKEORect<int>(rect.x, rect.y, 1, rect.height), color);
    Fill(g, TKEORect<int>(rect.x + rect.width - 1, rect.y, 1, rect.height), color);
}
