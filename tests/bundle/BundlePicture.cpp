/*
 * Turns picture bytes into straight RGBA, trying the game's texture format first and falling back
 * to stb_image when that is refused. ReadFile gathers a file's bytes and hands them to Read, which
 * all decoding goes through. A failed attempt can leave the picture partly filled, so its fields
 * count only when the result is true.
 */
#include "BundlePicture.h"

#include "gfx/KEOTextureFile.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

bool ReadTexture(const std::vector<unsigned char>& bytes, BundlePicture* picture) {
    KEOTextureFile::Header header;
    std::string problem;
    if (!KEOTextureFile::ReadHeader(bytes.data(), bytes.size(), &header, &problem)) return false;
    std::vector<unsigned char> pixels(header.pixelBytes);
    if (!KEOTextureFile::Unpack(bytes.data(), header, pixels.data(), &problem)) return false;
    picture->width = static_cast<int>(header.width);
    picture->height = static_cast<int>(header.height);
    const size_t count = static_cast<size_t>(header.width) * header.height;
    // Starting from 255 makes the 5-6-5 pixels opaque, as that branch writes just the three colour
    // bytes.
    picture->rgba.assign(count * 4, 255);
    if (header.layout == KEOTextureFile::LAYOUT_RGB565) {
        picture->channels = 3;
        for (size_t i = 0; i < count; ++i) {
            // The low byte comes first: bytes 0x00, 0xF8 give 0xF800, so r is 31 and widens to 248
            // | 7 = 255.
            const unsigned v = pixels[i * 2] | (pixels[i * 2 + 1] << 8);
            unsigned char* p = &picture->rgba[i * 4];
            // Widened by repeating the high bits, as the driver samples a 5-6-5 texture.
            const unsigned r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
            p[0] = static_cast<unsigned char>((r << 3) | (r >> 2));
            p[1] = static_cast<unsigned char>((g << 2) | (g >> 4));
            p[2] = static_cast<unsigned char>((b << 3) | (b >> 2));
        }
        return true;
    }
    if (header.layout != KEOTextureFile::LAYOUT_RGBA8_PREMULTIPLIED) return false;
    picture->channels = 4;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* in = &pixels[i * 4];
        unsigned char* out = &picture->rgba[i * 4];
        const unsigned alpha = in[3];
        for (int c = 0; c < 3; ++c) {
            // Undoes the premultiplication, with alpha / 2 added to round to nearest: a stored 64
            // at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 is handled apart to avoid
            // dividing by zero, and the cap keeps a colour larger than its alpha from wrapping in
            // a byte.
            out[c] = alpha == 0 ? 0 : static_cast<unsigned char>(std::min(255u, (in[c] * 255u + alpha / 2) / alpha));
        }
        out[3] = in[3];
    }
    return true;
}

}  // namespace

bool BundlePicture::Read(const std::vector<unsigned char>& bytes, BundlePicture* picture) {
    if (bytes.empty()) return false;
    if (ReadTexture(bytes, picture)) return true;
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA output, while channels still reports what the file itself holds.
    unsigned char* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return false;
    picture->width = width;
    picture->height = height;
    picture->channels = channels;
    picture->rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

bool BundlePicture::ReadFile(const std::string& path, BundlePicture* picture) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Read(bytes, picture);
}
