#ifndef GLESRENDERER_H
#define GLESRENDERER_H

#include "gfx/KEORenderer.h"

#include <cstddef>
#include <string>
#include <vector>

class GLESSurface;

// The renderer on OpenGL ES 1.1: fixed-function pipeline, client-side vertex arrays, and the
// framebuffer-object extension for drawing into surfaces.
//
// Drawing into a surface suspends the target that was current: when the surface's drawing ends,
// that target becomes current again, without a clear, with the colour, opacity, blending and
// clipping it had. A surface drawn in the middle of a frame therefore does not lose the frame.
class GLESRenderer : public KEORenderer {
public:
    GLESRenderer();
    ~GLESRenderer() override;

    bool SetRenderContext(KEORenderContext* context) override;
    KEORenderContext* GetRenderContext() override;
    void Destroy() override;
    KEOSurface* CreateSurface(const std::string& path) override;
    KEOSurface* CreateSurface(unsigned width, unsigned height, unsigned char bitsPerPixel, bool alpha) override;
    void FreeSurface(KEOSurface* surface) override;
    bool BeginRender() override;
    void EndRender() override;
    void PresentRender() override;
    void SaveState() override;
    void RestoreState() override;
    void Clear(const KEOColor& color) override;
    void Clear(const TKEORect<int>& rect, const KEOColor& color) override;
    void Clip(const TKEORect<int>& rect) override;
    void Clip(int x, int y, int width, int height) override;
    void SetClipping(bool on) override;
    void RenderImage(const TKEOPoint<int>& point, KEOSurface* surface) override;
    void RenderImage(const TKEOPoint<float>& point, KEOSurface* surface) override;
    void RenderImage(int x, int y, KEOSurface* surface) override;
    void RenderSubImage(const TKEOPoint<int>& point, const TKEORect<int>& source, KEOSurface* surface) override;
    void RenderSubImage(const TKEOPoint<float>& point, const TKEORect<int>& source, KEOSurface* surface) override;
    void RenderSubImage(int x, int y, const TKEORect<int>& source, KEOSurface* surface) override;
    void RenderRect(const TKEORect<int>& rect) override;
    void RenderRect(const TKEORect<float>& rect) override;
    void RenderRect(int x, int y, int width, int height) override;
    void RenderFilledRect(const TKEORect<int>& rect) override;
    void RenderFilledRect(const TKEORect<float>& rect) override;
    void RenderFilledRect(int x, int y, int width, int height) override;
    void SetColor(const KEOColor& color) override;
    void SetColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) override;
    void SetColor(float red, float green, float blue, float alpha) override;
    void SetAlpha(float alpha) override;
    void Rotate(unsigned short degrees) override;
    void Translate(float x, float y) override;
    void Scale(float x, float y) override;

    void ForgetRenderContext(KEORenderContext* context) override;

    // The scissor box last sent to the hardware (bottom-left origin) and whether it is on.
    TKEORect<int> GetScissorBox() const { return drawState.scissor; }
    bool IsClipping() const { return drawState.clipping; }
    // How many targets wait for the surfaces drawn into above them.
    std::size_t GetSuspendedCount() const { return suspended.size(); }

private:
    // What the renderer has sent to the hardware and sends again when a target resumes.
    struct DrawState {
        DrawState();
        float color[4];
        bool modulate;
        unsigned blendSource;
        unsigned blendDest;
        bool blending;
        TKEORect<int> scissor;
        bool clipping;
    };
    struct Suspended {
        KEORenderContext* context;
        DrawState state;
        bool rendering;
    };

    void SetUpDrawingState();
    void SendDrawState();
    bool ResumeSuspended();
    TKEORect<int> ScissorBox(int x, int y, int width, int height);
    void SetBlendFunction(unsigned source, unsigned dest);
    void SetTextureEnvironment(bool modulate);
    bool CoversWhatIsBelow(const GLESSurface* surface) const;
    void SetBlending(bool on);
    // The surface as a GLES texture that can be drawn now, or null.
    GLESSurface* Drawable(KEOSurface* surface) const;
    static void SubImageTexCoords(float* coords, const TKEORect<int>& source, GLESSurface* surface);
    void DrawTexturedStrip(GLESSurface* surface, const void* vertices, unsigned vertexType, const float* texCoords);
    void DrawUntexturedShape(unsigned mode, const void* vertices, unsigned vertexType, int count);
    static bool IsSurface(KEORenderContext* target);

    KEORenderContext* context;
    // False while the current target could not be set up (a surface without a complete
    // framebuffer): drawing then goes nowhere rather than onto whatever is bound.
    bool targetReady;
    bool rendering;
    DrawState drawState;
    std::vector<Suspended> suspended;
};

#endif
