#ifndef KEORENDERER_H
#define KEORENDERER_H

#include "core/TKEOPoint.h"
#include "core/TKEORect.h"

#include <string>

class KEOColor;
class KEORenderContext;
class KEOSurface;

// The framework's only door to the graphics hardware. Coordinates are pixels with the origin at
// the top left of the render target and y growing downward.
//
// The first renderer made becomes the shared one that drawing code and surfaces reach; it stops
// being shared when it is deleted.
class KEORenderer {
public:
    KEORenderer();
    virtual ~KEORenderer();

    virtual bool SetRenderContext(KEORenderContext* context) = 0;
    virtual KEORenderContext* GetRenderContext() = 0;
    virtual void Destroy() = 0;
    virtual KEOSurface* CreateSurface(const std::string& path) = 0;
    virtual KEOSurface* CreateSurface(unsigned width, unsigned height, unsigned char bitsPerPixel, bool alpha) = 0;
    virtual void FreeSurface(KEOSurface* surface) = 0;
    virtual bool BeginRender() = 0;
    virtual void EndRender() = 0;
    virtual void PresentRender() = 0;
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
    virtual void Clear(const KEOColor& color) = 0;
    virtual void Clear(const TKEORect<int>& rect, const KEOColor& color) = 0;
    virtual void Clip(const TKEORect<int>& rect) = 0;
    virtual void Clip(int x, int y, int width, int height) = 0;
    virtual void SetClipping(bool on) = 0;
    virtual void RenderImage(const TKEOPoint<int>& point, KEOSurface* surface) = 0;
    virtual void RenderImage(const TKEOPoint<float>& point, KEOSurface* surface) = 0;
    virtual void RenderImage(int x, int y, KEOSurface* surface) = 0;
    virtual void RenderSubImage(const TKEOPoint<int>& point, const TKEORect<int>& source, KEOSurface* surface) = 0;
    virtual void RenderSubImage(const TKEOPoint<float>& point, const TKEORect<int>& source, KEOSurface* surface) = 0;
    virtual void RenderSubImage(int x, int y, const TKEORect<int>& source, KEOSurface* surface) = 0;
    virtual void RenderRect(const TKEORect<int>& rect) = 0;
    virtual void RenderRect(const TKEORect<float>& rect) = 0;
    virtual void RenderRect(int x, int y, int width, int height) = 0;
    virtual void RenderFilledRect(const TKEORect<int>& rect) = 0;
    virtual void RenderFilledRect(const TKEORect<float>& rect) = 0;
    virtual void RenderFilledRect(int x, int y, int width, int height) = 0;
    virtual void SetColor(const KEOColor& color) = 0;
    virtual void SetColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) = 0;
    virtual void SetColor(float red, float green, float blue, float alpha) = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual void Rotate(unsigned short degrees) = 0;
    virtual void Translate(float x, float y) = 0;
    virtual void Scale(float x, float y) = 0;

    // A context that is going away: the renderer must not keep drawing into it or return to it.
    virtual void ForgetRenderContext(KEORenderContext* context);

    static KEORenderer* SharedRenderer();
    static void SetSharedRenderer(KEORenderer* renderer);

private:
    static KEORenderer* sharedRenderer;
};

#endif
