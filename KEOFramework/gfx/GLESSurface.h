#ifndef GLESSURFACE_H
#define GLESSURFACE_H

#include "gfx/KEOSurface.h"

#include <string>

struct GLESImageData;
class TiXmlElement;

// A surface backed by an OpenGL ES texture. The texture is stored at power-of-two size, except a
// loaded picture on a driver that takes any size, which is stored at its own; (u, v) is the
// texture-coordinate extent that covers exactly the picture.
//
// Deleting a surface does not release its texture: resources are freed with Free(), off-screen
// surfaces go back through the renderer's FreeSurface().
class GLESSurface : public KEOSurface {
public:
    GLESSurface(const std::string& id, const std::string& filename);
    explicit GLESSurface(TiXmlElement* element);
    GLESSurface(unsigned width, unsigned height, unsigned char bitsPerPixel, bool hasAlpha);
    ~GLESSurface() override;

    bool Load() override;
    void Free() override;
    unsigned Size() override;

    bool InitializeContext() override;
    bool MakeCurrentContext() override;
    void DisplayContext() override;
    void ReleaseContext() override;
    void DestroyContext() override;
    TKEORect<int> GetContextBounds() override;

    unsigned GetTextureId() const { return textureId; }
    void SetTextureId(unsigned id) { textureId = id; }
    unsigned GetFramebufferId() const { return framebufferId; }
    float GetTextureWidth() const { return textureWidth; }
    void SetTextureWidth(float value) { textureWidth = value; }
    float GetTextureHeight() const { return textureHeight; }
    void SetTextureHeight(float value) { textureHeight = value; }
    float GetU() const { return u; }
    void SetU(float value) { u = value; }
    float GetV() const { return v; }
    void SetV(float value) { v = value; }
    bool IsAlphaPremultiplied() const { return alphaPremultiplied; }
    void SetAlphaPremultiplied(bool value) { alphaPremultiplied = value; }

    // Uploads a decoded picture into a new texture and takes its size and layout; releases the
    // picture's pixel buffer. False when the data holds no pixels.
    bool CreateTexture(GLESImageData& data);

private:
    void DeleteFramebuffer();

    unsigned textureId = 0;
    unsigned framebufferId = 0;
    float textureWidth = 0;
    float textureHeight = 0;
    float u = 0;
    float v = 0;
    bool alphaPremultiplied = false;
};

#endif
