#pragma once

#include <vector>

// Writes 8-bit RGB or RGBA pictures as PNG files whose image data is stored, not deflated, and
// whose rows carry no filter: the game reads them back with a plain copy instead of inflating
// and unfiltering every row at start-up. The files are larger, the pixels the same.
class PngEncoder {
public:
    // `pixels` holds `height` rows of `width` pixels, top row first, with `channels` bytes per
    // pixel (3: R, G, B; 4: R, G, B and A, colour not premultiplied). Empty for a bad size.
    static std::vector<unsigned char> Encode(int width, int height, int channels,
                                             const std::vector<unsigned char>& pixels);

private:
    static void AppendChunk(std::vector<unsigned char>& out, const char type[4],
                            const std::vector<unsigned char>& data);
    static std::vector<unsigned char> StoredZlibStream(const std::vector<unsigned char>& raw);
    static void AppendBigEndian(std::vector<unsigned char>& out, unsigned value);
};
