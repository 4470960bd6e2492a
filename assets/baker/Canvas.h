#pragma once

#include <cairo.h>

#include <vector>

// Pixel types of an uncompressed PVR version 2 texture.
enum class PvrPixelType : unsigned { RGBA4444 = 0x10, RGBA5551 = 0x11, RGBA8888 = 0x12, RGB565 = 0x13 };

// A picture being drawn with cairo. Opaque pictures are written without an alpha channel, so
// the game stores them as 16-bit textures; the others keep their alpha.
class Canvas {
public:
    Canvas(int width, int height, bool opaque);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* GetContext() const { return context; }
    cairo_surface_t* GetSurface() const { return surface; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsOpaque() const { return opaque; }

    std::vector<unsigned char> EncodePng() const;
    // The texture file the game uploads as it stands (premultiplied or 5-6-5, LZ4-compressed).
    std::vector<unsigned char> EncodeTexture() const;
    std::vector<unsigned char> EncodePvr(PvrPixelType type) const;

private:
    // The rows of pixels, colour not premultiplied; 3 channels for an opaque picture, else 4.
    std::vector<unsigned char> StraightPixels(int* channelCount) const;
    // One pixel, colour not premultiplied, channels 0..255.
    struct Pixel {
        unsigned char r, g, b, a;
    };
    Pixel ReadPixel(int x, int y) const;
    static void AppendLittleEndian(std::vector<unsigned char>& out, unsigned value, int bytes);

    int width;
    int height;
    bool opaque;
    cairo_surface_t* surface;
    cairo_t* context;
};
