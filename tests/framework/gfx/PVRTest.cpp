/*
 * Builds small PVR version 2 files in memory and checks which ones the loader takes and what it
 * makes of them. The defaults of PVRFile describe a valid 2 x 2 picture, so a case changes a field
 * or two and serialises the result with Bytes(). The first tests pass those bytes straight to the
 * memory loader, with its log captured. The last ones write them to a folder and load them as
 * surfaces, which needs the fixture's GL context.
 */
#include "GfxTestSupport.h"
#include "gfx/GLESImageData.h"
#include "gfx/GLESSurface.h"
#include "gfx/GLESUtil.h"
#include "gfx/PVRUtil.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The words of a version 2 header; Bytes() lays them out little-endian, followed by data.
struct PVRFile {
    uint32_t headerLength = 52;
    uint32_t height = 2;
    uint32_t width = 2;
    uint32_t mipmaps = 0;
    uint32_t flags = 0x12;
    // Must agree with the size and depth above and below: 2 * 2 texels of 4 bytes make 16.
    uint32_t dataLength = 16;
    uint32_t bits = 32;
    uint32_t tag = 0x21525650;  // "PVR!"
    uint32_t surfaces = 1;
    std::vector<unsigned char> data = std::vector<unsigned char>(16, 0x80);

    std::vector<unsigned char> Bytes() const {
        uint32_t words[13] = {headerLength, height, width, mipmaps, flags, dataLength, bits, 0, 0, 0, 0, tag, surfaces};
        std::vector<unsigned char> bytes;
        // Low byte first: the header length 52 is written as 0x34, 0, 0, 0.
        for (uint32_t w : words)
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(w >> (8 * i)));
        while (bytes.size() < headerLength) bytes.push_back(0);
        // A header length above 52 has been filled up with zeros by now. A smaller one removes
        // nothing: even 0 leaves all 52 header bytes in front of the data.
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    }
};

bool Load(const std::vector<unsigned char>& bytes, GLESImageData* out) {
    // Captures the loader's log to keep expected refusals out of the test output. After a success
    // the caller has to release what out holds.
    testing::internal::CaptureStdout();
    bool ok = PVRUtil::LoadPVRFromMemory(bytes.data(), bytes.size(), out);
    testing::internal::GetCapturedStdout();
    return ok;
}

TEST(PVR, MalformedFilesAreRefused) {
    struct Case {
        const char* name;
        std::function<std::vector<unsigned char>()> bytes;
    } cases[] = {
        {"empty", [] { return std::vector<unsigned char>(); }},
        {"shorter than the header",
         [] {
             std::vector<unsigned char> b = PVRFile().Bytes();
             // One byte less than the 13 words of 4 bytes that make up the header.
             b.resize(51);
             return b;
         }},
        {"wrong tag",
         [] {
             PVRFile f;
             f.tag = 0x21525651;
             return f.Bytes();
         }},
        {"compressed pixel type",
         [] {
             PVRFile f;
             f.flags = 0x18;
             return f.Bytes();
         }},
        {"data past the end",
         [] {
             PVRFile f;
             // Declares 17 bytes while 16 follow.
             f.dataLength = 17;
             return f.Bytes();
         }},
        {"header length past the end",
         [] {
             PVRFile f;
             std::vector<unsigned char> b = f.Bytes();
             // Patches the low half of the header length to 0xFFFF, that is 65535 in a file of 68
             // bytes. Setting the field instead would make Bytes() pad the file to that length and
             // so hide the error.
             b[0] = 0xFF;
             b[1] = 0xFF;
             return b;
         }},
        {"header length inside the header",
         [] {
             PVRFile f;
             f.headerLength = 0;
             return f.Bytes();
         }},
        {"data shorter than the size needs",
         [] {
             PVRFile f;
             // The declared length and the data agree, so only the picture's size gives the error
             // away: 12 bytes hold three of its four texels.
             f.dataLength = 12;
             f.data.resize(12);
             return f.Bytes();
         }},
        {"16-bit data shorter than the size needs",
         [] {
             PVRFile f;
             f.flags = 0x13;
             // At 2 bytes per texel, 4 * 2 texels need 16 bytes and only 12 are present.
             f.width = 4;
             f.dataLength = 12;
             f.data.resize(12);
             return f.Bytes();
         }},
        {"zero width",
         [] {
             PVRFile f;
             f.width = 0;
             // With no data declared or present the lengths are consistent, which leaves the zero
             // width as the reason to refuse.
             f.dataLength = 0;
             f.data.clear();
             return f.Bytes();
         }},
        {"absurd size",
         [] {
             PVRFile f;
             // The size needed is 2^30 * 2^30 * 4 = 2^62 bytes. In 32-bit arithmetic that wraps to
             // 0 and would seem to fit the 16 bytes given.
             f.width = 0x40000000;
             f.height = 0x40000000;
             return f.Bytes();
         }},
    };
    for (const Case& c : cases) {
        GLESImageData data;
        EXPECT_FALSE(Load(c.bytes(), &data)) << c.name;
        // A refused file must leave no buffer behind, so there is nothing to release here.
        EXPECT_EQ(data.data, nullptr) << c.name;
    }
}

TEST(PVR, UnsupportedTypeIsLoggedAsSuch) {
    PVRFile f;
    f.flags = 0x18;
    std::vector<unsigned char> bytes = f.Bytes();
    GLESImageData data;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(PVRUtil::LoadPVRFromMemory(bytes.data(), bytes.size(), &data));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[PVRUtil] DEBUG  Unsupported texture format.\n");
}

TEST(PVR, UncompressedTypesMapToTheirGLFormat) {
    struct Case {
        uint32_t type;
        unsigned format, componentType;
        bool alpha;
        uint32_t bits;
    } cases[] = {
        {0x10, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, true, 16},
        {0x11, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, true, 16},
        {0x12, GL_RGBA, GL_UNSIGNED_BYTE, true, 32},
        {0x13, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false, 16},
    };
    for (const Case& c : cases) {
        PVRFile f;
        // Flag bits above the pixel type, mipmaps after the first level and padding after the
        // header are all allowed.
        f.flags = c.type | 0x8000;
        // Only the low byte may count as the depth: 16 | 0x100 is 272 but must be read as 16.
        f.bits = c.bits | 0x100;
        // Eight bytes of padding follow the 52-byte header, so the loader has to start at the
        // stated length.
        f.headerLength = 60;
        f.mipmaps = 1;
        // The first level plus 4 spare bytes: 12 at 16 bits, 20 at 32 bits. The length may exceed
        // what the first level needs, but not fall short of it.
        f.dataLength = 2 * 2 * c.bits / 8 + 4;
        f.data.assign(f.dataLength, 0x11);
        GLESImageData data;
        ASSERT_TRUE(Load(f.Bytes(), &data)) << c.type;
        EXPECT_EQ(data.format, c.format);
        EXPECT_EQ(data.type, c.componentType);
        EXPECT_EQ(data.hasAlpha, c.alpha);
        EXPECT_FALSE(data.premultiplied);
        EXPECT_EQ(data.bitsPerPixel, c.bits);
        EXPECT_EQ(data.width, 2u);
        // The padding is zero and the data is 0x11, so this fails if reading starts right after
        // the fixed header.
        EXPECT_EQ(data.data[0], 0x11);
        data.Release();
    }
}

class PVRFileTest : public GLFixture {};

TEST_F(PVRFileTest, TextureFileLoadsAndShowsItsTexels) {
    PVRFile f;
    // Four RGBA texels, row by row: red and green, then blue and white with alpha 128. All differ,
    // so swapped rows, columns or channels would show.
    f.data = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    ASSERT_TRUE(folder->WriteBytes("tex.pvr", f.Bytes()));
    GLESSurface s("tex", folder->Path("tex.pvr"));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(s.Load());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[GLESUtil] DEBUG  Successfully loaded PVR texture\n");
    EXPECT_TRUE(s.HasAlpha());
    EXPECT_FALSE(s.IsAlphaPremultiplied());
    std::vector<unsigned char> texels = ReadSurfacePixels(&s);
    EXPECT_EQ(PixelAt(texels, 2, 0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(texels, 2, 1, 0), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(texels, 2, 0, 1), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(texels, 2, 1, 1), (Pixel{255, 255, 255, 128}));
    // The surface is a local that the fixture's owned list does not know, so it is freed here
    // while the GL context still exists.
    s.Free();
}

TEST_F(PVRFileTest, BrokenOrMissingFilesLeaveTheSurfaceUnloaded) {
    std::vector<unsigned char> truncated = PVRFile().Bytes();
    // Keeps the 52-byte header and 8 of the 16 data bytes, so the header is readable but the data
    // ends too soon.
    truncated.resize(60);
    folder->WriteBytes("short.pvr", truncated);
    // The extension decides the loader (case-sensitive): a PVR named .PVR is not a picture file.
    folder->WriteBytes("upper.PVR", PVRFile().Bytes());
    for (const char* name : {"short.pvr", "absent.pvr", "upper.PVR"}) {
        GLESSurface s("tex", folder->Path(name));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(s.Load()) << name;
        std::string log = testing::internal::GetCapturedStdout();
        EXPECT_NE(log.find("WARN"), std::string::npos) << name << ": " << log;
        // No texture may be left over from a failed load, so the id has to stay 0.
        EXPECT_EQ(s.GetTextureId(), 0u);
    }
}

}  // namespace
