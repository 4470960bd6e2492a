/*
 * Draws pictures and text through the shared renderer, adding the current translation to positions
 * before they reach it. Constructing with a surface makes it the render context and begins
 * rendering, and destruction ends that rendering, so the object's lifetime brackets the drawing.
 * Text goes to the font, which draws its glyphs back through DrawSubImage. Colour and opacity are
 * kept here and passed to the renderer together, so that restoring a pushed state also brings the
 * renderer back in step.
 */
#include "gfx/KEOGraphics.h"

#include "gfx/KEOFont.h"
#include "core/KEORenderContext.h"
#include "gfx/KEORenderer.h"
#include "gfx/KEOSurface.h"

#include <cstdio>

namespace {

const char* const kWrapDelimiters = " \t\n";

}  // namespace

KEOGraphics::KEOGraphics(KEOSurface* surface) : target(surface), renderer(KEORenderer::SharedRenderer()) {
    if (target) {
        if (renderer) {
            renderer->SetRenderContext(target);
            renderer->BeginRender();
        }
        // The clip rectangle starts as the whole drawing area, but it is only stored here; the
        // renderer gets it from EnableClipping.
        clipRect = target->GetBounds();
    } else if (renderer && renderer->GetRenderContext()) {
        clipRect = renderer->GetRenderContext()->GetContextBounds();
    }
    // The renderer is shared, so an alpha left by earlier drawing is replaced before this object
    // draws.
    SetOpacity(1.0f);
}

KEOGraphics::~KEOGraphics() {
    SetOpacity(1.0f);
    // Without a target the constructor began no rendering, so there is none to end here.
    if (target && renderer) renderer->EndRender();
}

// Colour and opacity go through their setters because the renderer holds its own copies; plain
// assignment would leave it drawing with the popped state's values. The clip rectangle is only
// stored, and takes effect at the next EnableClipping.
void KEOGraphics::RestoreFromState(const KEOGraphicsState& state) {
    font = state.GetFont();
    translation = state.GetTranslation();
    clipRect = state.GetClipRect();
    SetColor(state.GetColor());
    SetOpacity(state.GetOpacity());
}

void KEOGraphics::SetColor(const KEOColor& value) {
    color = value;
    if (renderer) renderer->SetColor(value);
}

void KEOGraphics::SetOpacity(float value) {
    opacity = value;
    if (renderer) renderer->SetAlpha(value);
}

// SetClipRect does not tell the renderer, so the stored rectangle is sent on every call, before
// clipping is switched. It goes as stored, without the translation.
void KEOGraphics::EnableClipping(bool on) {
    if (!renderer) return;
    renderer->Clip(clipRect);
    renderer->SetClipping(on);
}

// The stack holds KEOGraphicsState objects, so only that base part of this object is copied: not
// the target, the renderer, the stack itself or whether clipping is on.
void KEOGraphics::PushState() { stateStack.push_back(*this); }

void KEOGraphics::PopState() {
    if (stateStack.empty()) return;
    // Copied before pop_back, which destroys the element that a reference would point to. Popping
    // an empty stack changes nothing.
    KEOGraphicsState last = stateStack.back();
    stateStack.pop_back();
    RestoreFromState(last);
}

void KEOGraphics::DrawImage(KEOSurface* surface, int x, int y) {
    if (!surface) {
        std::printf("null pointer passed in DrawImage()\n");
        return;
    }
    if (renderer) renderer->RenderImage(x + translation.x, y + translation.y, surface);
}

void KEOGraphics::DrawImage(KEOSurface* surface, const TKEOPoint<int>& point) {
    if (surface && renderer) renderer->RenderImage(point + translation, surface);
}

void KEOGraphics::DrawSubImage(KEOSurface* surface, const TKEORect<int>& source, int x, int y) {
    DrawSubImage(surface, source, TKEOPoint<int>(x, y));
}

void KEOGraphics::DrawSubImage(KEOSurface* surface, const TKEORect<int>& source, const TKEOPoint<int>& point) {
    if (!surface || !renderer || source.width <= 0 || source.height <= 0) return;
    renderer->RenderSubImage(point + translation, source, surface);
}

// This overload rotates first and then scales along the screen's axes, while the two point
// overloads scale along the picture's own axes and then rotate. The results can differ when the
// picture is turned and scaleX and scaleY are unequal, so the overloads are not interchangeable.
void KEOGraphics::DrawImageTransform(KEOSurface* surface, int x, int y, unsigned short angle, float scaleX,
                                     float scaleY) {
    DrawTransformed(surface, static_cast<float>(x + translation.x), static_cast<float>(y + translation.y), angle,
                    scaleX, scaleY, SCALE_THEN_ROTATE);
}

void KEOGraphics::DrawImageTransform(KEOSurface* surface, const TKEOPoint<float>& point, unsigned short angle,
                                     float scaleX, float scaleY) {
    DrawTransformed(surface, point.x + translation.x, point.y + translation.y, angle, scaleX, scaleY,
                    ROTATE_THEN_SCALE);
}

void KEOGraphics::DrawImageTransform(KEOSurface* surface, const TKEOPoint<int>& point, unsigned short angle,
                                     float scaleX, float scaleY) {
    DrawTransformed(surface, static_cast<float>(point.x + translation.x), static_cast<float>(point.y + translation.y),
                    angle, scaleX, scaleY, ROTATE_THEN_SCALE);
}

// The picture turns and scales about its own centre, which stays at position + half its size.
// Each call multiplies onto the transformation, so SCALE_THEN_ROTATE rotates the picture first and
// then scales it along the screen's axes.
void KEOGraphics::DrawTransformed(KEOSurface* surface, float px, float py, unsigned short angle, float scaleX,
                                  float scaleY, TransformOrder order) {
    if (!surface || !renderer) return;
    float hw = surface->GetWidth() / 2.0f;
    float hh = surface->GetHeight() / 2.0f;
    renderer->SaveState();
    renderer->Translate(px, py);
    // Together with the next call this moves by exactly half the unscaled size, whatever the
    // scale: for a width of 100 and scaleX 2 the two steps are 100 and -50, which leaves 50.
    renderer->Translate(hw * scaleX, hh * scaleY);
    renderer->Translate((1 - scaleX) * hw, (1 - scaleY) * hh);
    if (order == SCALE_THEN_ROTATE) {
        renderer->Scale(scaleX, scaleY);
        renderer->Rotate(angle);
    } else {
        renderer->Rotate(angle);
        renderer->Scale(scaleX, scaleY);
    }
    // Puts the picture's centre on the origin, so that the rotation and scaling above act about
    // the centre and not about the top left corner.
    renderer->Translate(-hw, -hh);
    renderer->RenderImage(0, 0, surface);
    renderer->RestoreState();
}

void KEOGraphics::DrawText(const std::string& text, int x, int y) { DrawTextLine(text, x, y); }

void KEOGraphics::DrawText(const std::string& text, const TKEOPoint<int>& point) {
    DrawTextLine(text, point.x, point.y);
}

// The font draws its glyphs through DrawSubImage, which adds the translation; it is therefore
// applied once here and zero while the font draws.
void KEOGraphics::DrawTextLine(const std::string& text, int x, int y) {
    if (!font) return;
    TKEOPoint<int> saved = translation;
    translation = TKEOPoint<int>(0, 0);
    font->DrawString(this, text, x + saved.x, y + saved.y);
    translation = saved;
}

// Fills lines greedily: the candidate grows from lineStart one word at a time, and fitted keeps
// the longest one that was not too wide. If five characters fit, "aa bb cc" measures "aa", "aa bb"
// and "aa bb cc", draws "aa bb", then starts again at "cc". DrawText adds the translation for each
// line, so x and y stay untranslated here.
void KEOGraphics::DrawTextWrapped(const std::string& text, int x, int y, unsigned int width) {
    if (!font) return;
    const int lineAdvance = font->GetHeight() + font->GetLineSpacing();
    const long maxWidth = static_cast<long>(width);
    std::string::size_type lineStart = 0;
    std::string::size_type searchFrom = 0;
    std::string fitted;
    // Kept apart from fitted because a leading delimiter gives an empty candidate that still
    // counts as one that fits.
    bool hasFitted = false;
    for (;;) {
        std::string::size_type delimiter = text.find_first_of(kWrapDelimiters, searchFrom);
        std::string candidate =
            text.substr(lineStart, delimiter == std::string::npos ? std::string::npos : delimiter - lineStart);
        if (font->GetStringWidth(candidate) > maxWidth) {
            if (hasFitted) {
                // Break before the word that did not fit and measure it again at the line's start.
                DrawText(fitted, x, y);
                y += lineAdvance;
                fitted.clear();
                hasFitted = false;
                // searchFrom is the start of the word that did not fit. With hasFitted now false,
                // the next pass either moves beyond this word or leaves the loop, so it cannot
                // repeat forever.
                lineStart = searchFrom;
                continue;
            }
            // A word wider than the whole line stands alone on it and overflows.
            if (delimiter == std::string::npos) break;
            DrawText(candidate, x, y);
            y += lineAdvance;
            lineStart = searchFrom = delimiter + 1;
            continue;
        }
        if (delimiter == std::string::npos) break;
        // A line feed ends the line even when there is room left. Two in a row give an empty
        // candidate, which still advances y and so leaves a blank line.
        if (text[delimiter] == '\n') {
            DrawText(candidate, x, y);
            y += lineAdvance;
            fitted.clear();
            hasFitted = false;
            lineStart = searchFrom = delimiter + 1;
            continue;
        }
        fitted = candidate;
        hasFitted = true;
        searchFrom = delimiter + 1;
    }
    // Draws what follows the last break, including a final word that is wider than the line; empty
    // text arrives here as an empty string.
    DrawText(text.substr(lineStart), x, y);
}
