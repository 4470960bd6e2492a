/*
 * Draws pictures, rectangles and outlines through the renderer that GLFixture supplies, then reads
 * single screen pixels back with At and compares them. Drawing tests call BeginFrame first and
 * count on a black frame, so an untouched pixel reads black. The expected colours depend on state
 * left by earlier calls in the same frame, such as SetAlpha or the last picture drawn, so the
 * order of calls within a case matters. The other tests swap the render context or capture stdout
 * to compare log lines.
 */
#include "GfxTestSupport.h"
#include "gfx/GLESRenderer.h"
#include "gfx/GLESSurface.h"
#include "gfx/GLESUtil.h"
#include "gfx/KEOColor.h"
#include "gfx/KEOGraphics.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

const Pixel kBlack{0, 0, 0, 255};
const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kBlue{0, 0, 255, 255};
const Pixel kWhite{255, 255, 255, 255};

class RendererTest : public GLFixture {};

// The 100 x 30 picture at (10, 20) covers columns 10 to 109 and rows 20 to 49, so the checks take
// two opposite corners and the first pixel beyond each side.
TEST_F(RendererTest, PictureLandsAtItsPlaceInEveryPositionForm) {
    KEOSurface* picture = MakeSolid(100, 30, kRed, 3);
    ASSERT_NE(picture, nullptr);
    struct Case {
        const char* form;
        std::function<void()> draw;
    } cases[] = {
        {"int point", [&] { renderer->RenderImage(TKEOPoint<int>(10, 20), picture); }},
        {"float point", [&] { renderer->RenderImage(TKEOPoint<float>(10.0f, 20.0f), picture); }},
        {"x, y", [&] { renderer->RenderImage(10, 20, picture); }},
    };
    for (const Case& c : cases) {
        BeginFrame();
        c.draw();
        EXPECT_EQ(At(10, 20), kRed) << c.form;
        EXPECT_EQ(At(109, 49), kRed) << c.form;
        EXPECT_EQ(At(9, 20), kBlack) << c.form;
        EXPECT_EQ(At(110, 20), kBlack) << c.form;
        EXPECT_EQ(At(10, 19), kBlack) << c.form;
        EXPECT_EQ(At(10, 50), kBlack) << c.form;
        renderer->EndRender();
    }
}

TEST_F(RendererTest, PartOfAPictureShowsOnlyThatCell) {
    // Two 58-pixel cells side by side in a 128 x 64 texture: the right cell must show neither its
    // neighbour nor the texture's unused storage.
    KEOSurface* sheet = MakePicture(116, 58, 4, [](int x, int) { return x < 58 ? kBlue : kGreen; });
    ASSERT_NE(sheet, nullptr);
    BeginFrame();
    // The cell starts at column 58 of the sheet and lands on columns 200 to 257 and rows 100 to
    // 157. Its first and last pixels must both be green, as an error in the texture coordinates
    // shows at the edges first.
    renderer->RenderSubImage(TKEOPoint<int>(200, 100), TKEORect<int>(58, 0, 58, 58), sheet);
    EXPECT_EQ(At(200, 100), kGreen);
    EXPECT_EQ(At(257, 157), kGreen);
    EXPECT_EQ(At(258, 100), kBlack);
    EXPECT_EQ(At(200, 158), kBlack);
    EXPECT_EQ(At(199, 100), kBlack);
    renderer->RenderSubImage(TKEOPoint<float>(0.0f, 0.0f), TKEORect<int>(0, 0, 58, 58), sheet);
    EXPECT_EQ(At(57, 57), kBlue);
    EXPECT_EQ(At(58, 0), kBlack);
}

TEST_F(RendererTest, ClipBoxIsFlippedToTheScreensBottomLeftOrigin) {
    BeginFrame();
    renderer->Clip(0, 0, 480, 20);
    // GL counts scissor rows from the bottom, so the top 20 rows of a 320-row screen start at 320
    // - 0 - 20 = 300.
    EXPECT_EQ(renderer->GetScissorBox().y, 300);
    EXPECT_EQ(renderer->GetScissorBox().height, 20);
    renderer->SetClipping(true);
    renderer->SetColor(KEOColor::WHITE);
    // The rectangle covers the whole screen, so only the clip box can keep a row black.
    renderer->RenderFilledRect(0, 0, 480, 320);
    renderer->SetClipping(false);
    EXPECT_EQ(At(5, 0), kWhite);
    EXPECT_EQ(At(470, 19), kWhite);
    EXPECT_EQ(At(5, 20), kBlack);
    // Row 300 is where the white band would begin if the box were passed to GL unflipped.
    EXPECT_EQ(At(5, 300), kBlack);
}

TEST_F(RendererTest, OpacityAndColourModulatePictures) {
    KEOSurface* white = MakeSolid(20, 20, kWhite, 4);
    ASSERT_NE(white, nullptr);
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Pixel expected;
    } cases[] = {
        // At the start of a frame the environment replaces: the colour does not tint pictures.
        {"colour without opacity", [&] { renderer->SetColor(KEOColor::RED); }, kWhite},
        {"opacity 1 then colour",
         [&] {
             // Setting an opacity, even 1, is what makes the colour tint pictures, so it has to
             // come before the picture is drawn; the first case leaves it out and stays white.
             renderer->SetAlpha(1.0f);
             renderer->SetColor(KEOColor::RED);
         },
         kRed},
        {"opacity 0.5", [&] { renderer->SetAlpha(0.5f); }, Pixel{128, 128, 128, 255}},
        {"opacity 0", [&] { renderer->SetAlpha(0.0f); }, kBlack},
        {"float colour",
         [&] {
             renderer->SetAlpha(1.0f);
             renderer->SetColor(0.0f, 0.0f, 1.0f, 1.0f);
         },
         kBlue},
    };
    for (const Case& c : cases) {
        BeginFrame();
        c.setUp();
        renderer->RenderImage(50, 50, white);
        // Half of 255 is 127.5, which may be rounded either way, so the comparison allows a small
        // difference.
        EXPECT_TRUE(Near(At(60, 60), c.expected)) << c.name;
        renderer->EndRender();
    }
}

// An opaque picture is drawn without blending; the same picture faded, and whatever is drawn
// after it, must still blend with what lies below. (A translucent picture leaves the premultiplied
// blend function behind it, so it comes last.)
TEST_F(RendererTest, OpaquePicturesCoverAndLaterDrawingStillBlends) {
    KEOSurface* blue = MakeSolid(20, 20, kBlue, 3);
    KEOSurface* halfRed = MakeSolid(20, 20, Pixel{255, 0, 0, 128}, 4);
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(halfRed, nullptr);
    // Sixteen bits per pixel shows that the picture was stored without alpha, which the opaque
    // cases below depend on.
    ASSERT_EQ(blue->GetBitsPerPixel(), 16);
    const Pixel greenAndBlue{0, 128, 127, 255};
    struct Case {
        const char* name;
        std::function<void()> draw;
        Pixel expected;
    } cases[] = {
        {"opaque over green", [&] { renderer->RenderImage(50, 50, blue); }, kBlue},
        {"opaque at half opacity",
         [&] {
             // Half of the green below remains, 128. The expected blue is a quarter of 255, 64,
             // because the opacity scales the colour once and the blend then scales it again by
             // alpha.
             renderer->SetAlpha(0.5f);
             renderer->RenderImage(50, 50, blue);
         },
         Pixel{0, 128, 64, 255}},
        {"translucent rectangle after opaque",
         [&] {
             renderer->RenderImage(50, 50, blue);
             // If the opaque picture left blending off, this rectangle would come out fully green
             // instead of half green and half blue.
             renderer->SetColor(0.0f, 1.0f, 0.0f, 0.5f);
             renderer->RenderFilledRect(50, 50, 20, 20);
         },
         greenAndBlue},
        {"translucent after opaque",
         [&] {
             // The red is already multiplied by its alpha when it is blended, so it adds 128 and
             // leaves 255 - 128 = 127 of the blue.
             renderer->RenderImage(50, 50, blue);
             renderer->RenderImage(50, 50, halfRed);
         },
         Pixel{128, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        BeginFrame();
        // A green ground makes blending visible: over black, a covered pixel and a blended one
        // would be harder to tell apart.
        renderer->Clear(KEOColor::GREEN);
        c.draw();
        EXPECT_TRUE(Near(At(60, 60), c.expected)) << c.name;
        renderer->EndRender();
    }
}

TEST_F(RendererTest, RectanglesUseTheColourNotTheLastTexture) {
    KEOSurface* red = MakeSolid(8, 8, kRed, 3);
    ASSERT_NE(red, nullptr);
    BeginFrame();
    // Drawing a picture first leaves a red texture behind; a rectangle that still sampled it would
    // not be plain green.
    renderer->RenderImage(0, 0, red);
    renderer->SetColor(KEOColor::GREEN);
    renderer->RenderFilledRect(100, 100, 20, 20);
    renderer->RenderFilledRect(TKEORect<float>(200.0f, 100.0f, 20.0f, 20.0f));
    EXPECT_EQ(At(110, 110), kGreen);
    EXPECT_EQ(At(210, 110), kGreen);
    // Pictures still draw textured afterwards.
    renderer->RenderImage(300, 100, red);
    // The current colour is still green, yet the picture stays red, since no opacity was set in
    // this frame and the colour does not tint it.
    EXPECT_EQ(At(304, 104), kRed);
}

TEST_F(RendererTest, OutlinesAreClosedInBothForms) {
    BeginFrame();
    renderer->SetColor(KEOColor::WHITE);
    // The half-pixel offsets run the lines through pixel centres, so the left edge lights exactly
    // column 100 and the top edge row 100.
    renderer->RenderRect(TKEORect<float>(100.5f, 100.5f, 50.0f, 30.0f));
    renderer->RenderRect(TKEORect<int>(300, 100, 50, 30));
    // Left edges: the edge back to the first corner is drawn too.
    EXPECT_EQ(At(100, 115), kWhite);
    EXPECT_EQ(At(125, 100), kWhite);
    EXPECT_EQ(At(125, 115), kBlack);
    // Whole coordinates put this edge on the border between two pixel columns, and either one may
    // be lit.
    bool leftEdge = At(300, 115) == kWhite || At(299, 115) == kWhite;
    EXPECT_TRUE(leftEdge);
}

TEST_F(RendererTest, ClearFillsTheScreenOrOnlyARectangle) {
    BeginFrame();
    renderer->Clear(KEOColor::KEO_ORANGE);
    EXPECT_EQ(At(240, 160), (Pixel{255, 157, 0, 255}));
    // The rectangle covers pixels 10 to 29 both ways, so (30, 30) is the first one past its corner
    // and must keep the orange.
    renderer->Clear(TKEORect<int>(10, 10, 20, 20), KEOColor::BLUE);
    EXPECT_EQ(At(10, 10), kBlue);
    EXPECT_EQ(At(29, 29), kBlue);
    EXPECT_EQ(At(30, 30), (Pixel{255, 157, 0, 255}));
    EXPECT_FALSE(renderer->IsClipping());
    // The drawing colour stays the clearing colour, and the clear colour is restored.
    renderer->RenderFilledRect(100, 100, 5, 5);
    EXPECT_EQ(At(102, 102), kBlue);
    renderer->Clear(KEOColor::BLACK);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[3], 1.0f);
}

TEST_F(RendererTest, BeginWithoutContextWarnsEveryTime) {
    renderer->SetRenderContext(nullptr);
    // Two rounds show that the warning is not limited to the first failure. Each round ends its
    // own capture before the next begins.
    for (int i = 0; i < 2; ++i) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(renderer->BeginRender());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "[GLESRenderer] WARN   No render context present!\n");
    }
    // Without a context the other frame operations do nothing.
    renderer->Clip(0, 0, 10, 10);
    renderer->EndRender();
    renderer->PresentRender();
}

TEST_F(RendererTest, SettingTheCurrentContextAgainDoesNotReinitialiseIt) {
    // The fixture has already set this context, so the counts are compared with their values here
    // rather than with zero.
    int initialised = gl->initializeCount;
    int released = gl->releaseCount;
    EXPECT_TRUE(renderer->SetRenderContext(gl.get()));
    EXPECT_EQ(gl->initializeCount, initialised);
    EXPECT_EQ(gl->releaseCount, released);
    renderer->SetRenderContext(nullptr);
    EXPECT_EQ(gl->releaseCount, released + 1);
    EXPECT_EQ(renderer->GetRenderContext(), nullptr);
}

TEST_F(RendererTest, GLErrorsAreNamedInTheLog) {
    // The order of the cases matters: GL keeps an error until it is read, so the last two see none
    // only if the checks before them consumed theirs. The quiet flag silences just the message for
    // no error; real errors are logged in spite of it.
    struct Case {
        std::function<void()> cause;
        bool quiet;
        std::string expected;
    } cases[] = {
        {[] { glEnable(0x1234); }, true, "[GLESUtil] ERROR  GL_INVALID_ENUM: enabling\n"},
        {[] { glLineWidth(-1.0f); }, true, "[GLESUtil] ERROR  GL_INVALID_VALUE: enabling\n"},
        {[] {}, false, "[GLESUtil] DEBUG  GL_NO_ERROR: No error has been recorded.\n"},
        {[] {}, true, ""},
    };
    for (const Case& c : cases) {
        c.cause();
        testing::internal::CaptureStdout();
        GLESUtil::CheckGLESError("enabling", c.quiet);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.expected);
    }
    // An unknown code yields an empty name.
    EXPECT_EQ(GLESUtil::GetErrorName(0x9999), "");
}

TEST_F(RendererTest, TransformsMultiplyAndRestore) {
    KEOSurface* red = MakeSolid(10, 10, kRed, 3);
    ASSERT_NE(red, nullptr);
    BeginFrame();
    renderer->SaveState();
    // The scale applies inside the translation: the 10 x 10 picture becomes 20 x 30 and covers
    // columns 100 to 119 and rows 50 to 79. In the opposite order the offset would be scaled too,
    // to (200, 150).
    renderer->Translate(100, 50);
    renderer->Scale(2, 3);
    renderer->RenderImage(0, 0, red);
    renderer->RestoreState();
    // Drawn again after the restore, it must land unscaled at the origin, which the check at (9,
    // 9) confirms.
    renderer->RenderImage(0, 0, red);
    EXPECT_EQ(At(119, 79), kRed);
    EXPECT_EQ(At(120, 79), kBlack);
    EXPECT_EQ(At(119, 80), kBlack);
    EXPECT_EQ(At(9, 9), kRed);
}

}  // namespace
