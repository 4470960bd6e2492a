#pragma once

#include <string>
#include <vector>

// A picture of the baked bundle as straight (not premultiplied) RGBA, read from the game's
// texture file or from a PNG file, for the tests that look at the art itself.
struct BundlePicture {
    int width = 0;
    int height = 0;
    // 4 for a picture with alpha, 3 for an opaque one (the bytes are RGBA either way).
    int channels = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    // False when the file is missing or does not decode.
    static bool Read(const std::vector<unsigned char>& bytes, BundlePicture* picture);
    static bool ReadFile(const std::string& path, BundlePicture* picture);
};
