/*
 * Draws pictures, rectangles and outlines with fixed-function GLES into one current target, a
 * window or an off-screen surface. A frame runs from SetRenderContext through BeginRender, the
 * drawing calls and EndRender to PresentRender. drawState mirrors the colour, texture mode,
 * blending and clipping sent to GL. When a surface becomes the target, the outer target and its
 * drawState go on the suspended stack, and EndRender on the surface brings them back. Pictures end
 * in DrawTexturedStrip and shapes in DrawUntexturedShape, both fed with corner arrays built by the
 * helpers at the top.
 */
#include "gfx/GLESRenderer.h"

#include "gfx/GLESImageData.h"
#include "gfx/GLESSurface.h"
#include "gfx/GLESUtil.h"
#include "gfx/KEOColor.h"
#include "core/KEOLogger.h"
#include "core/KEOMemory.h"
#include "core/KEORenderContext.h"

#include <GLES/gl.h>

#include <algorithm>

namespace {

GLfloat ToUnit(unsigned char channel) { return channel / 255.0f; }

// Corners run round the edge (top-left, top-right, bottom-right, bottom-left), as a line loop
// needs; strip order would draw the diagonals.
void RectCorners(GLshort* v, int x, int y, int w, int h) {
    const GLshort x0 = static_cast<GLshort>(x), y0 = static_cast<GLshort>(y);
    const GLshort x1 = static_cast<GLshort>(x + w), y1 = static_cast<GLshort>(y + h);
    const GLshort corners[8] = {x0, y0, x1, y0, x1, y1, x0, y1};
    std::copy(corners, corners + 8, v);
}

void RectCorners(GLfloat* v, float x, float y, float w, float h) {
    const GLfloat corners[8] = {x, y, x + w, y, x + w, y + h, x, y + h};
    std::copy(corners, corners + 8, v);
}

// Top-left, top-right, bottom-left, bottom-right: the order of a four-vertex triangle strip.
template <typename T>
void StripCorners(T* v, T x, T y, T w, T h) {
    const T corners[8] = {
        x, y, static_cast<T>(x + w), y, x, static_cast<T>(y + h), static_cast<T>(x + w), static_cast<T>(y + h)};
    std::copy(corners, corners + 8, v);
}

// Pairs each corner with the vertex at the same place in StripCorners; the two orders must stay
// alike or the picture comes out twisted.
void StripTexCoords(GLfloat* t, float s0, float t0, float s1, float t1) {
    const GLfloat coords[8] = {s0, t0, s1, t0, s0, t1, s1, t1};
    std::copy(coords, coords + 8, t);
}

}  // namespace

GLESRenderer::DrawState::DrawState()
    : color{1, 1, 1, 1},
      modulate(false),
      blendSource(GL_SRC_ALPHA),
      blendDest(GL_ONE_MINUS_SRC_ALPHA),
      blending(true),
      clipping(false) {}

GLESRenderer::GLESRenderer() : context(nullptr), targetReady(false), rendering(false) {}

GLESRenderer::~GLESRenderer() {}

// Makes newContext the target and clears it. Passing the target already in place does nothing, so
// it is not cleared again. The result is true in every case; a surface that could not be set up
// shows up later, when BeginRender returns false.
bool GLESRenderer::SetRenderContext(KEORenderContext* newContext) {
    if (newContext == context) return true;
    if (newContext && IsSurface(newContext)) {
        // A surface drawn into while another target is current: come back to that target when
        // the surface's drawing ends.
        if (context) suspended.push_back(Suspended{context, drawState, rendering});
    } else {
        // A window or null ends the nesting, so nothing is left to return to.
        suspended.clear();
    }
    if (context) context->ReleaseContext();
    context = newContext;
    rendering = false;
    targetReady = false;
    if (!context) return true;
    // A window counts as ready even when its initialisation reports false; only a surface can be
    // refused.
    targetReady = context->InitializeContext() || !IsSurface(context);
    SetUpDrawingState();
    glClearColor(0, 0, 0, 0);
    if (targetReady) glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

KEORenderContext* GLESRenderer::GetRenderContext() { return context; }

void GLESRenderer::Destroy() {
    // Suspended targets are dropped without being resumed, and only the current one is destroyed.
    suspended.clear();
    if (context) context->DestroyContext();
    context = nullptr;
    rendering = false;
    targetReady = false;
}

// Removes a target that is about to disappear from the stack and from use, so that no stale
// pointer is resumed later. It must still be alive here, because ReleaseContext is called on it
// when it is current.
void GLESRenderer::ForgetRenderContext(KEORenderContext* gone) {
    if (!gone) return;
    suspended.erase(
        std::remove_if(suspended.begin(), suspended.end(), [gone](const Suspended& s) { return s.context == gone; }),
        suspended.end());
    if (context != gone) return;
    gone->ReleaseContext();
    context = nullptr;
    rendering = false;
    targetReady = false;
    ResumeSuspended();
}

KEOSurface* GLESRenderer::CreateSurface(const std::string& path) {
    GLESImageData data = GLESUtil::LoadImageData(path);
    if (!data.data) return nullptr;
    GLESSurface* surface = KEONEW GLESSurface(data.width, data.height, data.bitsPerPixel, data.hasAlpha);
    surface->CreateTexture(data);
    return surface;
}

// Makes a surface with texture storage but no pixels, so its content is undefined until something
// is drawn into it. 16 bits select 4-4-4-4 with alpha or 5-6-5 without, 8 bits an alpha-only
// texture, and any other depth gets RGBA with 8 bits per channel, whatever alpha says.
KEOSurface* GLESRenderer::CreateSurface(unsigned width, unsigned height, unsigned char bitsPerPixel, bool alpha) {
    GLenum format = GL_RGBA;
    GLenum type = GL_UNSIGNED_BYTE;
    if (bitsPerPixel == 16) {
        format = alpha ? GL_RGBA : GL_RGB;
        type = alpha ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_SHORT_5_6_5;
    } else if (bitsPerPixel == 8) {
        format = GL_ALPHA;
    }
    GLESSurface* surface = KEONEW GLESSurface(width, height, bitsPerPixel, alpha);
    float textureWidth = static_cast<float>(pow2(width));
    float textureHeight = static_cast<float>(pow2(height));
    surface->SetTextureWidth(textureWidth);
    surface->SetTextureHeight(textureHeight);
    // U and V are the share of the texture that the picture fills: 320 pixels in a 512-wide
    // texture give U 0.625.
    surface->SetU(width / textureWidth);
    surface->SetV(height / textureHeight);

    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // The default minifying filter wants mipmaps; with none uploaded, the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(textureWidth),
                 static_cast<GLsizei>(textureHeight), 0, format, type, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    surface->SetTextureId(id);
    return surface;
}

void GLESRenderer::FreeSurface(KEOSurface* surface) {
    if (!surface) return;
    surface->Free();
    delete surface;
}

// Returns false without touching GL when there is no usable target. On success the colour and
// depth buffers are cleared, so a frame starts from transparent black.
bool GLESRenderer::BeginRender() {
    if (!context) {
        KEO_LOG_WARN("No render context present!");
        return false;
    }
    if (!targetReady) {
        KEO_LOG_WARN("The render context cannot be drawn into.");
        return false;
    }
    context->MakeCurrentContext();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    rendering = true;
    return true;
}

void GLESRenderer::EndRender() {
    if (!context) return;
    glFlush();
    // Ends the modulation that SetAlpha switched on, which would otherwise carry over into the
    // next frame's pictures.
    SetTextureEnvironment(false);
    context->ReleaseContext();
    rendering = false;
    // A window stays the current target, so PresentRender can still show it; a surface gives way
    // to the suspended target, if there is one.
    if (IsSurface(context)) ResumeSuspended();
}

void GLESRenderer::PresentRender() {
    if (context) context->DisplayContext();
}

// Only the matrix is saved; colour, blending and clip are not brought back by RestoreState. The
// two calls must pair up.
void GLESRenderer::SaveState() { glPushMatrix(); }

void GLESRenderer::RestoreState() { glPopMatrix(); }

void GLESRenderer::Clear(const KEOColor& color) {
    if (!targetReady) return;
    glClearColor(ToUnit(color.red), ToUnit(color.green), ToUnit(color.blue), ToUnit(color.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

// Fills one rectangle by clearing through the scissor, which ignores the matrix and blending. Two
// things last beyond the call: color becomes the drawing colour, and clipping is off with its box
// replaced, so a caller that was clipping has to set it up again.
void GLESRenderer::Clear(const TKEORect<int>& rect, const KEOColor& color) {
    SetColor(color);
    if (!targetReady) return;
    GLfloat previous[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, previous);
    glClearColor(ToUnit(color.red), ToUnit(color.green), ToUnit(color.blue), ToUnit(color.alpha));
    drawState.scissor = ScissorBox(rect.x, rect.y, rect.width, rect.height);
    const TKEORect<int>& box = drawState.scissor;
    glScissor(box.x, box.y, box.width, box.height);
    glEnable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    drawState.clipping = false;
    glClearColor(previous[0], previous[1], previous[2], previous[3]);
}

void GLESRenderer::Clip(const TKEORect<int>& rect) { Clip(rect.x, rect.y, rect.width, rect.height); }

// Only sets the box, which limits drawing while clipping is on; SetClipping is the switch.
void GLESRenderer::Clip(int x, int y, int width, int height) {
    if (!context) return;
    drawState.scissor = ScissorBox(x, y, width, height);
    const TKEORect<int>& box = drawState.scissor;
    glScissor(box.x, box.y, box.width, box.height);
    GLESUtil::CheckGLESError("Failed to set scissor bounds", true);
}

TKEORect<int> GLESRenderer::ScissorBox(int x, int y, int width, int height) {
    // The hardware's scissor origin is the bottom left. A surface is drawn unflipped (its row 0 is
    // the picture's top row), so only the screen needs the flip.
    if (!context || IsSurface(context)) return TKEORect<int>(x, y, width, height);
    int contextHeight = context->GetContextBounds().height;
    // In a window 480 high, a box at y 10 with height 100 starts 480 - 110 = 370 pixels from the
    // bottom.
    return TKEORect<int>(x, contextHeight - (y + height), width, height);
}

void GLESRenderer::SetClipping(bool on) {
    drawState.clipping = on;
    if (on) {
        glEnable(GL_SCISSOR_TEST);
        GLESUtil::CheckGLESError("Failed to enable scissor test", true);
    } else {
        glDisable(GL_SCISSOR_TEST);
        GLESUtil::CheckGLESError("Failed to disable scissor test", true);
    }
}

// Draws the whole picture at its own size, with whole-pixel positions sent as 16-bit shorts. It
// does nothing when Drawable refuses the surface.
void GLESRenderer::RenderImage(const TKEOPoint<int>& point, KEOSurface* surface) {
    GLESSurface* s = Drawable(surface);
    if (!s) return;
    GLshort vertices[8];
    StripCorners<GLshort>(vertices, static_cast<GLshort>(point.x), static_cast<GLshort>(point.y),
                          static_cast<GLshort>(s->GetWidth()), static_cast<GLshort>(s->GetHeight()));
    GLfloat coords[8];
    // The coordinates stop at U and V because the texture may be larger than the picture.
    StripTexCoords(coords, 0, 0, s->GetU(), s->GetV());
    DrawTexturedStrip(s, vertices, GL_SHORT, coords);
}

void GLESRenderer::RenderImage(const TKEOPoint<float>& point, KEOSurface* surface) {
    GLESSurface* s = Drawable(surface);
    if (!s) return;
    GLfloat vertices[8];
    StripCorners<GLfloat>(vertices, point.x, point.y, static_cast<GLfloat>(s->GetWidth()),
                          static_cast<GLfloat>(s->GetHeight()));
    GLfloat coords[8];
    StripTexCoords(coords, 0, 0, s->GetU(), s->GetV());
    DrawTexturedStrip(s, vertices, GL_FLOAT, coords);
}

void GLESRenderer::RenderImage(int x, int y, KEOSurface* surface) { RenderImage(TKEOPoint<int>(x, y), surface); }

// Draws the source rectangle, given in picture pixels, unscaled at point. It is used as given, so
// source must lie within the picture.
void GLESRenderer::RenderSubImage(const TKEOPoint<int>& point, const TKEORect<int>& source, KEOSurface* surface) {
    GLESSurface* s = Drawable(surface);
    if (!s) return;
    GLshort vertices[8];
    StripCorners<GLshort>(vertices, static_cast<GLshort>(point.x), static_cast<GLshort>(point.y),
                          static_cast<GLshort>(source.width), static_cast<GLshort>(source.height));
    GLfloat coords[8];
    SubImageTexCoords(coords, source, s);
    DrawTexturedStrip(s, vertices, GL_SHORT, coords);
}

void GLESRenderer::RenderSubImage(const TKEOPoint<float>& point, const TKEORect<int>& source, KEOSurface* surface) {
    GLESSurface* s = Drawable(surface);
    if (!s) return;
    GLfloat vertices[8];
    StripCorners<GLfloat>(vertices, point.x, point.y, static_cast<GLfloat>(source.width),
                          static_cast<GLfloat>(source.height));
    GLfloat coords[8];
    SubImageTexCoords(coords, source, s);
    DrawTexturedStrip(s, vertices, GL_FLOAT, coords);
}

void GLESRenderer::RenderSubImage(int x, int y, const TKEORect<int>& source, KEOSurface* surface) {
    RenderSubImage(TKEOPoint<int>(x, y), source, surface);
}

void GLESRenderer::RenderRect(const TKEORect<int>& rect) { RenderRect(rect.x, rect.y, rect.width, rect.height); }

// Both outline forms draw a closed loop, so the float outline has its fourth edge too.
void GLESRenderer::RenderRect(const TKEORect<float>& rect) {
    GLfloat vertices[8];
    RectCorners(vertices, rect.x, rect.y, rect.width, rect.height);
    DrawUntexturedShape(GL_LINE_LOOP, vertices, GL_FLOAT, 4);
}

void GLESRenderer::RenderRect(int x, int y, int width, int height) {
    GLshort vertices[8];
    RectCorners(vertices, x, y, width, height);
    DrawUntexturedShape(GL_LINE_LOOP, vertices, GL_SHORT, 4);
}

void GLESRenderer::RenderFilledRect(const TKEORect<int>& rect) {
    RenderFilledRect(rect.x, rect.y, rect.width, rect.height);
}

void GLESRenderer::RenderFilledRect(const TKEORect<float>& rect) {
    GLfloat vertices[8];
    StripCorners<GLfloat>(vertices, rect.x, rect.y, rect.width, rect.height);
    DrawUntexturedShape(GL_TRIANGLE_STRIP, vertices, GL_FLOAT, 4);
}

void GLESRenderer::RenderFilledRect(int x, int y, int width, int height) {
    GLshort vertices[8];
    StripCorners<GLshort>(vertices, static_cast<GLshort>(x), static_cast<GLshort>(y), static_cast<GLshort>(width),
                          static_cast<GLshort>(height));
    DrawUntexturedShape(GL_TRIANGLE_STRIP, vertices, GL_SHORT, 4);
}

void GLESRenderer::SetColor(const KEOColor& color) { SetColor(color.red, color.green, color.blue, color.alpha); }

void GLESRenderer::SetColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) {
    SetColor(ToUnit(red), ToUnit(green), ToUnit(blue), ToUnit(alpha));
}

void GLESRenderer::SetColor(float red, float green, float blue, float alpha) {
    drawState.color[0] = red;
    drawState.color[1] = green;
    drawState.color[2] = blue;
    drawState.color[3] = alpha;
    glColor4f(red, green, blue, alpha);
}

// Gives all four channels the same factor, which suits premultiplied pictures: a texel (0.8, 0.4,
// 0, 0.8) at alpha 0.5 becomes (0.4, 0.2, 0, 0.4). It also replaces the drawing colour, and
// modulation lasts until the mode is reset, for example by EndRender.
void GLESRenderer::SetAlpha(float alpha) {
    SetTextureEnvironment(true);
    SetColor(alpha, alpha, alpha, alpha);
}

// Turns about the current origin, so translate to the pivot first.
void GLESRenderer::Rotate(unsigned short degrees) { glRotatef(static_cast<GLfloat>(degrees), 0, 0, 1); }

void GLESRenderer::Translate(float x, float y) { glTranslatef(x, y, 0); }

void GLESRenderer::Scale(float x, float y) { glScalef(x, y, 1); }

// Puts GL and drawState into a known state for a target that was just initialised, whatever was
// set before. The colour is not reset.
void GLESRenderer::SetUpDrawingState() {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Recorded by hand because SetBlending skips the GL call when the record already agrees.
    drawState.blending = true;
    SetBlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_TEXTURE_2D);
    SetTextureEnvironment(false);
    glEnable(GL_DITHER);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // A clip box of the target drawn before must not cut into this one.
    glDisable(GL_SCISSOR_TEST);
    drawState.clipping = false;
}

// Sends the whole record without comparing, because after a change of target GL may not match it.
void GLESRenderer::SendDrawState() {
    glColor4f(drawState.color[0], drawState.color[1], drawState.color[2], drawState.color[3]);
    SetTextureEnvironment(drawState.modulate);
    SetBlendFunction(drawState.blendSource, drawState.blendDest);
    drawState.blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    const TKEORect<int>& box = drawState.scissor;
    glScissor(box.x, box.y, box.width, box.height);
    if (drawState.clipping) {
        glEnable(GL_SCISSOR_TEST);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Returns to the target that was current before the surface, innermost first; false when none is
// waiting.
bool GLESRenderer::ResumeSuspended() {
    if (suspended.empty()) return false;
    Suspended outer = suspended.back();
    suspended.pop_back();
    context = outer.context;
    // The target is set up again (framebuffer, viewport, projection) but not cleared: what was
    // drawn into it before the surface stays.
    targetReady = context->InitializeContext() || !IsSurface(context);
    context->MakeCurrentContext();
    // This overwrites parts of drawState, so the saved copy must be assigned after it. It is still
    // needed for what DrawState does not hold, such as the vertex arrays and texturing.
    SetUpDrawingState();
    drawState = outer.state;
    SendDrawState();
    rendering = outer.rendering;
    return true;
}

void GLESRenderer::SetBlendFunction(unsigned source, unsigned dest) {
    drawState.blendSource = source;
    drawState.blendDest = dest;
    glBlendFunc(source, dest);
}

// A picture without an alpha channel (5-6-5) drawn at full opacity with one of the two "over"
// functions gives the same pixels blended or not: its fragments all have alpha 1. Unblended, the
// driver need not read what lies below, and a full-screen picture replaces the tiles beneath.
bool GLESRenderer::CoversWhatIsBelow(const GLESSurface* surface) const {
    // Depth is tested too, because CreateSurface gives other depths a texture format with alpha
    // even when the surface claims none.
    if (surface->HasAlpha() || surface->GetBitsPerPixel() != 16) return false;
    if (drawState.modulate && drawState.color[3] < 1.0f) return false;
    const bool over = drawState.blendDest == GL_ONE_MINUS_SRC_ALPHA &&
                      (drawState.blendSource == GL_SRC_ALPHA || drawState.blendSource == GL_ONE);
    return over;
}

// Works only while drawState.blending mirrors GL; code that switches GL_BLEND directly has to
// update the record as well.
void GLESRenderer::SetBlending(bool on) {
    if (on == drawState.blending) return;
    drawState.blending = on;
    on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

void GLESRenderer::SetTextureEnvironment(bool modulate) {
    drawState.modulate = modulate;
    glTexEnvx(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, modulate ? GL_MODULATE : GL_REPLACE);
}

// Filters the picture calls: no usable target, a null surface, another kind of KEOSurface or one
// without a texture all give null, and the caller then draws nothing.
GLESSurface* GLESRenderer::Drawable(KEOSurface* surface) const {
    if (!targetReady || !surface) return nullptr;
    GLESSurface* s = dynamic_cast<GLESSurface*>(surface);
    return s && s->GetTextureId() ? s : nullptr;
}

// Divides by the texture's size, not the picture's: x 32 and width 32 in a 128-wide texture give
// 0.25 to 0.5.
void GLESRenderer::SubImageTexCoords(float* coords, const TKEORect<int>& source, GLESSurface* surface) {
    float tw = surface->GetTextureWidth();
    float th = surface->GetTextureHeight();
    StripTexCoords(coords, source.x / tw, source.y / th, (source.x + source.width) / tw,
                   (source.y + source.height) / th);
}

// vertices and texCoords must stay valid until glDrawArrays returns, since it reads them from the
// caller's memory; the callers' local arrays are enough for that.
void GLESRenderer::DrawTexturedStrip(GLESSurface* surface, const void* vertices, unsigned vertexType,
                                     const float* texCoords) {
    // A surface without alpha keeps the blend function already in force.
    if (surface->HasAlpha()) {
        if (surface->IsAlphaPremultiplied()) {
            SetBlendFunction(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            SetBlendFunction(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
    }
    SetBlending(!CoversWhatIsBelow(surface));
    glBindTexture(GL_TEXTURE_2D, surface->GetTextureId());
    glVertexPointer(2, vertexType, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Texturing is switched off as well as the coordinate array: with only the array off, GLES
// still samples the bound texture at the last coordinate.
void GLESRenderer::DrawUntexturedShape(unsigned mode, const void* vertices, unsigned vertexType, int count) {
    if (!targetReady) return;
    // An opaque picture drawn before may have left blending off, and the shape's colour may be
    // translucent.
    SetBlending(true);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, vertexType, 0, vertices);
    glDrawArrays(mode, 0, count);
    // Picture drawing relies on both being on and does not enable them itself.
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
}

bool GLESRenderer::IsSurface(KEORenderContext* target) { return dynamic_cast<KEOSurface*>(target) != nullptr; }
