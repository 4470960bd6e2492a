/*
 * Converts pixels to the layouts of a texture file and writes and reads that file. Encode
 * converts, optionally compresses with LZ4, and puts a header of eight four-byte words in front.
 * Reading takes two steps: ReadHeader checks the header against the file's real length, then
 * Unpack relies on those checked values to fill the caller's buffer. Failures in reading give
 * false and a reason, while Encode answers with an empty vector.
 */
#include "gfx/KEOTextureFile.h"

#include "core/KEOByteOrder.h"

#include <lz4.h>
#include <lz4hc.h>

#include <climits>
#include <cstring>

namespace {

const unsigned char kTag[4] = {'K', 'E', 'O', 'T'};
const std::uint32_t kVersion = 1;

void PutWord(std::vector<unsigned char>& out, std::uint32_t value) { KEO_AppendWordLE(out, value); }

// The index counts four-byte words from the start of the file, with the tag as word 0, so word 6
// is at byte 24.
std::uint32_t Word(const unsigned char* bytes, std::size_t index) { return KEO_ReadWordLE(bytes + index * 4); }

// A file that carries the texture tag but cannot be read: the reason is "a texture file" and its flaw.
bool Refuse(std::string* error, const char* flaw) {
    if (error) *error = std::string("a texture file ") + flaw;
    return false;
}

bool RefuseForeignFile(std::string* error) {
    const std::string tag(kTag, kTag + sizeof(kTag));
    if (error) *error = "it is not a texture file, as its first four bytes are not the texture tag '" + tag + "'";
    return false;
}

// Three channels become two bytes a pixel, four are premultiplied in a copy, and a single channel
// passes through unchanged.
std::vector<unsigned char> Convert(int channels, std::size_t count, const std::vector<unsigned char>& pixels) {
    if (channels == 3) {
        std::vector<std::uint16_t> packed(count);
        KEOTextureFile::PackRGB565(pixels.data(), 3, count, packed.data());
        std::vector<unsigned char> bytes(count * 2);
        for (std::size_t i = 0; i < count; ++i) {
            // The low byte goes first whatever the machine's own byte order: pure red, 0xF800, is
            // stored as 00 F8.
            bytes[i * 2] = static_cast<unsigned char>(packed[i] & 0xFF);
            bytes[i * 2 + 1] = static_cast<unsigned char>(packed[i] >> 8);
        }
        return bytes;
    }
    std::vector<unsigned char> converted = pixels;
    if (channels == 4) KEOTextureFile::PremultiplyRGBA(converted.data(), count);
    return converted;
}

}  // namespace

const char* const KEOTextureFile::EXTENSION = ".tex";

std::size_t KEOTextureFile::BytesPerPixel(Layout layout) {
    switch (layout) {
        case LAYOUT_RGBA8_PREMULTIPLIED: return 4;
        case LAYOUT_RGB565: return 2;
        case LAYOUT_ALPHA8: return 1;
    }
    // Reached only by a value outside the enumeration; ReadHeader refuses such layouts before it
    // asks for their size.
    return 0;
}

// Works in place and must run once per picture, since a second pass would multiply the colours by
// alpha again.
void KEOTextureFile::PremultiplyRGBA(unsigned char* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        unsigned char* p = pixels + i * 4;
        unsigned alpha = p[3];
        // Most pixels of the art are fully opaque or fully clear; both have an exact answer.
        if (alpha == 255) continue;
        if (alpha == 0) {
            p[0] = p[1] = p[2] = 0;
            continue;
        }
        // Adding 127 rounds to the nearest value: 101 at alpha 128 is 50.7 and becomes 51, where
        // plain division would give 50.
        for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>((p[c] * alpha + 127) / 255);
    }
}

// Keeps the top 5, 6 and 5 bits and drops the rest without rounding: 255, 128, 8 gives 31, 32 and
// 1, packed as 0xFC01. The stride is the distance between pixels in bytes, so four-channel input
// works too, its fourth byte being skipped.
void KEOTextureFile::PackRGB565(const unsigned char* pixels, std::size_t stride, std::size_t count,
                                std::uint16_t* packed) {
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * stride;
        packed[i] = static_cast<std::uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3));
    }
}

std::vector<unsigned char> KEOTextureFile::Encode(int width, int height, int channels,
                                                  const std::vector<unsigned char>& pixels, Compression compression) {
    if (width <= 0 || height <= 0 || static_cast<unsigned>(width) > MAX_SIDE ||
        static_cast<unsigned>(height) > MAX_SIDE || (channels != 1 && channels != 3 && channels != 4)) {
        return {};
    }
    // Widened before multiplying, so the product is not computed in int.
    const std::size_t count = static_cast<std::size_t>(width) * height;
    if (pixels.size() != count * channels) return {};
    const Layout layout = channels == 4 ? LAYOUT_RGBA8_PREMULTIPLIED : channels == 3 ? LAYOUT_RGB565 : LAYOUT_ALPHA8;
    const std::vector<unsigned char> converted = Convert(channels, count, pixels);

    std::vector<unsigned char> payload;
    if (compression == COMPRESSION_LZ4) {
        // The bound is LZ4's worst case, so pixels that do not compress still fit; the buffer is
        // cut to the bytes really written afterwards.
        payload.resize(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(converted.size()))));
        const int written =
            LZ4_compress_HC(reinterpret_cast<const char*>(converted.data()), reinterpret_cast<char*>(payload.data()),
                            static_cast<int>(converted.size()), static_cast<int>(payload.size()), LZ4HC_CLEVEL_DEFAULT);
        if (written <= 0) return {};
        payload.resize(static_cast<std::size_t>(written));
    } else {
        payload = converted;
    }

    // The order of these words is the file format: ReadHeader fetches them by position, so a
    // change here needs the same change there and a new version.
    std::vector<unsigned char> out(kTag, kTag + 4);
    out.reserve(HEADER_SIZE + payload.size());
    PutWord(out, kVersion);
    PutWord(out, layout);
    PutWord(out, static_cast<std::uint32_t>(width));
    PutWord(out, static_cast<std::uint32_t>(height));
    PutWord(out, compression);
    // The converted length, not the input's: a 2 by 2 picture of three channels comes in as 12
    // bytes and is recorded as 8.
    PutWord(out, static_cast<std::uint32_t>(converted.size()));
    PutWord(out, static_cast<std::uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// The length is tested before any word is read, and *header is written only after the last check,
// so a refused file leaves it as it was.
bool KEOTextureFile::ReadHeader(const unsigned char* bytes, std::size_t length, Header* header, std::string* error) {
    if (!bytes || length < HEADER_SIZE) return Refuse(error, "shorter than its header");
    if (std::memcmp(bytes, kTag, 4) != 0) return RefuseForeignFile(error);
    if (Word(bytes, 1) != kVersion) return Refuse(error, "of an unknown version");
    const std::uint32_t layout = Word(bytes, 2);
    // A range test, so a layout numbered after LAYOUT_ALPHA8 is refused until this limit moves
    // with it.
    if (layout < LAYOUT_RGBA8_PREMULTIPLIED || layout > LAYOUT_ALPHA8) return Refuse(error, "of an unknown layout");
    const std::uint32_t width = Word(bytes, 3);
    const std::uint32_t height = Word(bytes, 4);
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) return Refuse(error, "of a bad size");
    const std::uint32_t compression = Word(bytes, 5);
    if (compression != COMPRESSION_STORED && compression != COMPRESSION_LZ4) {
        return Refuse(error, "compressed in an unknown way");
    }
    // Both sides were limited above before they are multiplied. A 4 by 2 picture in LAYOUT_RGB565
    // must record 16 bytes.
    const std::size_t pixelBytes =
        static_cast<std::size_t>(width) * height * BytesPerPixel(static_cast<Layout>(layout));
    if (Word(bytes, 6) != pixelBytes) return Refuse(error, "whose pixel length does not match its size");
    const std::size_t payloadBytes = Word(bytes, 7);
    // The subtraction cannot wrap, because files shorter than the header were turned away first.
    if (payloadBytes != length - HEADER_SIZE) return Refuse(error, "cut short or followed by other data");
    // Unpack copies pixelBytes from a stored payload, so a shorter payload would make it read past
    // the end of the file.
    if (compression == COMPRESSION_STORED && payloadBytes != pixelBytes) {
        return Refuse(error, "whose stored pixels do not match its size");
    }
    // LZ4 takes its lengths as int, and Unpack casts this one.
    if (payloadBytes > static_cast<std::size_t>(INT_MAX)) return Refuse(error, "too large");
    header->layout = static_cast<Layout>(layout);
    header->width = width;
    header->height = height;
    header->compression = static_cast<Compression>(compression);
    header->pixelBytes = pixelBytes;
    header->payloadBytes = payloadBytes;
    return true;
}

// Needs a header that ReadHeader accepted for these same bytes, and a destination with room for
// header.pixelBytes. After a failure the destination may be partly written.
bool KEOTextureFile::Unpack(const unsigned char* bytes, const Header& header, unsigned char* destination,
                            std::string* error) {
    const unsigned char* payload = bytes + HEADER_SIZE;
    if (header.compression == COMPRESSION_STORED) {
        std::memcpy(destination, payload, header.pixelBytes);
        return true;
    }
    const int got = LZ4_decompress_safe(reinterpret_cast<const char*>(payload), reinterpret_cast<char*>(destination),
                                        static_cast<int>(header.payloadBytes), static_cast<int>(header.pixelBytes));
    // LZ4 returns a negative number for malformed data and otherwise the bytes it produced; too
    // few would leave the end of the picture unfilled, so that is refused as well.
    if (got < 0 || static_cast<std::size_t>(got) != header.pixelBytes) {
        return Refuse(error, "whose compressed pixels are damaged");
    }
    return true;
}
