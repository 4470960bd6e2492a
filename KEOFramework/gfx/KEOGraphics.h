#ifndef KEOGRAPHICS_H
#define KEOGRAPHICS_H

#include "gfx/KEOGraphicsState.h"

#include <cstddef>
#include <string>
#include <vector>

class KEORenderer;
class KEOSurface;

// The drawing interface of game and widget code: pictures (whole, part, rotated and scaled) and
// text, on the screen or into a surface, with a stack of drawing states. Every position is
// shifted by the current translation.
class KEOGraphics : public KEOGraphicsState {
public:
    // A null target draws on the screen; a surface target becomes the renderer's render context
    // until this object is deleted.
    explicit KEOGraphics(KEOSurface* target = nullptr);
    ~KEOGraphics() override;
    KEOGraphics(const KEOGraphics&) = delete;
    KEOGraphics& operator=(const KEOGraphics&) = delete;

    void RestoreFromState(const KEOGraphicsState& state) override;

    void SetColor(const KEOColor& value);
    void SetOpacity(float value);
    void SetFont(KEOFont* value) { font = value; }
    void SetClipRect(const TKEORect<int>& rect) { clipRect = rect; }
    void EnableClipping(bool on);
    void Translate(const TKEOPoint<int>& offset) { translation += offset; }
    void SetTranslation(const TKEOPoint<int>& value) { translation = value; }

    void PushState();
    void PopState();
    std::size_t GetStateDepth() const { return stateStack.size(); }

    void DrawImage(KEOSurface* surface, int x, int y);
    void DrawImage(KEOSurface* surface, const TKEOPoint<int>& point);
    void DrawSubImage(KEOSurface* surface, const TKEORect<int>& source, int x, int y);
    void DrawSubImage(KEOSurface* surface, const TKEORect<int>& source, const TKEOPoint<int>& point);
    // Rotated by angle degrees (clockwise on the screen) and scaled about the picture's centre,
    // with the unscaled picture's top left at the position.
    void DrawImageTransform(KEOSurface* surface, int x, int y, unsigned short angle, float scaleX, float scaleY);
    void DrawImageTransform(KEOSurface* surface, const TKEOPoint<float>& point, unsigned short angle, float scaleX,
                            float scaleY);
    void DrawImageTransform(KEOSurface* surface, const TKEOPoint<int>& point, unsigned short angle, float scaleX,
                            float scaleY);
    void DrawText(const std::string& text, int x, int y);
    void DrawText(const std::string& text, const TKEOPoint<int>& point);
    // Breaks at blanks, tabs and line feeds into lines no wider than width; a word wider than
    // width stands alone on its line.
    void DrawTextWrapped(const std::string& text, int x, int y, unsigned int width);

    KEOSurface* GetTarget() const { return target; }
    KEORenderer* GetRenderer() const { return renderer; }

private:
    enum TransformOrder { SCALE_THEN_ROTATE, ROTATE_THEN_SCALE };
    void DrawTransformed(KEOSurface* surface, float px, float py, unsigned short angle, float scaleX, float scaleY,
                         TransformOrder order);
    void DrawTextLine(const std::string& text, int x, int y);

    KEOSurface* target;
    KEORenderer* renderer;
    std::vector<KEOGraphicsState> stateStack;
};

#endif
