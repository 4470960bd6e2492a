// The game's texture files: every picture reads back to the pixels the PNG reader would have
// uploaded for it, and a damaged or cut file is refused with a log line, never trusted.
#include "gfx/GLESImageData.h"
#include "gfx/GLESUtil.h"
#include "gfx/KEOTextureFile.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Pattern(int width, int height, int channels) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * channels);
    // The i / 7 term shifts the sequence, which would otherwise repeat every 256 bytes and give
    // LZ4 easy matches. A fixed formula keeps each run the same.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>((i * 37 + i / 7) & 0xFF);
    return pixels;
}

// A picture of large flat areas, as most of the art is, so that LZ4 finds long matches.
std::vector<unsigned char> Flat(int width, int height, int channels) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * channels);
    // Runs of 997 equal bytes, each run 53 higher than the last modulo 256. As 997 is not a
    // multiple of 3 or 4, a run can end inside a pixel.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>((i / 997) * 53);
    return pixels;
}

// What the PNG reader uploads for the same straight pixels: the layout it picks and its bytes.
std::vector<unsigned char> AsTheGameUploadsIt(int width, int height, int channels, std::vector<unsigned char> pixels) {
    // Accepts 1, 3 or 4 channels; any other count would fall through to the packing, which reads
    // three bytes per pixel. The two conversions used here are themselves checked against literal
    // numbers in a later test, so an error in them cannot hide behind this comparison.
    const size_t count = static_cast<size_t>(width) * height;
    if (channels == 4) {
        KEOTextureFile::PremultiplyRGBA(pixels.data(), count);
        return pixels;
    }
    if (channels == 1) return pixels;
    std::vector<std::uint16_t> packed(count);
    KEOTextureFile::PackRGB565(pixels.data(), 3, count, packed.data());
    std::vector<unsigned char> bytes(count * 2);
    // Keeps the machine's byte order, so the bytes match what an upload of 16-bit pixels reads
    // from memory.
    std::memcpy(bytes.data(), packed.data(), bytes.size());
    return bytes;
}

GLESImageData Read(const std::vector<unsigned char>& file) {
    // The name serves only to identify the picture in log lines; the test of damaged files looks
    // for it word for word.
    return GLESUtil::TextureDataFromMemory("picture.tex", file.data(), file.size());
}

TEST(TextureFileTest, EveryPictureReadsBackToThePixelsTheGameUploads) {
    struct Case {
        const char* what;
        int width, height, channels;
        bool flat;
        KEOTextureFile::Compression compression;
    };
    // Odd sides catch row padding: an opaque row of 37 pixels is 74 bytes, not a multiple of four.
    // Noise makes LZ4 carry data it can hardly shrink, and the large flat sheets exercise its long
    // matches.
    const Case cases[] = {
        {"one pixel with alpha, stored", 1, 1, 4, false, KEOTextureFile::COMPRESSION_STORED},
        {"one opaque pixel, LZ4", 1, 1, 3, false, KEOTextureFile::COMPRESSION_LZ4},
        {"alpha, odd sides, LZ4 of noise", 37, 5, 4, false, KEOTextureFile::COMPRESSION_LZ4},
        {"opaque, odd width, stored", 37, 5, 3, false, KEOTextureFile::COMPRESSION_STORED},
        {"mask", 9, 3, 1, false, KEOTextureFile::COMPRESSION_LZ4},
        {"a sheet of flat colour, LZ4", 928, 290, 4, true, KEOTextureFile::COMPRESSION_LZ4},
        {"a flat opaque screen, LZ4", 480, 320, 3, true, KEOTextureFile::COMPRESSION_LZ4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> pixels =
            c.flat ? Flat(c.width, c.height, c.channels) : Pattern(c.width, c.height, c.channels);
        const std::vector<unsigned char> file =
            KEOTextureFile::Encode(c.width, c.height, c.channels, pixels, c.compression);
        ASSERT_FALSE(file.empty());
        if (c.flat) {
            // For the 928 x 290 sheet this means less than 134560 bytes out of 1076480.
            EXPECT_LT(file.size(), pixels.size() / 8) << "flat art compresses";
        }

        GLESImageData data = Read(file);
        ASSERT_NE(data.data, nullptr);
        EXPECT_EQ(data.width, static_cast<unsigned>(c.width));
        EXPECT_EQ(data.height, static_cast<unsigned>(c.height));
        const std::vector<unsigned char> expected = AsTheGameUploadsIt(c.width, c.height, c.channels, pixels);
        // The expected layout decides how many bytes are compared, 37 * 5 * 2 = 370 for the odd
        // opaque picture, so the decoded buffer must hold at least that many.
        EXPECT_EQ(std::vector<unsigned char>(data.data, data.data + expected.size()), expected);
        // The fields the PNG reader sets for the same picture.
        const unsigned format = c.channels == 4 ? GL_RGBA : c.channels == 3 ? GL_RGB : GL_ALPHA;
        EXPECT_EQ(data.format, format);
        EXPECT_EQ(data.type, c.channels == 3 ? static_cast<unsigned>(GL_UNSIGNED_SHORT_5_6_5) : GL_UNSIGNED_BYTE);
        // A mask reports 32 bits although it stores one byte per pixel, the same figure a grey PNG
        // gives when loaded as a surface.
        EXPECT_EQ(data.bitsPerPixel, c.channels == 3 ? 16 : 32);
        EXPECT_EQ(data.hasAlpha, c.channels == 4);
        EXPECT_EQ(data.premultiplied, c.channels == 4);
        data.Release();
    }
}

TEST(TextureFileTest, PremultipliesExactlyAndPacksOpaqueColourIntoSixteenBits) {
    std::vector<unsigned char> rgba = {200, 100, 50, 255, 200, 100, 50, 0, 255, 128, 1, 128, 255, 255, 255, 1};
    KEOTextureFile::PremultiplyRGBA(rgba.data(), 4);
    // Results are rounded to the nearest value: 128 * 128 / 255 = 64.25 gives 64, and 1 * 128 /
    // 255 = 0.502 gives 1. Alpha 255 changes nothing, and alpha 0 clears the colour.
    EXPECT_EQ(rgba, (std::vector<unsigned char>{200, 100, 50, 255, 0, 0, 0, 0, 128, 64, 1, 128, 1, 1, 1, 1}));
    const unsigned char rgb[] = {255, 255, 255, 0, 0, 0, 8, 4, 8};
    std::uint16_t packed[3];
    KEOTextureFile::PackRGB565(rgb, 3, 3, packed);
    EXPECT_EQ(packed[0], 0xFFFF);
    EXPECT_EQ(packed[1], 0);
    // The third pixel, (8, 4, 8), has the smallest value that reaches each packed channel, so each
    // holds exactly 1.
    EXPECT_EQ(packed[2], (1 << 11) | (1 << 5) | 1);
}

TEST(TextureFileTest, EncodeRefusesSizesThatDoNotMatchThePixels) {
    // Six bytes fit 2 x 1 pixels of three channels, the one call that must succeed; it shows that
    // the refusals come from the arguments and not from the data.
    const std::vector<unsigned char> six(6, 0);
    const KEOTextureFile::Compression stored = KEOTextureFile::COMPRESSION_STORED;
    EXPECT_FALSE(KEOTextureFile::Encode(2, 1, 3, six, stored).empty());
    EXPECT_TRUE(KEOTextureFile::Encode(0, 1, 3, six, stored).empty());
    EXPECT_TRUE(KEOTextureFile::Encode(2, -1, 3, six, stored).empty());
    EXPECT_TRUE(KEOTextureFile::Encode(1, 1, 4, six, stored).empty());
    // The byte count matches here, 3 * 1 * 2 = 6, so it is the two-channel layout that is refused.
    EXPECT_TRUE(KEOTextureFile::Encode(3, 1, 2, six, stored).empty());
    // Again the byte count matches; the side of 5000 is what is too long.
    EXPECT_TRUE(KEOTextureFile::Encode(5000, 1, 1, std::vector<unsigned char>(5000), stored).empty());
}

void PutWord(std::vector<unsigned char>& file, size_t index, std::uint32_t value) {
    // Words are stored lowest byte first whatever the machine's order, and at() throws if the
    // index lies beyond the file.
    for (int i = 0; i < 4; ++i) file.at(index * 4 + i) = static_cast<unsigned char>(value >> (8 * i));
}

TEST(TextureFileTest, DamagedOrCutFilesAreRefusedWithALogLine) {
    const std::vector<unsigned char> pixels = Flat(64, 32, 4);
    const std::vector<unsigned char> good = KEOTextureFile::Encode(64, 32, 4, pixels, KEOTextureFile::COMPRESSION_LZ4);
    const std::vector<unsigned char> stored =
        KEOTextureFile::Encode(64, 32, 4, pixels, KEOTextureFile::COMPRESSION_STORED);
    // Makes sure there is enough payload for the cutting and scrambling below to damage compressed
    // data.
    ASSERT_GT(good.size(), KEOTextureFile::HEADER_SIZE + 8);
    // Takes the file by value, so each case damages its own copy and the good one stays whole.
    auto with = [&](std::vector<unsigned char> file, size_t word, std::uint32_t value) {
        PutWord(file, word, value);
        return file;
    };
    std::vector<unsigned char> cut(good.begin(), good.end() - 1);
    std::vector<unsigned char> trailing = good;
    trailing.push_back(0);
    std::vector<unsigned char> scrambled = good;
    // The header and the payload length stay valid, so the damage can only be found while
    // decompressing.
    for (size_t i = KEOTextureFile::HEADER_SIZE; i < scrambled.size(); ++i) scrambled[i] = 0xFF;
    // Word 7 holds the payload length. Setting it to the shortened size gets the file past the
    // length check, leaving the decompressor to notice the missing byte.
    std::vector<unsigned char> cutPayload = with(cut, 7, static_cast<std::uint32_t>(cut.size() - 32));

    // Each header case changes one word: 0 the tag, 1 the version, 2 the layout, 3 and 4 the
    // sides, 5 the compression, 6 the pixel length. The reason logged must be the one for that
    // word. Relabelling the stored file as 5-6-5 makes its size call for 64 * 32 * 2 = 4096 bytes
    // while the header still says 8192.
    struct Case {
        const char* what;
        std::vector<unsigned char> file;
        const char* logged;
    } cases[] = {
        {"empty", {}, "a texture file shorter than its header"},
        {"cut in the header", std::vector<unsigned char>(good.begin(), good.begin() + 20),
         "a texture file shorter than its header"},
        {"another format", with(good, 0, 0x474E5089),
         "it is not a texture file, as its first four bytes are not the texture tag 'KEOT'"},
        {"a later version", with(good, 1, 2), "a texture file of an unknown version"},
        {"an unknown layout", with(good, 2, 9), "a texture file of an unknown layout"},
        {"no width", with(good, 3, 0), "a texture file of a bad size"},
        {"a huge height", with(good, 4, 0x7FFFFFFF), "a texture file of a bad size"},
        {"an unknown compression", with(good, 5, 7), "a texture file compressed in an unknown way"},
        {"a pixel length that lies", with(good, 6, 64), "a texture file whose pixel length does not match its size"},
        {"cut in the payload", cut, "a texture file cut short or followed by other data"},
        {"followed by other data", trailing, "a texture file cut short or followed by other data"},
        {"stored pixels of the wrong length", with(stored, 2, KEOTextureFile::LAYOUT_RGB565),
         "a texture file whose pixel length does not match its size"},
        {"damaged compressed pixels", scrambled, "a texture file whose compressed pixels are damaged"},
        {"compressed pixels cut, the header mended", cutPayload, "a texture file whose compressed pixels are damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::testing::internal::CaptureStdout();
        GLESImageData data = Read(c.file);
        const std::string log = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(data.data, nullptr);
        // A refused file leaves the size at zero too, so a caller cannot mistake it for a picture
        // whose pixels are missing.
        EXPECT_EQ(data.width, 0u);
        // The search runs to the full stop and line end, so a longer or different reason does not
        // match, while any prefix before the message is allowed.
        EXPECT_NE(log.find("Could not read picture 'picture.tex': " + std::string(c.logged) + ".\n"), std::string::npos)
            << log;
        // Release is also called on refused data, so it has to accept a null pixel pointer.
        data.Release();
    }
}

}  // namespace
