/*
 * Follows picture files from disk to texture and screen. The fixture tests write small files into
 * the fixture's folder, load them through a GLESSurface, the renderer or the shared resource
 * manager, and then check the texture's size and layout, its texels read back, or the pixels it
 * draws. While a PaddedTextures object is alive, textures are padded to powers of two; without one
 * the driver decides, so expected sizes depend on it. The tests of pow2 and Convert888To565 work
 * on plain values and need no fixture.
 */
#include "GfxTestSupport.h"
#include "gfx/GLESImageData.h"
#include "gfx/GLESSurface.h"
#include "gfx/GLESUtil.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"
#include "resources/KEOResource.h"
#include "resources/KEOResourceManager.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class SurfaceTest : public GLFixture {
protected:
    // Writes a picture of one colour and returns its path. The result of the write is not checked
    // here, so a failed write shows up as a failed load in the caller. Cases may reuse a file
    // name, because each surface is loaded and freed before the next picture is written.
    std::string Write(const std::string& name, int width, int height, int channels, Pixel color) {
        std::string path = folder->Path(name);
        WritePicture(path, width, height, channels, [color](int, int) { return color; });
        return path;
    }
};

TEST(Pow2, SmallestPowerOfTwoNotBelow) {
    struct Case {
        unsigned n, expected;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {30, 32}, {100, 128}, {1024, 1024}, {1025, 2048}};
    // Zero gives 1, so a texture side cannot become zero, and an exact power stays as it is: 1024
    // gives 1024, but 1025 gives 2048.
    for (const Case& c : cases) EXPECT_EQ(pow2(c.n), c.expected) << c.n;
}

// Red takes the top five bits, green the middle six and blue the low five. For (8, 4, 8), 8 >> 3,
// 4 >> 2 and 8 >> 3 are each 1, giving 0x0800 + 0x0020 + 0x0001 = 0x0821. The low bits are cut
// off, not rounded, so (7, 3, 7) gives 0.
TEST(Convert888To565, PacksTheTopBitsOfEachChannel) {
    struct Case {
        unsigned char r, g, b;
        unsigned short expected;
    } cases[] = {{255, 255, 255, 0xFFFF}, {255, 0, 0, 0xF800}, {0, 255, 0, 0x07E0},
                 {0, 0, 255, 0x001F},     {8, 4, 8, 0x0821},   {7, 3, 7, 0x0000}};
    for (const Case& c : cases) {
        GLESImageData data;
        data.width = 1;
        data.height = 1;
        // The source has four bytes per pixel although its format is RGB; the fourth, 99 below,
        // must leave no trace in the packed value.
        data.bitsPerPixel = 32;
        data.format = GL_RGB;
        data.type = GL_UNSIGNED_BYTE;
        data.data = static_cast<unsigned char*>(std::malloc(4));
        unsigned char pixel[4] = {c.r, c.g, c.b, 99};
        std::memcpy(data.data, pixel, 4);
        ASSERT_TRUE(GLESUtil::Convert888To565(&data));
        unsigned short packed = 0;
        // The packed value is read in the machine's own byte order, the order in which GL takes
        // 16-bit pixels.
        std::memcpy(&packed, data.data, 2);
        EXPECT_EQ(packed, c.expected);
        EXPECT_EQ(data.type, static_cast<unsigned>(GL_UNSIGNED_SHORT_5_6_5));
        EXPECT_EQ(data.bitsPerPixel, 16);
        data.Release();
    }
    // A picture with alpha is refused and its type left unset, since 5-6-5 has no room for alpha.
    GLESImageData rgba;
    rgba.format = GL_RGBA;
    rgba.data = static_cast<unsigned char*>(std::malloc(4));
    EXPECT_FALSE(GLESUtil::Convert888To565(&rgba));
    EXPECT_EQ(rgba.type, 0u);
    rgba.Release();
    // The right format with no pixels behind it is refused as well.
    GLESImageData empty;
    empty.format = GL_RGB;
    EXPECT_FALSE(GLESUtil::Convert888To565(&empty));
}

TEST_F(SurfaceTest, TextureIsAPowerOfTwoWithTheExtentOfThePicture) {
    // Has to outlive every load in this test, or a driver that accepts other sizes would give the
    // first two pictures textures of 100 x 30. Padded to 128 x 32, they have extents of 100 / 128
    // = 0.78125 and 30 / 32 = 0.9375, and take 128 * 32 * 2 = 8192 bytes opaque or 16384 with
    // alpha.
    PaddedTextures padded;
    struct Case {
        int width, height, channels;
        float textureWidth, textureHeight, u, v;
        int bits;
        unsigned size;
    } cases[] = {
        {100, 30, 3, 128, 32, 0.78125f, 0.9375f, 16, 8192},
        {100, 30, 4, 128, 32, 0.78125f, 0.9375f, 32, 16384},
        {64, 64, 3, 64, 64, 1, 1, 16, 8192},
        {1, 1, 4, 1, 1, 1, 1, 32, 4},
    };
    for (const Case& c : cases) {
        GLESSurface s("pic", Write("p.png", c.width, c.height, c.channels, Pixel{1, 2, 3, 255}));
        ASSERT_TRUE(s.Load());
        EXPECT_TRUE(s.IsLoaded());
        EXPECT_EQ(s.GetWidth(), static_cast<unsigned>(c.width));
        EXPECT_FLOAT_EQ(s.GetTextureWidth(), c.textureWidth);
        EXPECT_FLOAT_EQ(s.GetTextureHeight(), c.textureHeight);
        EXPECT_FLOAT_EQ(s.GetU(), c.u);
        EXPECT_FLOAT_EQ(s.GetV(), c.v);
        EXPECT_EQ(s.GetBitsPerPixel(), c.bits);
        EXPECT_EQ(s.Size(), c.size);
        EXPECT_EQ(s.GetBounds().width, c.width);
        s.Free();
    }
}

TEST_F(SurfaceTest, PictureTakesTextureOfItsOwnSizeWhereTheDriverAllows) {
    if (!GLESExtensions::HasTextureNPOT()) GTEST_SKIP() << "the driver takes only powers of two";
    // Without padding the size is just width * height * bytes per pixel: 100 * 30 * 2 = 6000 for
    // the opaque picture and 12000 for the one with alpha.
    struct Case {
        int width, height, channels;
        int bits;
        unsigned size;
    } cases[] = {
        {100, 30, 3, 16, 6000},
        {100, 30, 4, 32, 12000},
        {64, 64, 3, 16, 8192},
        {1, 1, 4, 32, 4},
    };
    for (const Case& c : cases) {
        GLESSurface s("pic", Write("p.png", c.width, c.height, c.channels, Pixel{1, 2, 3, 255}));
        ASSERT_TRUE(s.Load());
        EXPECT_FLOAT_EQ(s.GetTextureWidth(), static_cast<float>(c.width)) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(s.GetTextureHeight(), static_cast<float>(c.height)) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(s.GetU(), 1.0f);
        EXPECT_FLOAT_EQ(s.GetV(), 1.0f);
        EXPECT_EQ(s.GetBitsPerPixel(), c.bits);
        EXPECT_EQ(s.Size(), c.size);
        s.Free();
    }
}

// Every texel of a picture of odd sides keeps its place in the texture and on the screen, drawn
// whole and in part, with its own storage as with padded storage.
TEST_F(SurfaceTest, PictureOfOddSidesReadsBackAndDrawsItsExactPixels) {
    const int width = 37, height = 21;
    // The largest values are 36 * 6 = 216, 20 * 11 = 220 and 56 * 4 = 224, so no channel overflows
    // a byte. Each pixel has its own colour, which exposes a shift by a single row or column, and
    // full alpha keeps premultiplying from changing it.
    auto colorAt = [](int x, int y) { return Pixel{x * 6, y * 11, (x + y) * 4, 255}; };
    for (bool npot : {true, false}) {
        SCOPED_TRACE(npot ? "own size" : "powers of two");
        // Padding is in force until the end of this round only; the first round holds a null
        // pointer and leaves the choice to the driver.
        std::unique_ptr<PaddedTextures> padded(npot ? nullptr : new PaddedTextures());
        std::string path = folder->Path(npot ? "odd-npot.png" : "odd-pow2.png");
        ASSERT_TRUE(WritePicture(path, width, height, 4, colorAt));
        GLESSurface s("odd", path);
        ASSERT_TRUE(s.Load());
        const std::vector<unsigned char> texels = ReadSurfacePixels(&s);
        BeginFrame();
        KEOGraphics g(nullptr);
        g.DrawImage(&s, 10, 10);
        g.DrawSubImage(&s, TKEORect<int>(5, 3, 20, 9), 100, 100);
        // Mismatches are counted, not asserted one by one, so a shifted picture gives one failure
        // instead of up to 1734 in a round.
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The texels read back are indexed by the picture's width, not the texture's, so
                // padding columns must not appear in them.
                if (!(PixelAt(texels, width, x, y) == colorAt(x, y))) ++wrong;
                if (!(At(10 + x, 10 + y) == colorAt(x, y))) ++wrong;
            }
        }
        // The part starts at (5, 3) in the picture, so the screen pixel (119, 108) has to show the
        // picture's pixel (24, 11).
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 20; ++x)
                if (!(At(100 + x, 100 + y) == colorAt(5 + x, 3 + y))) ++wrong;
        EXPECT_EQ(0, wrong);
        s.Free();
    }
}

TEST_F(SurfaceTest, PicturesDecodeIntoTheirLayout) {
    // Premultiplied channels are scaled by alpha: 200 * 128 / 255 is about 100, and grey 200 at
    // alpha 64 becomes 50 in all three colours. The opaque colour uses only 0 and 255, which
    // survive 5-6-5 packing unchanged.
    struct Case {
        const char* name;
        int channels;
        Pixel color;
        bool alpha, premultiplied;
        int bits;
        Pixel texel;
    } cases[] = {
        {"colour with alpha", 4, Pixel{200, 100, 50, 128}, true, true, 32, Pixel{100, 50, 25, 128}},
        {"grey with alpha", 2, Pixel{200, 0, 0, 64}, true, true, 32, Pixel{50, 50, 50, 64}},
        {"opaque colour", 3, Pixel{255, 0, 255, 255}, false, false, 16, Pixel{255, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        GLESSurface s("pic", Write("layout.png", 4, 4, c.channels, c.color));
        ASSERT_TRUE(s.Load()) << c.name;
        EXPECT_EQ(s.HasAlpha(), c.alpha) << c.name;
        EXPECT_EQ(s.IsAlphaPremultiplied(), c.premultiplied) << c.name;
        EXPECT_EQ(s.GetBitsPerPixel(), c.bits) << c.name;
        EXPECT_TRUE(Near(PixelAt(ReadSurfacePixels(&s), 4, 1, 1), c.texel, 2)) << c.name;
        s.Free();
    }
}

TEST_F(SurfaceTest, GreyPictureIsAMaskDrawnInTheCurrentColour) {
    GLESSurface mask("mask", Write("mask.png", 10, 10, 1, Pixel{0, 0, 0, 255}));
    ASSERT_TRUE(mask.Load());
    EXPECT_EQ(mask.GetBitsPerPixel(), 32);
    EXPECT_FALSE(mask.HasAlpha());
    // Computed from the texture's real sides, so it holds for both kinds of storage: 400 bytes for
    // 10 x 10, or 1024 when padded to 16 x 16.
    EXPECT_EQ(mask.Size(), 4u * static_cast<unsigned>(mask.GetTextureWidth() * mask.GetTextureHeight()));
    BeginFrame();
    KEOGraphics g(nullptr);
    // A texture holding only alpha takes its colour from the current one, so no opacity has to be
    // set for the green to show.
    g.SetColor(KEOColor::GREEN);
    g.DrawImage(&mask, 20, 20);
    EXPECT_EQ(At(25, 25), (Pixel{0, 255, 0, 255}));
    mask.Free();
}

TEST_F(SurfaceTest, FreeTakesTheTextureAndLoadGivesANewOne) {
    GLESSurface s("pic", Write("again.png", 8, 8, 4, Pixel{9, 9, 9, 255}));
    ASSERT_TRUE(s.Load());
    EXPECT_NE(s.GetTextureId(), 0u);
    s.Free();
    EXPECT_EQ(s.GetTextureId(), 0u);
    EXPECT_EQ(s.Size(), 0u);
    EXPECT_FALSE(s.IsLoaded());
    EXPECT_FLOAT_EQ(s.GetU(), 0.0f);
    ASSERT_TRUE(s.Load());
    // Only a non-zero id is required, not a different one, because GL may hand out a freed texture
    // name again.
    EXPECT_NE(s.GetTextureId(), 0u);
    EXPECT_EQ(s.Size(), 256u);
    s.Free();
}

TEST_F(SurfaceTest, MissingOrCorruptPicturesGiveNoTexture) {
    // The file begins with a valid PNG signature, so the damage is found only when the decoder
    // reads on.
    folder->WriteText("corrupt.png", "\x89PNG\r\n\x1a\nnot really");
    folder->WriteText("empty.png", "");
    const std::string names[] = {folder->Path("absent.png"), folder->Path("corrupt.png"), folder->Path("empty.png"),
                                 folder->Path(""), ""};
    for (const std::string& name : names) {
        GLESSurface s("bad", name);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(s.Load()) << name;
        testing::internal::GetCapturedStdout();
        EXPECT_FALSE(s.IsLoaded());
        EXPECT_EQ(s.GetTextureId(), 0u);
        // The renderer hands back null rather than an unloaded surface, so its callers can test
        // the pointer alone.
        EXPECT_EQ(renderer->CreateSurface(name), nullptr) << name;
    }
    // An unloaded picture draws nothing.
    GLESSurface unloaded("none", "absent.png");
    BeginFrame();
    renderer->RenderImage(0, 0, &unloaded);
    EXPECT_EQ(At(0, 0), (Pixel{0, 0, 0, 255}));
}

// A picture is asked for on every frame that shows it; a damaged file is read and named once for
// the run, through requests, a release and a reload of its group.
TEST_F(SurfaceTest, ADamagedCataloguePictureIsReadOnce) {
    folder->WriteText("BackgroundBlue.pvr", std::string(4096, 'x'));
    folder->WriteText("startscreen.png", "\x89PNG\r\n\x1a\nnot really");
    folder->WriteText("catalogue.xml",
                      "<resources><group id=\"game\">"
                      "<image id=\"BackgroundBlue\" filename=\"" +
                          folder->Path("BackgroundBlue.pvr") +
                          "\"/>"
                          "<image id=\"startscreen\" filename=\"" +
                          folder->Path("startscreen.png") + "\"/></group></resources>");
    KEOResourceManager* manager = KEOResourceManager::SharedResourceManager();
    // Whatever loading the catalogue prints is dropped; only the output of the requests that
    // follow is judged.
    testing::internal::CaptureStdout();
    manager->LoadResources(folder->Path("catalogue.xml"));
    testing::internal::GetCapturedStdout();
    const char* const ids[] = {"BackgroundBlue", "startscreen"};
    for (const char* id : ids) {
        testing::internal::CaptureStdout();
        // The first request tries the file, logs the failure and still returns the resource, so
        // callers must look at IsLoaded and not just at the pointer.
        KEOResource* picture = manager->GetResource(id);
        std::string first = testing::internal::GetCapturedStdout();
        ASSERT_NE(picture, nullptr) << id;
        EXPECT_FALSE(picture->IsLoaded()) << id;
        EXPECT_NE(first.find("ERROR  Could not load resource '" + std::string(id) + "'."), std::string::npos) << first;
    }
    // One capture spans 120 requests, the single releases and the reload of the group. A further
    // attempt to read either file would log its error again, so empty output shows that the
    // failure is remembered.
    testing::internal::CaptureStdout();
    for (int frame = 0; frame < 60; ++frame)
        for (const char* id : ids) manager->GetResource(id);
    for (const char* id : ids) {
        manager->ReleaseResource(id);
        manager->GetResource(id);
    }
    manager->ReleaseGroup("game");
    manager->LoadGroup(manager->GetGroup("game"));
    for (const char* id : ids) EXPECT_FALSE(manager->GetResource(id)->IsLoaded()) << id;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(SurfaceTest, RendererMadeSurfaceIsNotACatalogueResource) {
    KEOSurface* s = renderer->CreateSurface(Write("font_page.png", 100, 30, 4, Pixel{255, 255, 255, 255}));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetId(), "");
    EXPECT_EQ(s->GetWidth(), 100u);
    // The flag follows the layout, not the pixel values: a fully opaque white picture with an
    // alpha channel still counts as premultiplied.
    EXPECT_TRUE(dynamic_cast<GLESSurface*>(s)->IsAlphaPremultiplied());
    // A surface made by the renderer is handed back to it, as no catalogue entry exists to release
    // it.
    renderer->FreeSurface(s);
}

}  // namespace
