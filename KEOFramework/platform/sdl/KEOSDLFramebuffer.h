#ifndef KEOSDLFRAMEBUFFER_H
#define KEOSDLFRAMEBUFFER_H

#include <vector>

#include "core/TKEORect.h"

// The off-screen picture of the game's screen: a texture-backed framebuffer object exactly the
// size of the screen (its texture too, where the driver allows textures of any size). The game always draws into it at
// 1:1, so scissor boxes, read-backs and surfaces all work in screen pixels; presenting copies it onto the window scaled
// with nearest filtering, which keeps pixel art crisp at any whole factor.
class KEOSDLFramebuffer {
public:
    KEOSDLFramebuffer();
    ~KEOSDLFramebuffer();

    KEOSDLFramebuffer(const KEOSDLFramebuffer&) = delete;
    KEOSDLFramebuffer& operator=(const KEOSDLFramebuffer&) = delete;

    // Needs a current GLES context. Logs an ERROR and returns false when the driver has no
    // framebuffer objects or the framebuffer is incomplete.
    bool Create(int width, int height);
    void Destroy();
    bool IsCreated() const { return framebuffer != 0; }

    void Bind() const;
    // Draws the picture into the window's default framebuffer inside viewport (bottom-left
    // origin), the bars around it black; a picture that fills the drawable is drawn over it
    // without clearing it first. Every GL state it touches is put back, so the renderer finds
    // the context as it left it.
    void PresentInto(const TKEORect<int>& viewport, int drawableWidth, int drawableHeight) const;
    // The picture as RGBA rows from the top down (glReadPixels delivers them bottom-up).
    bool ReadPixels(std::vector<unsigned char>* rgba) const;

    unsigned GetFramebufferId() const { return framebuffer; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

private:
    void DrawTexturedQuad() const;

    unsigned framebuffer;
    unsigned texture;
    int width;
    int height;
    int textureWidth;
    int textureHeight;
};

#endif
