// The baker's PNG writer: stored (not deflated) image data that any PNG reader decodes to the
// very pixels it was given, with chunk checksums and a zlib stream that strict readers accept.

#include "PngEncoder.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Tests the encoder from two sides: stb_image decodes its output for comparison with the input
// pixels, and a walk over the raw chunks checks types, checksums and the zlib stream. Both use the
// same computed pixel pattern. A last case passes sizes that do not fit the pixels and expects an
// empty result, the sign of refusal. The byte reader here checks no bounds, so four bytes must be
// left at its position.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return (static_cast<std::uint32_t>(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<unsigned char> data;
    bool crcMatches;
};

// Starts at byte 8, past the PNG signature, which is not checked here. Length, type and checksum
// take 4 bytes each, so a chunk is 12 bytes plus its data. One that runs past the end stops the
// walk and is left out.
std::vector<Chunk> Chunks(const std::vector<unsigned char>& png) {
    std::vector<Chunk> chunks;
    size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = BigEndian(png, at);
        if (at + 12 + length > png.size()) break;
        Chunk chunk;
        chunk.type.assign(png.begin() + at + 4, png.begin() + at + 8);
        chunk.data.assign(png.begin() + at + 8, png.begin() + at + 8 + length);
        // The checksum covers type and data but not the length field, hence the start at the type
        // and the 4 extra bytes.
        const uLong crc = crc32(0, png.data() + at + 4, length + 4);
        chunk.crcMatches = crc == BigEndian(png, at + 8 + length);
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return chunks;
}

std::vector<unsigned char> Pattern(int width, int height, int channels) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * channels);
    for (size_t i = 0; i < pixels.size(); ++i) {
        // The i / 7 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte
        // 256 is (9472 + 36) & 0xFF = 36, so data shifted by 256 bytes does not compare equal.
        pixels[i] = static_cast<unsigned char>((i * 37 + i / 7) & 0xFF);
    }
    return pixels;
}

TEST(PngEncoderTest, ReadersGetBackTheExactPixels) {
    struct Case {
        const char* what;
        int width, height, channels;
    };
    // 160 x 120 x 4 bytes of rows need two stored blocks; 1 x 1 is the smallest picture.
    const Case cases[] = {{"one opaque pixel", 1, 1, 3},
                          {"one pixel with alpha", 1, 1, 4},
                          {"opaque, odd width", 37, 5, 3},
                          {"alpha, more than one stored block", 160, 120, 4},
                          {"opaque, rows exactly filling blocks", 65535 / 3, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> pixels = Pattern(c.width, c.height, c.channels);
        const std::vector<unsigned char> png = PngEncoder::Encode(c.width, c.height, c.channels, pixels);
        ASSERT_FALSE(png.empty());

        int width = 0, height = 0, channels = 0;
        // The final 0 asks for the file's own channel count; a fixed number would convert the
        // pixels and hide a wrong colour type.
        unsigned char* decoded =
            stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 0);
        ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(channels, c.channels);
        EXPECT_EQ(std::vector<unsigned char>(decoded, decoded + pixels.size()), pixels);
        stbi_image_free(decoded);
    }
}

TEST(PngEncoderTest, ChecksumsAndZlibStreamAreValidAndTheDataIsStored) {
    const int width = 200, height = 90, channels = 4;
    const std::vector<unsigned char> pixels = Pattern(width, height, channels);
    const std::vector<unsigned char> png = PngEncoder::Encode(width, height, channels, pixels);
    const std::vector<Chunk> chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    for (const Chunk& chunk : chunks) EXPECT_TRUE(chunk.crcMatches) << chunk.type;

    // zlib checks the header and the Adler-32 sum that stb_image leaves unchecked.
    const size_t rawSize = static_cast<size_t>(width * channels + 1) * height;
    // The spare 16 bytes let a slightly too long stream unpack, so the length check below reports
    // it rather than a full buffer.
    std::vector<unsigned char> raw(rawSize + 16);
    uLongf rawLength = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawLength, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    ASSERT_EQ(rawLength, rawSize);
    for (int y = 0; y < height; ++y) EXPECT_EQ(raw[y * (width * channels + 1)], 0) << "row " << y << " filtered";
    // Stored blocks only add bytes: 72090 raw bytes need two blocks, so 2 (header) + 2 * 5 (block
    // headers) + 4 (Adler-32) makes at least 72106.
    EXPECT_GT(chunks[1].data.size(), rawSize) << "the image data was compressed";
}

TEST(PngEncoderTest, RefusesSizesThatDoNotMatchThePixels) {
    // Six bytes fit 2 x 1 x 3, the accepted control. 3 x 1 x 2 also makes six, so that case is
    // refused for its channel count alone.
    const std::vector<unsigned char> six(6, 0);
    EXPECT_FALSE(PngEncoder::Encode(2, 1, 3, six).empty());
    EXPECT_TRUE(PngEncoder::Encode(0, 1, 3, six).empty());
    EXPECT_TRUE(PngEncoder::Encode(2, -1, 3, six).empty());
    EXPECT_TRUE(PngEncoder::Encode(1, 1, 4, six).empty());
    EXPECT_TRUE(PngEncoder::Encode(3, 1, 2, six).empty());
    EXPECT_TRUE(PngEncoder::Encode(3, 1, 3, six).empty());
}

}  // namespace
