#ifndef KEOTEXTUREFILE_H
#define KEOTEXTUREFILE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A picture of the bundle in the very layout its texture takes: premultiplied RGBA of 8 bits per
// channel, packed 5-6-5 colour for an opaque picture, or 8-bit alpha for a mask; rows top first,
// tightly packed, the whole optionally compressed with LZ4. Loading one is a read and, at most,
// a decompression straight into the buffer handed to OpenGL: no decoding, no conversion.
//
// The file: a header of HEADER_SIZE bytes, little-endian 32-bit words: the tag "KEOT", the
// version 1, the layout, width, height, compression (0 stored, 1 LZ4), the length of the pixels
// and the length of the payload that follows; then the payload, the file's last byte.
//
// The pixels of a picture written here are those the game's PNG reader makes of the same
// picture, to the bit: both use the conversions below.
class KEOTextureFile {
public:
    enum Layout : std::uint32_t { LAYOUT_RGBA8_PREMULTIPLIED = 1, LAYOUT_RGB565 = 2, LAYOUT_ALPHA8 = 3 };
    enum Compression : std::uint32_t { COMPRESSION_STORED = 0, COMPRESSION_LZ4 = 1 };

    struct Header {
        Layout layout = LAYOUT_RGBA8_PREMULTIPLIED;
        unsigned width = 0;
        unsigned height = 0;
        Compression compression = COMPRESSION_STORED;
        std::size_t pixelBytes = 0;
        std::size_t payloadBytes = 0;
    };

    static const char* const EXTENSION;
    static const std::size_t HEADER_SIZE = 32;
    // Larger sides than any texture of the game; a header that claims more is damaged.
    static const unsigned MAX_SIDE = 4096;

    // A file of `height` rows of `width` pixels with `channels` bytes each: 4 (R, G, B and A,
    // colour not premultiplied), 3 (R, G, B) or 1 (alpha). Empty for a bad size.
    static std::vector<unsigned char> Encode(int width, int height, int channels,
                                             const std::vector<unsigned char>& pixels, Compression compression);

    // Reads and checks the header of a file of `length` bytes; false with the reason in *error
    // for anything but a well-formed header whose payload ends with the file. A reason says what
    // the file is and reads on from its name ("a texture file of a bad size").
    static bool ReadHeader(const unsigned char* bytes, std::size_t length, Header* header, std::string* error);
    // Writes the header's pixelBytes of pixels to destination; false with the reason in *error
    // when the payload does not unpack to exactly that many.
    static bool Unpack(const unsigned char* bytes, const Header& header, unsigned char* destination,
                       std::string* error);

    static std::size_t BytesPerPixel(Layout layout);
    // Colour times coverage, rounded; a clear pixel becomes black.
    static void PremultiplyRGBA(unsigned char* pixels, std::size_t count);
    // Drops the low bits of each channel; `stride` is the bytes from one pixel to the next.
    static void PackRGB565(const unsigned char* pixels, std::size_t stride, std::size_t count, std::uint16_t* packed);
};

#endif
