#ifndef HEADLESSGL_H
#define HEADLESSGL_H

#include "core/KEORenderContext.h"

#include <string>
#include <vector>

struct SDL_Window;

// One RGBA pixel read back from a framebuffer.
struct Pixel {
    int r, g, b, a;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// A real OpenGL ES 1.1 context without a display (SDL's offscreen video driver) that serves as
// the screen: 480 x 320 by default, origin top left, y down. With ownFramebuffer the screen is a
// framebuffer object of its own instead of framebuffer 0, as a window that scales its picture
// up would have it.
class HeadlessGL : public KEORenderContext {
public:
    explicit HeadlessGL(int width = 480, int height = 320, bool ownFramebuffer = false);
    ~HeadlessGL() override;

    bool IsReady() const { return ready; }
    const std::string& GetError() const { return error; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    bool InitializeContext() override;
    bool MakeCurrentContext() override;
    void DisplayContext() override;
    void ReleaseContext() override;
    void DestroyContext() override;
    TKEORect<int> GetContextBounds() override;

    // The screen's pixel at (x, y), top-left origin.
    Pixel ReadPixel(int x, int y);
    // The whole screen, rows top first, four bytes per pixel.
    std::vector<unsigned char> ReadScreen();
    // The framebuffer of the screen: 0, or its own object.
    unsigned GetFramebuffer() const { return framebuffer; }

    int initializeCount;
    int makeCurrentCount;
    int releaseCount;

private:
    void BindScreen();

    int width;
    int height;
    bool ownFramebuffer;
    SDL_Window* window;
    void* glContext;
    unsigned framebuffer;
    unsigned colorTexture;
    bool ready;
    std::string error;
};

class KEOSurface;
// A GLES surface's own texels, read through a temporary framebuffer: rows top first (as the
// picture is shown), four bytes per pixel. Empty for a surface without a texture.
std::vector<unsigned char> ReadSurfacePixels(KEOSurface* surface);
Pixel PixelAt(const std::vector<unsigned char>& pixels, int width, int x, int y);

// Writes RGBA rows (top first) as a PNG file.
bool WritePNG(const std::string& path, const std::vector<unsigned char>& pixels, int width, int height);

#endif
