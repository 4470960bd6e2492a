/*
 * Holds a cairo surface with its context and turns the drawn pixels into PNG, the game's texture
 * format or PVR bytes. Every encoder flushes the surface and reads it through ReadPixel, which
 * undoes cairo's premultiplied alpha. PNG and texture share StraightPixels, which decides between
 * three and four channels, while EncodePvr writes its own header and packs pixels by the requested
 * type.
 */
#include "Canvas.h"

#include <cstddef>
#include <cstdint>

#include "gfx/KEOTextureFile.h"
#include "PngEncoder.h"

// Members are initialised in the order of their declaration, so surface must stay declared before
// context, which is created from it.
Canvas::Canvas(int width, int height, bool opaque)
    : width(width),
      height(height),
      opaque(opaque),
      surface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height)),
      context(cairo_create(surface)) {}

Canvas::~Canvas() {
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

std::vector<unsigned char> Canvas::EncodePng() const {
    int channels = 0;
    const std::vector<unsigned char> pixels = StraightPixels(&channels);
    return PngEncoder::Encode(width, height, channels, pixels);
}

std::vector<unsigned char> Canvas::EncodeTexture() const {
    int channels = 0;
    const std::vector<unsigned char> pixels = StraightPixels(&channels);
    return KEOTextureFile::Encode(width, height, channels, pixels, KEOTextureFile::COMPRESSION_LZ4);
}

// A picture whose every pixel is opaque loses its alpha channel, as cairo's own PNG writer does,
// so the game keeps such a picture as a 16-bit texture.
std::vector<unsigned char> Canvas::StraightPixels(int* channelCount) const {
    // Finishes pending drawing, so that the memory read below holds the final pixels.
    cairo_surface_flush(surface);
    bool allOpaque = true;
    // Skipped for an opaque canvas and left at the first pixel with alpha below 255. A single
    // pixel of alpha 254 is enough to keep four channels.
    for (int y = 0; y < height && allOpaque && !opaque; ++y) {
        for (int x = 0; x < width && allOpaque; ++x) {
            allOpaque = ReadPixel(x, y).a == 255;
        }
    }
    const int channels = opaque || allOpaque ? 3 : 4;
    *channelCount = channels;
    std::vector<unsigned char> pixels;
    // The cast comes first so that the product is computed in size_t rather than int.
    pixels.reserve(static_cast<std::size_t>(width) * height * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = ReadPixel(x, y);
            // ReadPixel cannot divide by an alpha of zero and hands the stored colour on, so fully
            // transparent pixels are set to zero here.
            const bool clear = p.a == 0;
            pixels.push_back(clear ? 0 : p.r);
            pixels.push_back(clear ? 0 : p.g);
            pixels.push_back(clear ? 0 : p.b);
            if (channels == 4) {
                pixels.push_back(p.a);
            }
        }
    }
    return pixels;
}

Canvas::Pixel Canvas::ReadPixel(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    // An RGB24 surface leaves the top byte undefined, so the alpha of an opaque canvas is set
    // rather than read.
    const unsigned a = opaque ? 255 : (argb >> 24) & 0xFF;
    unsigned r = (argb >> 16) & 0xFF;
    unsigned g = (argb >> 8) & 0xFF;
    unsigned b = argb & 0xFF;
    if (a != 0 && a != 255) {  // cairo keeps colour premultiplied; PVR files do not
        // Adding a / 2 rounds to the nearest value. A stored red of 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128. Since premultiplied colour never exceeds its alpha, the result stays
        // within 255.
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
    }
    return Pixel{static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
                 static_cast<unsigned char>(a)};
}

void Canvas::AppendLittleEndian(std::vector<unsigned char>& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
    }
}

std::vector<unsigned char> Canvas::EncodePvr(PvrPixelType type) const {
    cairo_surface_flush(surface);
    const unsigned bitsPerPixel = type == PvrPixelType::RGBA8888 ? 32 : 16;
    // Counts bytes: a 16 by 14 picture at 32 bits gives 896, and 948 for the file with its header.
    const unsigned dataLength = static_cast<unsigned>(width * height) * bitsPerPixel / 8;
    // These start as the 5-6-5 masks, which have no alpha bits; the other types replace them. Each
    // set must agree with the packing in the pixel loop below.
    unsigned masks[4] = {0xF800, 0x07E0, 0x001F, 0};
    if (type == PvrPixelType::RGBA8888) {
        // Pixels go out as the bytes r, g, b, a, so red is the low byte of the little-endian word.
        masks[0] = 0x000000FF;
        masks[1] = 0x0000FF00;
        masks[2] = 0x00FF0000;
        masks[3] = 0xFF000000;
    } else if (type == PvrPixelType::RGBA4444) {
        masks[0] = 0xF000;
        masks[1] = 0x0F00;
        masks[2] = 0x00F0;
        masks[3] = 0x000F;
    } else if (type == PvrPixelType::RGBA5551) {
        masks[0] = 0xF800;
        masks[1] = 0x07C0;
        masks[2] = 0x003E;
        masks[3] = 0x0001;
    }
    std::vector<unsigned char> out;
    out.reserve(52 + dataLength);
    // The header is thirteen fields of four bytes: seven numbers, four masks, the tag and a last
    // number. A change to the fields must also change this 52.
    AppendLittleEndian(out, 52, 4);
    AppendLittleEndian(out, static_cast<unsigned>(height), 4);
    AppendLittleEndian(out, static_cast<unsigned>(width), 4);
    AppendLittleEndian(out, 0, 4);  // no further mipmap levels
    AppendLittleEndian(out, static_cast<unsigned>(type), 4);
    AppendLittleEndian(out, dataLength, 4);
    AppendLittleEndian(out, bitsPerPixel, 4);
    for (unsigned mask : masks) {
        AppendLittleEndian(out, mask, 4);
    }
    out.push_back('P');
    out.push_back('V');
    out.push_back('R');
    out.push_back('!');
    AppendLittleEndian(out, 1, 4);
    for (int y = 0; y < height; ++y) {  // top row first, as the texture upload expects
        for (int x = 0; x < width; ++x) {
            const Pixel p = ReadPixel(x, y);
            switch (type) {
                case PvrPixelType::RGBA8888:
                    out.push_back(p.r);
                    out.push_back(p.g);
                    out.push_back(p.b);
                    out.push_back(p.a);
                    break;
                case PvrPixelType::RGB565:
                    // Drops the low bits of each channel. Red 255, green 128 and blue 0 give
                    // 0xF800 | 0x0400 = 0xFC00, stored as the bytes 00 FC.
                    AppendLittleEndian(out, ((p.r >> 3u) << 11u) | ((p.g >> 2u) << 5u) | (p.b >> 3u), 2);
                    break;
                case PvrPixelType::RGBA4444:
                    AppendLittleEndian(
                        out, ((p.r >> 4u) << 12u) | ((p.g >> 4u) << 8u) | ((p.b >> 4u) << 4u) | (p.a >> 4u), 2);
                    break;
                case PvrPixelType::RGBA5551:
                    // One bit is left for alpha: 127 becomes clear and 128 becomes solid.
                    AppendLittleEndian(
                        out, ((p.r >> 3u) << 11u) | ((p.g >> 3u) << 6u) | ((p.b >> 3u) << 1u) | (p.a >= 128 ? 1u : 0u),
                        2);
                    break;
            }
        }
    }
    return out;
}
